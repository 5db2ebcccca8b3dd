// Readers for the fields that rooms, things and creatures share.
#include "record_fields.h"

#include "base/fixed_string.h"
#include "base/letter_case.h"
#include "game_text.h"
#include "source_error.h"

namespace talebuild {

std::string Describing(const NamedRecord& record) {
    const char* kind = record.kind == RecordKind::kRoom    ? "room"
                       : record.kind == RecordKind::kThing ? "thing"
                                                           : "creature";
    return std::string(kind) + " \"" + record.id + "\"";
}

Fields RecordFields(const NamedRecord& record) {
    Fields fields(*record.table, Describing(record));
    fields.Find("id");
    fields.Find("number");
    return fields;
}

std::string ReadWord(Fields& fields, std::string_view key, const std::string& fallback) {
    std::optional<std::string> word = fields.Text(key, 22);
    if (!word) return fallback;
    if (word->find(' ') != std::string::npos)
        Fail(LineOf(*fields.Find(key)), fields.what() + ": " + std::string(key) + " must be a single word");
    return UpperCased(*word);
}

void ReadSynonymList(Fields& fields, const std::string& name, bool& has_synonyms, Line& synonyms) {
    std::optional<bool> given = fields.Bool("has_synonyms");
    const toml::node* node = fields.Find("synonyms");
    if (node) {
        if (!node->is_string()) Fail(LineOf(*node), fields.what() + ": synonyms must be a text of words");
        std::string list = WordList(ToGameText(node->as_string()->get(), LineOf(*node)));
        if (list.find(" " + name + " ") == std::string::npos) list = " " + name + list;
        if (list.size() > 80) Warn(LineOf(*node), fields.what() + ": synonyms cut to 80 characters");
        synonyms = list;
    }
    has_synonyms = given.value_or(node != nullptr);
}

DescriptionRef ReadText(Fields& fields, std::string_view key, CompiledGame& game) {
    std::optional<std::vector<std::string>> lines = fields.Lines(key);
    return lines ? AddText(game, *lines, LineOf(*fields.Find(key))) : DescriptionRef{};
}

void ReadInt16(Fields& fields, std::string_view key, int16_t& field) {
    if (std::optional<int> value = fields.Integer(key)) field = static_cast<int16_t>(*value);
}

void ReadBool(Fields& fields, std::string_view key, bool& field) {
    if (std::optional<bool> value = fields.Bool(key)) field = *value;
}

namespace {

// Whether a word (in lower case) begins with a vowel sound, for "an": the
// vowels, less the words said with a "y" or "w" sound at the front, and the
// few with a silent "h".
bool StartsWithVowelSound(const std::string& word) {
    static constexpr const char* kVowelButConsonant[] = {"one", "once", "uni", "use", "usu", "uti", "ure",
                                                         "uri", "eu",   "ewe", "ufo", "uku", "ura", "uvu"};
    static constexpr const char* kSilentH[] = {"hour", "honest", "honour", "honor", "heir"};
    auto begins = [&word](const char* prefix) { return word.rfind(prefix, 0) == 0; };
    for (const char* prefix : kSilentH)
        if (begins(prefix)) return true;
    if (word.empty() || std::string_view("aeiou").find(word[0]) == std::string_view::npos) return false;
    for (const char* prefix : kVowelButConsonant)
        if (begins(prefix)) return false;
    return true;
}

}  // namespace

std::string DefaultShortDescription(const std::string& adjective, const std::string& name) {
    std::string words = (adjective.empty() ? "" : LowerCased(adjective) + " ") + LowerCased(name);
    return (StartsWithVowelSound(words) ? "an " : "a ") + words;
}

void ReadContentsCount(Fields& fields, int holder, CompiledGame& game) {
    if (std::optional<int> count = fields.Integer("contents_count"))
        game.contents_given[holder] = static_cast<int16_t>(*count);
}

}  // namespace talebuild
