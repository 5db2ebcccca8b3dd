// Field readers for the tables of the source.
#include "toml_fields.h"

#include "game_text.h"
#include "names.h"
#include "source_error.h"

namespace talebuild {

// The line where the node begins, counted from 1 by toml++; a text over several lines is thus
// reported at its start.
int LineOf(const toml::node& node) { return static_cast<int>(node.source().begin.line); }

// Converts before measuring, so that capacity counts characters of the game's set and not UTF-8
// bytes. A text of exactly capacity characters passes without a warning.
std::string FitText(std::string_view utf8, std::size_t capacity, int line, std::string_view what) {
    std::string text = ToGameText(utf8, line);
    if (text.size() > capacity) {
        Warn(line, std::string(what) + " cut to " + std::to_string(capacity) + " characters");
        text.resize(capacity);
    }
    return text;
}

// Only a reference to the table is kept, so the parsed document must outlive this object.
Fields::Fields(const toml::table& table, std::string what) : table_(table), what_(std::move(what)) {}

namespace {

// A field with a fault is noted and read as absent, so that the rest of the
// table is still read and its faults reported too.
template <typename Read>
auto Noting(Read read) -> decltype(read()) {
    try {
        return read();
    } catch (const SourceError& error) {
        Report(error);
        return std::nullopt;
    }
}

}  // namespace

std::string Fields::Place(std::string_view key) const { return what_ + ": " + std::string(key); }

const toml::node* Fields::Find(std::string_view key) {
    // The key is noted even when the table lacks it, which lets RejectUnknown offer it as the
    // likely spelling of an unknown key.
    known_.insert(std::string(key));
    return table_.get(key);
}

bool Fields::Has(std::string_view key) const {
    known_.insert(std::string(key));  // a key asked about is a key of this table, for the "did you mean"
    return table_.contains(key);
}

// Absent and faulty both come back as nullopt, so a caller's default applies in either case; the
// fault itself has already been reported.
std::optional<bool> Fields::Bool(std::string_view key) {
    return Noting([&]() -> std::optional<bool> {
        const toml::node* node = Find(key);
        if (!node) return std::nullopt;
        if (!node->is_boolean()) Fail(LineOf(*node), Place(key) + " must be true or false");
        return node->as_boolean()->get();
    });
}

std::optional<int> Fields::Integer(std::string_view key, int low, int high) {
    return Noting([&]() -> std::optional<int> {
        const toml::node* node = Find(key);
        if (!node) return std::nullopt;
        // A TOML float such as 3.0 is refused too, as it is not an integer node.
        if (!node->is_integer()) Fail(LineOf(*node), Place(key) + " must be a whole number");
        int64_t value = node->as_integer()->get();
        // Both bounds are allowed values. The comparison is made in 64 bits, so a huge number is
        // reported rather than wrapped by the cast below.
        if (value < low || value > high)
            Fail(LineOf(*node), Place(key) + " is " + std::to_string(value) + ", out of range " +
                                    std::to_string(low) + " to " + std::to_string(high));
        return static_cast<int>(value);
    });
}

std::optional<std::string> Fields::Text(std::string_view key, std::size_t capacity) {
    return Noting([&]() -> std::optional<std::string> {
        const toml::node* node = Find(key);
        if (!node) return std::nullopt;
        if (!node->is_string()) Fail(LineOf(*node), Place(key) + " must be a text in quotes");
        std::string_view text = node->as_string()->get();
        // A line break is a fault and not a cut, unlike a text that is merely too long.
        if (text.find('\n') != std::string_view::npos)
            Fail(LineOf(*node), Place(key) + " must be a single line");
        return FitText(text, capacity, LineOf(*node), Place(key));
    });
}

std::optional<std::string> Fields::Exact(std::string_view key, std::size_t capacity) {
    return Noting([&]() -> std::optional<std::string> {
        const toml::node* node = Find(key);
        // A plain value is no fault here: nothing is returned and nothing reported, which leaves
        // the key to its plain reader.
        if (!node || !node->is_table()) return std::nullopt;
        // The inner table gets its own Fields, with its own set of known keys, so its unknown keys
        // are reported under this field's place.
        Fields exact(*node->as_table(), Place(key));
        std::optional<std::string> text = exact.Text("exact", capacity);
        // Comes before the check for a missing text, since Fail would leave the function and a
        // misspelt "exact" would go unreported.
        exact.RejectUnknown();
        if (!text) Fail(LineOf(*node), Place(key) + ": write { exact = \"...\" }");
        return text;
    });
}

std::optional<std::vector<std::string>> Fields::Lines(std::string_view key) {
    return Noting([&]() -> std::optional<std::vector<std::string>> {
        const toml::node* node = Find(key);
        if (!node) return std::nullopt;
        if (!node->is_string()) Fail(LineOf(*node), Place(key) + " must be a text in quotes");
        std::vector<std::string> lines;
        // Warnings for all lines carry the line where the text begins; the number in the message,
        // counted from 1, tells which line of the text was cut.
        int line = LineOf(*node);
        for (const std::string& text : SplitLines(node->as_string()->get()))
            lines.push_back(
                FitText(text, 80, line, Place(key) + " line " + std::to_string(lines.size() + 1)));
        return lines;
    });
}

std::optional<std::vector<std::string>> Fields::ExactLines(std::string_view key) {
    return Noting([&]() -> std::optional<std::vector<std::string>> {
        const toml::node* node = Find(key);
        if (!node || !node->is_table()) return std::nullopt;
        Fields exact(*node->as_table(), Place(key));
        // Find is used instead of Text, which would refuse line breaks and cut to a capacity. It
        // must run before RejectUnknown, or "exact" itself would be reported as unknown.
        const toml::node* text = exact.Find("exact");
        exact.RejectUnknown();
        if (!text || !text->is_string())
            Fail(LineOf(*node), Place(key) + ": write { exact = \"\"\"...\"\"\" }");
        std::vector<std::string> lines;
        for (const std::string& line : SplitLines(text->as_string()->get()))
            lines.push_back(ToGameText(line, LineOf(*text)));
        return lines;
    });
}

std::optional<int> Fields::Reference(std::string_view key, char kind) {
    return Noting([&]() -> std::optional<int> {
        const toml::node* node = Find(key);
        if (!node) return std::nullopt;
        // A number of the wrong kind where the player takes any number (a
        // location, a key, a thing or room that may be none) is what a game
        // read back from its files may hold: kept as written, with a warning.
        if (node->is_integer() && std::string_view("lTe").find(kind) != std::string_view::npos) {
            int64_t value = node->as_integer()->get();
            // Only a number that fits 16 bits but not the kind is kept with a warning. Fitting
            // numbers, larger ones and ids all go on to ResolveNode.
            if (value >= -32768 && value <= 32767 && !FitsKind(static_cast<int>(value), kind)) {
                Warn(LineOf(*node), Place(key) + ": " + std::to_string(value) + " is not " + KindName(kind) +
                                        "; kept as written");
                return static_cast<int>(value);
            }
        }
        return ResolveNode(*node, kind, Place(key));
    });
}

// Not wrapped in Noting: a value that is no table throws to the caller, while an absent key gives
// nullptr. The pointer returned belongs to the parsed document.
const toml::table* Fields::Table(std::string_view key) {
    const toml::node* node = Find(key);
    if (!node) return nullptr;
    if (!node->is_table()) Fail(LineOf(*node), Place(key) + " must be a table");
    return node->as_table();
}

// Call this after all the readers, because a key not yet asked for counts as unknown. Each such
// key is noted with Report, which does not throw, so one call covers them all.
void Fields::RejectUnknown() const {
    std::vector<std::string> keys(known_.begin(), known_.end());
    for (const auto& [key, node] : table_)
        if (!known_.count(key.str()))
            Report(LineOf(node), "unknown key \"" + std::string(key.str()) + "\" in " + what_ +
                                     DidYouMean(key.str(), keys));
}

}  // namespace talebuild
