// Reads the [[creature]] tables into creature records and their texts.
#include "base/fixed_string.h"
#include "base/letter_case.h"
#include "compiled_game.h"
#include "game_text.h"
#include "record_fields.h"
#include "source_error.h"

namespace talebuild {

namespace {

// "it", "she" or "he", or the byte itself.
uint8_t ReadGender(Fields& fields) {
    const toml::node* node = fields.Find("gender");
    // A creature without a gender key gets 0, the same value as "it".
    if (!node) return 0;
    if (!node->is_string() && !node->is_integer())
        Fail(LineOf(*node), fields.what() + ": gender must be \"it\", \"she\" or \"he\"");
    if (node->is_string()) {
        std::string word = LowerCased(node->as_string()->get());
        if (word == "it") return 0;
        if (word == "she") return 1;
        if (word == "he") return 2;
        Fail(LineOf(*node), fields.what() + ": gender must be \"it\", \"she\" or \"he\"");
    }
    // An integer is stored unchanged if it fits a byte, so a value the three words cannot express,
    // such as 7, is kept as it stands.
    return static_cast<uint8_t>(fields.Integer("gender", 0, 255).value_or(0));
}

// Fills one creature's record, its description and its byte patches. The number counts across all
// record kinds, so the creature arrays are indexed by number - kFirstCreature, while
// record_patches takes the full number.
void ReadCreature(const NamedRecord& named, CompiledGame& game) {
    Fields fields = RecordFields(named);
    CreatureRecord& creature = game.contents->creatures[named.number - kFirstCreature];
    creature = CreatureRecord{};
    ReadNames(fields, named, creature);
    ReadBool(fields, "follows_player", creature.follows_player);
    creature.location = static_cast<ObjectNumber>(fields.Reference("location", 'e').value_or(0));
    creature.killed_by = static_cast<ObjectNumber>(fields.Reference("killed_by", 'T').value_or(0));
    ReadBool(fields, "hostile", creature.hostile);
    ReadInt16(fields, "points", creature.points);
    ReadContentsCount(fields, named.number, game);
    ReadInt16(fields, "provocations", creature.provocations);
    creature.provocation_limit = 3;  // a hostile creature bears a few blows before it strikes back
    // ReadInt16 leaves the field alone when the key is absent, so the default of 3 has to be set
    // before this call.
    ReadInt16(fields, "provocation_limit", creature.provocation_limit);
    ReadInt16(fields, "patience", creature.patience);
    ReadInt16(fields, "anger", creature.anger);
    creature.gender = ReadGender(fields);
    game.contents->creature_texts[named.number - kFirstCreature] = ReadText(fields, "description", game);
    game.record_patches[named.number] = ReadStoredBytes(fields, kCreatureRecordSize);
    // This has to follow the lookups above: a key counts as known once it has been looked up, and
    // a misspelled one is reported here.
    fields.RejectUnknown();
}

}  // namespace

// The slots are named "none" first, so a number in the range that no [[creature]] table uses still
// has a name. ReadCreature then replaces the whole record for the numbers that have a table.
void ReadCreatures(CompiledGame& game) {
    for (int n = kFirstCreature; n <= game.last_creature; ++n)
        game.contents->creatures[n - kFirstCreature].name = "none";
    for (const NamedRecord& named : names.records)
        if (named.kind == RecordKind::kCreature) Guarded([&] { ReadCreature(named, game); });
}

}  // namespace talebuild
