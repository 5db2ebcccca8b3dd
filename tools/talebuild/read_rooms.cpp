// Reads the [[room]] tables into room records and their texts.
#include <cstring>

#include "base/cp437.h"
#include "base/fixed_string.h"
#include "base/letter_case.h"
#include "compiled_game.h"
#include "game_text.h"
#include "record_fields.h"
#include "source_error.h"

namespace talebuild {

namespace {

// An exit: a room id, a raw exit value, or { message = N } for a message exit.
int16_t ReadExit(const toml::node& node, const std::string& what) {
    // The table form is checked for unknown keys before the missing number is reported, so a
    // misspelled "message" is named as such.
    if (const toml::table* table = node.as_table()) {
        Fields fields(*table, what);
        std::optional<int> message = fields.Integer("message", 1, kMessageCount);
        fields.RejectUnknown();
        if (!message) Fail(LineOf(node), what + ": write { message = N } for a message exit");
        // Message exits are stored as 1000 plus the message number, so { message = 5 } becomes
        // 1005.
        return static_cast<int16_t>(1000 + *message);
    }
    // An integer is resolved under another kind letter than an id, so that raw values are taken as
    // well as rooms.
    if (node.is_integer()) return static_cast<int16_t>(ResolveNode(node, 'n', what));
    return static_cast<int16_t>(ResolveNode(node, 'r', what));
}

// A room's light: 0 lit, "any" for any lit light source, or the thing that lights it.
int16_t ReadLight(const toml::node& node, const std::string& what) {
    // The word is tested before ids are resolved and in any mix of case, so a thing with the id
    // "any" cannot be named here.
    if (node.is_string() && LowerCased(node.as_string()->get()) == "any") return 1;
    if (node.is_integer()) return static_cast<int16_t>(ResolveNode(node, 'n', what));
    return static_cast<int16_t>(ResolveNode(node, 't', what));
}

// An exact verb is returned as it is, without the check against the verb names that an ordinary
// one must pass. A room without the key gets an empty text.
std::string ReadLocalVerb(Fields& fields) {
    if (std::optional<std::string> exact = fields.Exact("local_verb", 22)) return *exact;
    std::optional<std::string> verb = fields.Text("local_verb", 22);
    if (!verb) return "";
    std::string name = UpperCased(*verb);
    // VerbNumber is asked with the upper-cased name, and 0 means no such verb. The error turns the
    // word back into UTF-8, since Text returns it in the game's character set.
    if (VerbNumber(name) == 0)
        Fail(LineOf(*fields.Find("local_verb")),
             fields.what() + ": local_verb \"" + Utf8FromCp437(*verb) + "\" is not a verb name");
    return name;
}

// Rooms are indexed by their number directly, unlike creatures and things, whose first number is
// subtracted.
void ReadRoom(const NamedRecord& named, CompiledGame& game) {
    Fields fields = RecordFields(named);
    RoomRecord& room = game.contents->rooms[named.number];
    room = RoomRecord{};
    // A room without a name is called by its id.
    room.name = fields.Text("name", 30).value_or(named.id);
    room.local_verb = ReadLocalVerb(fields);
    // Exact synonyms are stored untouched; ordinary ones go through WordList first. The room's
    // name is not added, as ReadSynonymList does for a record's own name.
    if (std::optional<std::string> exact = fields.Exact("local_synonyms", 80)) room.local_synonyms = *exact;
    else if (std::optional<std::string> words = fields.Text("local_synonyms", 80))
        room.local_synonyms = WordList(*words);
    // An exit that is not given keeps the value it has in a fresh RoomRecord.
    for (int e = 0; e < kExitCount; ++e)
        if (const toml::node* exit = fields.Find(kExitNames[e]))
            room.exits[e] = ReadExit(*exit, fields.what() + ": " + kExitNames[e]);
    room.special_exit = static_cast<ObjectNumber>(fields.Reference("special_exit", 'e').value_or(0));
    ReadBool(fields, "visited", room.visited);
    room.special_trigger = static_cast<ObjectNumber>(fields.Reference("special_trigger", 'T').value_or(0));
    ReadBool(fields, "locked_door", room.locked_door);
    ReadContentsCount(fields, named.number, game);
    ReadInt16(fields, "points", room.points);
    // Without a light key the room keeps the light of a fresh RoomRecord.
    if (const toml::node* light = fields.Find("light"))
        room.light = ReadLight(*light, fields.what() + ": light");
    ReadBool(fields, "ends_game", room.ends_game);
    ReadBool(fields, "wins_game", room.wins_game);
    ReadBool(fields, "kills_player", room.kills_player);
    RoomTexts& texts = game.contents->room_texts[named.number];
    texts.room_descr = ReadText(fields, "description", game);
    texts.help = ReadText(fields, "help", game);
    texts.special = ReadText(fields, "special", game);
    game.record_patches[named.number] = ReadStoredBytes(fields, kRoomRecordSize);
    // Comes last, once the calls above have looked up the keys a room may have.
    fields.RejectUnknown();
}

}  // namespace

// Room numbers without a [[room]] table keep the name "none"; ReadRoom replaces the others.
void ReadRooms(CompiledGame& game) {
    for (int n = kFirstRoom; n <= game.last_room; ++n) game.contents->rooms[n].name = "none";
    for (const NamedRecord& named : names.records)
        if (named.kind == RecordKind::kRoom) Guarded([&] { ReadRoom(named, game); });
}

}  // namespace talebuild
