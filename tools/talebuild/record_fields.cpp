// Readers for the fields that rooms, things and creatures share.
#include "record_fields.h"

#include "base/fixed_string.h"
#include "base/letter_case.h"
#include "game_text.h"
#include "source_error.h"

namespace talebuild {

// Gives the opening of error messages about a record, such as room "hall".
std::string Describing(const NamedRecord& record) {
    const char* kind = record.kind == RecordKind::kRoom    ? "room"
                       : record.kind == RecordKind::kThing ? "thing"
                                                           : "creature";
    return std::string(kind) + " \"" + record.id + "\"";
}

Fields RecordFields(const NamedRecord& record) {
    Fields fields(*record.table, Describing(record));
    // These two lookups drop their results. They mark the keys as known, so that a later
    // RejectUnknown accepts them.
    fields.Find("id");
    fields.Find("number");
    return fields;
}

// Tries the exact form first, which skips both the one-word check and the upper-casing. The
// fallback is likewise returned as the caller gave it.
std::string ReadWord(Fields& fields, std::string_view key, const std::string& fallback) {
    if (std::optional<std::string> exact = fields.Exact(key, 22)) return *exact;
    std::optional<std::string> word = fields.Text(key, 22);
    if (!word) return fallback;
    // A single blank is a word of its own to the player: an adjective that no typed word matches.
    if (word->find(' ') != std::string::npos && *word != " ")
        Fail(LineOf(*fields.Find(key)), fields.what() + ": " + std::string(key) + " must be a single word");
    return UpperCased(*word);
}

// Sets the list and its flag together. An explicit has_synonyms wins in both branches; otherwise
// the flag is on when the synonyms key is there.
void ReadSynonymList(Fields& fields, const std::string& name, bool& has_synonyms, Line& synonyms) {
    std::optional<bool> given = fields.Bool("has_synonyms");
    if (std::optional<std::string> exact = fields.Exact("synonyms", 80)) {
        synonyms = *exact;
        has_synonyms = given.value_or(true);
        return;
    }
    const toml::node* node = fields.Find("synonyms");
    if (node) {
        if (!node->is_string()) Fail(LineOf(*node), fields.what() + ": synonyms must be a text of words");
        std::string list = WordList(ToGameText(node->as_string()->get(), LineOf(*node)));
        // The blanks on both sides keep LAMP from being found inside LAMPSHADE, and they rely on
        // the list starting and ending with a blank. If the name is missing it goes in front: for
        // LAMP, " LIGHT " becomes " LAMP LIGHT ".
        if (list.find(" " + name + " ") == std::string::npos) list = " " + name + list;
        // Measured after the name is added, since a list that fitted before may now be too long.
        if (list.size() > 80) Warn(LineOf(*node), fields.what() + ": synonyms cut to 80 characters");
        synonyms = list;
    }
    // The flag follows the key's presence, not the words found, so an empty synonyms text still
    // turns it on.
    has_synonyms = given.value_or(node != nullptr);
}

DescriptionRef ReadText(Fields& fields, std::string_view key, CompiledGame& game) {
    // { first_line = F, line_count = C }: a reference as stored, to lines another text holds or to none.
    if (const toml::node* node = fields.Find(key); node && node->is_table()) {
        Fields ref(*node->as_table(), fields.what() + ": " + std::string(key));
        // Both numbers are needed; they are stored as given and no text is added to the game.
        std::optional<int> first = ref.Integer("first_line"), count = ref.Integer("line_count");
        ref.RejectUnknown();
        if (!first || !count) Fail(LineOf(*node), ref.what() + ": write { first_line = F, line_count = C }");
        return DescriptionRef{static_cast<int16_t>(*first), static_cast<int16_t>(*count)};
    }
    std::optional<std::vector<std::string>> lines = fields.Lines(key);
    // Without the key the result is an empty DescriptionRef, and ReadThing tells a missing text
    // from a present one by its first_line.
    return lines ? AddText(game, *lines, LineOf(*fields.Find(key))) : DescriptionRef{};
}

// Leaves the field as it was when the key is absent, so a caller sets its default first and calls
// this after.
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
    // Searching backwards from position 0 can match only at the very start, so this tests for a
    // prefix.
    auto begins = [&word](const char* prefix) { return word.rfind(prefix, 0) == 0; };
    // These words come first because "h" is no vowel, and the next test would turn them away.
    for (const char* prefix : kSilentH)
        if (begins(prefix)) return true;
    // The empty test guards word[0] and gives an empty word the article "a".
    if (word.empty() || std::string_view("aeiou").find(word[0]) == std::string_view::npos) return false;
    for (const char* prefix : kVowelButConsonant)
        if (begins(prefix)) return false;
    return true;
}

}  // namespace

