// Reads the [[thing]] tables into noun records and their texts.
#include <algorithm>

#include "base/fixed_string.h"
#include "base/letter_case.h"
#include "compiled_game.h"
#include "game_text.h"
#include "record_fields.h"
#include "source_error.h"

namespace talebuild {

namespace {

// The one-byte properties of a thing that an author sets by name.
struct ThingFlag {
    const char* key;
    // A pointer to a member, so that one loop in ReadThing can set the properties by walking the
    // table. A further one-byte property needs just a row here.
    bool NounRecord::*field;
};
constexpr ThingFlag kThingFlags[] = {
    {"is_on", &NounRecord::is_on},
    {"is_open", &NounRecord::is_open},
    {"is_locked", &NounRecord::is_locked},
    {"edible", &NounRecord::edible},
    {"wearable", &NounRecord::wearable},
    {"drinkable", &NounRecord::drinkable},
    {"poisonous", &NounRecord::poisonous},
    {"movable", &NounRecord::movable},
    {"light_source", &NounRecord::light_source},
    {"can_shoot", &NounRecord::can_shoot},
    {"wins_game_when_taken", &NounRecord::wins_game_when_taken},
};

// A text and the property that makes its verb use it: given a text, the
// property is on unless the author says otherwise.
struct ThingText {
    const char* key;
    DescriptionRef NounTexts::*ref;
    // Null for a text that no property depends on, as with "description"; ReadThing tests for this
    // before using it.
    bool NounRecord::*enables;
};
constexpr ThingText kThingTexts[] = {
    {"description", &NounTexts::noun_descr, nullptr},
    {"push_descr", &NounTexts::push_descr, &NounRecord::pushable},
    {"pull_descr", &NounTexts::pull_descr, &NounRecord::pullable},
    {"turn_descr", &NounTexts::turn_descr, &NounRecord::turnable},
    {"play_descr", &NounTexts::play_descr, &NounRecord::playable},
    {"text", &NounTexts::text, &NounRecord::readable},
};
// Runs parallel to kThingTexts and is read with the same index, so the two must keep the same
// order and length. Entry 0 is null because "description" has no property; entry 5, "readable",
// belongs to "text".
constexpr const char* kEnableKeys[] = {nullptr, "pushable", "pullable", "turnable", "playable", "readable"};

// Accepts a boolean, stored as 1 or 0, or a whole byte value from 0 to 255, kept unchanged.
uint8_t ReadPlural(Fields& fields) {
    const toml::node* node = fields.Find("plural");
    if (!node) return 0;
    if (node->is_boolean()) return node->as_boolean()->get() ? 1 : 0;
    if (!node->is_integer()) Fail(LineOf(*node), fields.what() + ": plural must be true or false");
    return static_cast<uint8_t>(fields.Integer("plural", 0, 255).value_or(0));
}

void ReadPosition(Fields& fields, NounRecord& noun) {
    noun.position = fields.Text("position", 22).value_or("none");
    noun.position_ref = static_cast<ObjectNumber>(fields.Reference("position_ref", 'T').value_or(0));
    // A game read back may hold one: kept as written, and the author is told.
    if (noun.position_ref != 0 && noun.position == "none")
        Warn(LineOf(*fields.Find("position_ref")),
             fields.what() + ": position_ref needs a position such as \"under the table\"");
}

// Fills one noun record and its texts. Defaults are set before the matching reads, because
// ReadInt16 and ReadBool change a field only when its key is present. A thing whose has_positioned
// the author gave is noted in positioned_given for MarkPositioned.
void ReadThing(const NamedRecord& named, CompiledGame& game, std::vector<int>& positioned_given) {
    Fields fields = RecordFields(named);
    NounRecord& noun = game.contents->nouns[named.number - kFirstNoun];
    noun = NounRecord{};
    ReadNames(fields, named, noun);
    noun.plural = ReadPlural(fields);
    ReadPosition(fields, noun);
    // The number is noted whether the value is true or false. An explicit false would otherwise be
    // overwritten once another thing is found placed relative to this one.
    if (std::optional<bool> given = fields.Bool("has_positioned")) {
        noun.has_positioned = *given;
        positioned_given.push_back(named.number);
    }
    noun.location = static_cast<ObjectNumber>(fields.Reference("location", 'l').value_or(0));
    // These three replace the values of a fresh record: an ordinary thing weighs 1, has size 1 and
    // can be moved. The flag loop below may still turn movable off.
    noun.weight = 1;
    noun.size = 1;
    noun.movable = true;
    ReadInt16(fields, "weight", noun.weight);
    ReadInt16(fields, "size", noun.size);
    noun.key = static_cast<ObjectNumber>(fields.Reference("key", 'T').value_or(0));
    // The defaults form a chain, so the order matters: a key makes the thing lockable, and a
    // lockable thing is closable. With just a key, both become true. With a key and lockable =
    // false, closable is false too unless the author sets it.
    noun.lockable = noun.key != 0;
    ReadBool(fields, "lockable", noun.lockable);
    noun.closable = noun.lockable;
    ReadBool(fields, "closable", noun.closable);
    for (const ThingFlag& flag : kThingFlags) ReadBool(fields, flag.key, noun.*flag.field);
    ReadInt16(fields, "shots", noun.shots);
    ReadInt16(fields, "points", noun.points);
    ReadContentsCount(fields, named.number, game);
    NounTexts& texts = game.contents->noun_texts[named.number - kFirstNoun];
    for (std::size_t k = 0; k < std::size(kThingTexts); ++k) {
        const ThingText& text = kThingTexts[k];
        texts.*text.ref = ReadText(fields, text.key, game);
        if (text.enables) {
            // A first_line above 0 means there is a text, which turns the property on; the
            // author's own key then has the last word. A push_descr with pushable = false leaves
            // pushable off, and pushable = true works without a text.
            noun.*text.enables = (texts.*text.ref).first_line > 0;
            ReadBool(fields, kEnableKeys[k], noun.*text.enables);
        }
    }
    game.record_patches[named.number] = ReadStoredBytes(fields, kNounRecordSize);
    fields.RejectUnknown();
}

// A thing has has_positioned when another is placed relative to it.
void MarkPositioned(CompiledGame& game, const std::vector<int>& given) {
    // Runs after all things are read, since a thing may be placed relative to one that comes
    // later, and reading that one resets its record and would wipe the mark.
    for (int n = kFirstNoun; n <= game.last_noun; ++n) {
        ObjectNumber ref = game.contents->nouns[n - kFirstNoun].position_ref;
        // The range test passes over 0, which stands for no reference, and numbers that are not
        // things, as those have no slot in nouns.
        if (ref >= kFirstNoun && ref <= game.last_noun &&
            std::find(given.begin(), given.end(), ref) == given.end())
            game.contents->nouns[ref - kFirstNoun].has_positioned = true;
    }
}

}  // namespace

void ReadThings(CompiledGame& game) {
    for (int n = kFirstNoun; n <= game.last_noun; ++n) {
        // Numbers without a [[thing]] table keep "none" as name and position, the same word
        // ReadPosition uses for a thing that has no position.
        game.contents->nouns[n - kFirstNoun].name = "none";
        game.contents->nouns[n - kFirstNoun].position = "none";
    }
    // Collects numbers across the ReadThing calls and is handed to MarkPositioned once they are
    // done.
    std::vector<int> positioned_given;
    for (const NamedRecord& named : names.records)
        if (named.kind == RecordKind::kThing) Guarded([&] { ReadThing(named, game, positioned_given); });
    MarkPositioned(game, positioned_given);
}

}  // namespace talebuild
