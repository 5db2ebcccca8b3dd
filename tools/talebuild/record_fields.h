// Fields that rooms, things and creatures share: names, word lists, texts.
#pragma once

#include <string>

#include "base/fixed_string.h"
#include "base/letter_case.h"
#include "compiled_game.h"
#include "names.h"
#include "toml_fields.h"

namespace talebuild {

// "room \"hall\"" and the like, for reports.
std::string Describing(const NamedRecord& record);
// The fields of a record's table, its id and number already accounted for.
Fields RecordFields(const NamedRecord& record);
// A one-word name or adjective in upper case; `fallback` when not given.
std::string ReadWord(Fields& fields, std::string_view key, const std::string& fallback);
// The synonyms of a thing or creature as the game stores them: its own name
// first, then the listed words, each between blanks. Sets has_synonyms unless
// the author gave it.
void ReadSynonymList(Fields& fields, const std::string& name, bool& has_synonyms, Line& synonyms);
// A long text into the description file; no key gives no text.
DescriptionRef ReadText(Fields& fields, std::string_view key, CompiledGame& game);
// A 16-bit field, kept as it is when the key is absent.
void ReadInt16(Fields& fields, std::string_view key, int16_t& field);
void ReadBool(Fields& fields, std::string_view key, bool& field);
// The default one-line description: "a brass lamp", "an oil lamp".
std::string DefaultShortDescription(std::string_view adjective, std::string_view name);

// Name, adjective, one-line description and synonyms of a thing or creature.
template <typename Record>
void ReadNames(Fields& fields, const NamedRecord& named, Record& record) {
    record.name = ReadWord(fields, "name", UpperCased(named.id));
    record.adjective = ReadWord(fields, "adjective", "");
    record.short_description =
        fields.Text("short_description", 80).value_or(DefaultShortDescription(record.adjective, record.name));
    ReadSynonymList(fields, std::string(record.name.view()), record.has_synonyms, record.synonyms);
}
// A record's stored_bytes = { OFFSET = "HEX", ... }: bytes laid over the
// record of `size` bytes as encoded.
std::vector<BytePatch> ReadStoredBytes(Fields& fields, std::size_t size);
// Bytes written as hexadecimal, "" when the text is no such thing.
std::optional<std::string> FromHex(std::string_view hex);
// The contents count the author set for this holder, if any.
void ReadContentsCount(Fields& fields, int holder, CompiledGame& game);

}  // namespace talebuild
