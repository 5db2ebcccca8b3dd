// Reading the fields of one TOML table with defaults, range checks and a
// report of every key the compiler does not know.
#pragma once

#include <cstddef>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <toml++/toml.h>

namespace talebuild {

int LineOf(const toml::node& node);

// Each reader notes a fault of its field (source_error.h) and reads the field
// as absent; the other fields are still read.
class Fields {
  public:
    Fields(const toml::table& table, std::string what);

    // The value of a key, marking it as known; nullptr when absent.
    const toml::node* Find(std::string_view key);
    bool Has(std::string_view key) const;

    std::optional<bool> Bool(std::string_view key);
    std::optional<int> Integer(std::string_view key, int low = -32768, int high = 32767);
    // A one-line text in the game's character set, cut to `capacity` with a warning.
    std::optional<std::string> Text(std::string_view key, std::size_t capacity);
    // A text given as { exact = "..." }: stored as written (cut to `capacity`),
    // without what the key's plain form does to it (upper case, word lists,
    // checks); nothing when the key is absent or holds a plain value.
    std::optional<std::string> Exact(std::string_view key, std::size_t capacity);
    // A long text: one string per line, each cut to 80 characters with a warning.
    std::optional<std::vector<std::string>> Lines(std::string_view key);
    // A long text given as { exact = """...""" }: its lines stored as written,
    // not cut; nothing when the key is absent or holds a plain text.
    std::optional<std::vector<std::string>> ExactLines(std::string_view key);
    // A number given as an integer, an id or a special word (kinds of names.h).
    std::optional<int> Reference(std::string_view key, char kind);
    const toml::table* Table(std::string_view key);

    // Reports every key that no reader asked for.
    void RejectUnknown() const;
    int line() const { return LineOf(table_); }
    const std::string& what() const { return what_; }

  private:
    std::string Place(std::string_view key) const;

    const toml::table& table_;
    std::string what_;
    mutable std::set<std::string, std::less<>> known_;
};

// Converts a text to the game's character set and cuts it to `capacity`,
// warning at `line` when something is cut.
std::string FitText(std::string_view utf8, std::size_t capacity, int line, std::string_view what);

}  // namespace talebuild