std::string DefaultShortDescription(std::string_view adjective, std::string_view name) {
    // The article is chosen from the whole phrase, so an adjective decides it when there is one:
    // OLD and LAMP give "an old lamp", USEFUL and KEY "a useful key", and HOURGLASS alone "an
    // hourglass".
    std::string words = (adjective.empty() ? "" : LowerCased(adjective) + " ") + LowerCased(name);
    return (StartsWithVowelSound(words) ? "an " : "a ") + words;
}

namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    // The loops that call this stop at a negative result, so -1 marks the end of the valid digits.
    return -1;
}

}  // namespace

// Reads digit pairs until one is bad or incomplete, then compares lengths to see whether the whole
// text was used. "414" yields one byte, and 2 is not 3, so it fails. An empty text gives an empty
// result, not a failure.
std::optional<std::string> FromHex(std::string_view hex) {
    std::string bytes;
    for (std::size_t k = 0; k + 1 < hex.size() && HexDigit(hex[k]) >= 0 && HexDigit(hex[k + 1]) >= 0; k += 2)
        bytes += static_cast<char>(HexDigit(hex[k]) * 16 + HexDigit(hex[k + 1]));
    if (bytes.size() * 2 != hex.size()) return std::nullopt;
    return bytes;
}

// Reads patches of the form OFFSET = "HEX", with a decimal offset of up to three digits, and makes
// sure that they stay inside a record of the given size. Without the table the list is empty.
std::vector<BytePatch> ReadStoredBytes(Fields& fields, std::size_t size) {
    std::vector<BytePatch> patches;
    const toml::table* table = fields.Table("stored_bytes");
    if (!table) return patches;
    std::string what = fields.what() + ": stored_bytes";
    for (const auto& [key, node] : *table) {
        std::string offset(key.str());
        // A value that is not a text is treated as empty hexadecimal, which the check below
        // refuses.
        std::string_view hex = node.is_string() ? std::string_view(node.as_string()->get()) : "";
        bool digits = !offset.empty() && offset.size() <= 3 &&
                      offset.find_first_not_of("0123456789") == std::string::npos;
        // A malformed offset is replaced by size, so any bytes at all reach past the end and one
        // test covers both mistakes.
        BytePatch patch{digits ? static_cast<std::size_t>(std::stoi(offset)) : size, ""};
        for (std::size_t k = 0; k + 1 < hex.size() && HexDigit(hex[k]) >= 0 && HexDigit(hex[k + 1]) >= 0;
             k += 2)
            patch.bytes += static_cast<char>(HexDigit(hex[k]) * 16 + HexDigit(hex[k + 1]));
        // The end of the patch counts, not just its start: in a record of 100 bytes, three bytes
        // at offset 98 end at 101 and fail, while two are accepted.
        if (hex.empty() || patch.bytes.size() * 2 != hex.size() || patch.offset + patch.bytes.size() > size)
            Fail(LineOf(node),
                 what + ": write OFFSET = \"HEX\" within the record's " + std::to_string(size) + " bytes");
        patches.push_back(patch);
    }
    return patches;
}

// An entry is made only when the author gives a count, so a given 0 can be told from none. The
// holder's full number is the key, which lets rooms, things and creatures share one map.
void ReadContentsCount(Fields& fields, int holder, CompiledGame& game) {
    if (std::optional<int> count = fields.Integer("contents_count"))
        game.contents_given[holder] = static_cast<int16_t>(*count);
}

}  // namespace talebuild
