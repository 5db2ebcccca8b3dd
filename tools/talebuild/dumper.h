// The dump's writer, shared by the files that write the parts of the source:
// the game and its ids (dump_source), the rooms, things and creatures
// (dump_records), the script commands (dump_scripts), and the texts nothing refers
// to with what the source compiles to (dump_texts).
#pragma once

#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "dump.h"
#include "write_game.h"

namespace talebuild {

// A TOML string on one line.
std::string Quoted(std::string_view game_text);
// Lines first..end of a long text as a TOML multi-line string, one line of the game per line.
std::string LongText(const std::vector<std::string>& lines, std::size_t first, std::size_t end);
std::string LongText(const std::vector<std::string>& lines);
// A value as the source says it: plainly when talebuild stores the plain form
// as it is, else { exact = "..." }.
std::string Exactly(std::string_view stored, bool plain);
bool IsPlainWord(std::string_view word);
bool IsPlainList(std::string_view list);
bool IsPlainSynonyms(const std::string& list, const std::string& name);

// Whether a record is stored as the encoding of `record`, byte for byte.
template <typename Record, typename Encode>
bool StoredAs(std::string_view stored, const Record& record, std::size_t size, Encode encode) {
    std::string bytes(size, '\0');
    encode(record, reinterpret_cast<uint8_t*>(bytes.data()));
    return stored == bytes;
}

// What the dump knows of the game while it writes: the ids of the records it
// writes, and which description lines something refers to.
class Dumper {
  public:
    Dumper(const LoadedGame& game, std::vector<std::string>& warnings)
        : game_(game), w_(*game.contents), warnings_(warnings) {}
    std::string Source();

  private:
    bool Written(int n) const { return ids_.count(n) > 0; }
    void ChooseIds();
    std::string Id(const std::string& name, const char* fallback, int n);
    // A number as the source names it where a number of `kind` is read, or
    // nothing when the source has no way to say it there.
    std::optional<std::string> Named(int value, char kind) const;
    std::string NamedOr(int value, char kind) const;
    void Text(const char* key, const DescriptionRef& ref);
    void Line(std::string_view key, const std::string& value) { out_ << key << " = " << value << "\n"; }
    void Bool(const char* key, bool value) { Line(key, value ? "true" : "false"); }
    void Int(const char* key, int value) { Line(key, std::to_string(value)); }
    // A record's table header and id, and its number where it does not follow
    // the record before (`expected`, then moved on past this one).
    void RecordStart(const char* table, int n, int& expected) {
        out_ << "\n[[" << table << "]]\n";
        Line("id", Quoted(ids_[n]));
        if (n != expected) Int("number", n);
        expected = n + 1;
    }
    // Name, adjective, one-line description and synonyms of a thing or creature.
    template <typename Record>
    void Names(const Record& record) {
        const std::string &name = std::string(record.name.view()),
                          &adjective = std::string(record.adjective.view());
        Line("name", Exactly(name, IsPlainWord(name)));
        if (!adjective.empty()) Line("adjective", Exactly(adjective, IsPlainWord(adjective)));
        Line("short_description", Quoted(record.short_description.view()));
        const std::string synonyms(record.synonyms.view());
        if (!synonyms.empty()) Line("synonyms", Exactly(synonyms, IsPlainSynonyms(synonyms, name)));
    }
    bool IsGap(int n) const;
    void Game();
    void Rooms();
    void Things();
    void Creatures();
    void Commands();
    // The token list; a Reroute token is named only when its target follows.
    std::string Tokens(const CommandRecord& command, bool reroute_named) const;
    bool Reroutes(int p) const;
    int BlockOf(int p) const;
    void Unreferenced();

    // The bytes of record k of a record file as stored; "" beyond its end.
    std::string_view Stored(const char* extension, std::size_t size, int k) const;
    void StoredBytes(std::string_view stored, const uint8_t* encoded, std::size_t size);
    std::string Reference(const DescriptionRef& ref) const;
    void TitleAndInstructions();
    void CommandIndex();
    void Predict();
    void FindUnreferenced();
    std::vector<DescriptionRef> PlannedTexts(MainFileItems* planned = nullptr) const;

    const LoadedGame& game_;
    const GameFileContents& w_;
    std::vector<std::string>& warnings_;
    std::ostringstream out_;
    std::vector<std::pair<std::size_t, std::size_t>> unreferenced_;  // runs of lines, from and to
    std::set<int> holders_;  // where the things that count in contents lie
    std::map<int, std::string> ids_;
    std::set<std::string> taken_;
    std::vector<bool> referenced_;
};

}  // namespace talebuild
