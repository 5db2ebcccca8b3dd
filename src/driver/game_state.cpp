// The whole state of a game in play as one value: every subsystem's part is
// reached from here, reset by one call, and written to a snapshot and read
// back from one (the undo history's).
#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <type_traits>
#include <vector>

#include "console/console.h"
#include "driver/driver.h"
#include "driver/snapshot_io.h"
#include "parser/parser.h"
#include "script/tokens.h"
#include "text/text.h"
#include "verbs/verbs.h"
#include "world/world.h"

namespace {

static_assert(std::is_standard_layout_v<RoomRecord> && std::is_standard_layout_v<NounRecord> &&
              std::is_standard_layout_v<CreatureRecord>);  // so that offsetof holds

#define ROOM(field) \
    FieldBlock { offsetof(RoomRecord, field), sizeof(RoomRecord::field) }
#define NOUN(field) \
    FieldBlock { offsetof(NounRecord, field), sizeof(NounRecord::field) }
#define CREATURE(field) \
    FieldBlock { offsetof(CreatureRecord, field), sizeof(CreatureRecord::field) }

// The fields of the records that play changes, in blocks; a block also
// carries the fields between them, which no play changes.
constexpr FieldBlock kRoomExits = Adjacent({ROOM(exits), ROOM(special_exit), ROOM(visited)});
constexpr FieldBlock kRoomCounts =
    Adjacent({ROOM(contents_count), ROOM(points), ROOM(light), ROOM(ends_game), ROOM(wins_game)});
constexpr FieldBlock kNounPositioned = NOUN(has_positioned);
constexpr FieldBlock kNounReference = NOUN(position_ref);
constexpr FieldBlock kNounPlace = Adjacent(
    {NOUN(location), NOUN(weight),       NOUN(size),     NOUN(key),      NOUN(pushable),  NOUN(pullable),
     NOUN(turnable), NOUN(playable),     NOUN(readable), NOUN(is_on),    NOUN(closable),  NOUN(is_open),
     NOUN(lockable), NOUN(is_locked),    NOUN(edible),   NOUN(wearable), NOUN(drinkable), NOUN(poisonous),
     NOUN(movable),  NOUN(light_source), NOUN(can_shoot)});
constexpr FieldBlock kNounCounts = Adjacent({NOUN(shots), NOUN(points), NOUN(contents_count)});
constexpr FieldBlock kCreatureFollows = CREATURE(follows_player);
constexpr FieldBlock kCreaturePlace = CREATURE(location);
constexpr FieldBlock kCreatureCounts =
    Adjacent({CREATURE(points), CREATURE(contents_count), CREATURE(provocations), CREATURE(provocation_limit),
              CREATURE(patience), CREATURE(anger)});

// The random generator in two blocks: a draw moves only the position at its
// end, the table before it changes only when it is used up.
constexpr std::size_t kRandomTail = sizeof(std::size_t);
constexpr FieldBlock kRandomTable = {0, sizeof(std::mt19937) - kRandomTail};
constexpr FieldBlock kRandomPosition = {sizeof(std::mt19937) - kRandomTail, kRandomTail};

#undef ROOM
#undef NOUN
#undef CREATURE

// The fields of the records that play changes (a room's exits, visited,
// contents count and end bytes; a thing's place, position, contents count,
// open/on/locked and shots; a creature's place, contents count, provocations,
// anger and following); the others come from the game files and stay as
// loaded (as the saved games assume too). Each write to them marks its record
// (world/change_marks.h).
template <typename Io>
void WalkRoom(Io& io, RoomRecord& r) {
    io.Block(r, kRoomExits);
    io.Block(r, kRoomCounts);
}
constexpr const char* kRoomParts[] = {"exits, special exit, visited",
                                      "contents count, points, light, end bytes"};

template <typename Io>
void WalkNoun(Io& io, NounRecord& r) {
    io.Block(r, kNounPlace);
    io.Block(r, kNounCounts);
    io.Text(r.position);
    io.Block(r, kNounPositioned);
    io.Block(r, kNounReference);
}
constexpr const char* kNounParts[] = {"location, weight, size, key, flags", "shots, points, contents count",
                                      "position text", "has positioned", "position reference"};

template <typename Io>
void WalkCreature(Io& io, CreatureRecord& r) {
    io.Block(r, kCreaturePlace);
    io.Block(r, kCreatureCounts);
    io.Block(r, kCreatureFollows);
}
constexpr const char* kCreatureParts[] = {"location", "points, contents count, provocations, patience, anger",
                                          "follows player"};

// Where the records lie in a snapshot: every room's part, then every
// thing's, then every creature's, each of one size.
struct RecordsLayout {
    // The last numbers read once: the snapshot's bytes could be the world's, for all the compiler knows.
    int last_room = LastRoom();
    int last_noun = LastNoun();
    int last_creature = LastCreature();
    std::size_t nouns_at = RoomBytes() * Count(kFirstRoom, last_room);
    std::size_t creatures_at = nouns_at + NounBytes() * Count(kFirstNoun, last_noun);
    std::size_t size = creatures_at + CreatureBytes() * Count(kFirstCreature, last_creature);

    static std::size_t Count(int first, int last) {
        return last < first ? 0 : static_cast<std::size_t>(last - first + 1);
    }
    template <typename Record>
    static std::size_t BytesOf(void (*walk)(SnapshotCounter&, Record&)) {
        Record blank;
        SnapshotCounter counter;
        walk(counter, blank);
        return counter.size;
    }
    static std::size_t RoomBytes() {
        static const std::size_t bytes = BytesOf<RoomRecord>(WalkRoom);
        return bytes;
    }
    static std::size_t NounBytes() {
        static const std::size_t bytes = BytesOf<NounRecord>(WalkNoun);
        return bytes;
    }
    static std::size_t CreatureBytes() {
        static const std::size_t bytes = BytesOf<CreatureRecord>(WalkCreature);
        return bytes;
    }
    std::size_t RoomAt(int n) const { return RoomBytes() * static_cast<std::size_t>(n - kFirstRoom); }
    std::size_t NounAt(int n) const {
        return nouns_at + NounBytes() * static_cast<std::size_t>(n - kFirstNoun);
    }
    std::size_t CreatureAt(int n) const {
        return creatures_at + CreatureBytes() * static_cast<std::size_t>(n - kFirstCreature);
    }
};

template <typename Io>
void WalkRecords(Io& io) {
    const RecordsLayout layout;
    for (int n = kFirstRoom; n <= layout.last_room; ++n) WalkRoom(io, world.rooms[n]);
    for (int n = kFirstNoun; n <= layout.last_noun; ++n) WalkNoun(io, world.nouns[n - kFirstNoun]);
    for (int n = kFirstCreature; n <= layout.last_creature; ++n)
        WalkCreature(io, world.creatures[n - kFirstCreature]);
}

// The same for the marked records only, each at its place in the snapshot;
// `io` ends past the records' part.
template <typename Io>
void WalkMarkedRecords(Io& io, const RecordsLayout& layout) {
    uint8_t* const records = io.at;
    ForEachMarkedRecord([&](int n) {
        if (n >= kFirstRoom && n <= layout.last_room) {
            io.at = records + layout.RoomAt(n);
            WalkRoom(io, world.rooms[n]);
        } else if (n >= kFirstNoun && n <= layout.last_noun) {
            io.at = records + layout.NounAt(n);
            WalkNoun(io, world.nouns[n - kFirstNoun]);
        } else if (n >= kFirstCreature && n <= layout.last_creature) {
            io.at = records + layout.CreatureAt(n);
            WalkCreature(io, world.creatures[n - kFirstCreature]);
        }
    });
    io.at = records + layout.size;
}

// Walks each part in the order given, a text as a text: one call each,
// spelled out by the compiler, with no list of addresses to go through.
template <typename Io, std::size_t N>
void WalkPart(Io& io, FixedString<N>& text) {
    io.Text(text);
}
template <typename Io, typename T>
void WalkPart(Io& io, T& value) {
    io.Plain(value);
}
template <typename Io, typename... Parts>
void WalkParts(Io& io, Parts&... parts) {
    (WalkPart(io, parts), ...);
}

template <typename Io>
void WalkGlobals(Io& io) {
    WorldState& w = world;
    WalkParts(io, w.treasure_room, w.resurrection_room, w.max_lives, w.max_score, w.carried_count,
              w.worn_count, w.flags, w.counters, w.variables);
}

// The world's globals that a turn moves (the turn count at least), its room and end flags.
template <typename Io>
void WalkTurnGlobals(Io& io) {
    WorldState& w = world;
    WalkParts(io, w.current_room, w.described_room, w.turn_count, w.bonus_score, w.lives_used, w.save_count,
              w.restore_count);
    WalkParts(io, w.player_dead, w.player_won, w.game_ended, w.verbose, w.first_visit, w.fresh_start,
              w.fresh_start_pending);
}

// The parser's memory between commands: its last parsed command (whose
// words and addressee the next line looks back at) and the pronoun.
template <typename Io>
void WalkCommand(Io& io, ParsedCommand& c) {
    WalkParts(io, c.verb_word, c.typed_verb, c.noun_word, c.preposition_word, c.object_word, c.noun_adjective,
              c.object_adjective, c.name_word);
    WalkParts(io, c.noun_number, c.object_number, c.name_number, c.abort_rest_of_line);
}

template <typename Io>
void WalkParser(Io& io) {
    ParserState& p = parser;
    WalkCommand(io, p.command);
    // The adjective the next line's resolutions prefer is walked beside the pronoun.
    WalkParts(io, p.last_noun_word, p.last_noun_adjective, p.command.preferred_adjective);
}

// The passages the verbs took, which few lines change.
template <typename Io>
void WalkPassages(Io& io) {
    io.Plain(verbs.passage_taken);
}

// The turn loop's line (AGAIN repeats previous_line) and its flags, the
// scripts' questions, the page count, the colours.
template <typename Io>
void WalkTurnLoop(Io& io) {
    DriverState& d = driver;
    WalkParts(io, d.input_line, d.previous_line, d.current_command, d.previous_verb, d.addressee.name_word);
    WalkParts(io, d.addressee.name_number, d.more_commands, d.compound_line, d.quit_requested, d.status_score,
              script_state.typed_number, script_state.answer_correct, console.pager.lines);
    WalkParts(io, console.text_colour, console.background_colour, console.input_colour, console.status_colour,
              console.status_background);
}

template <typename Io>
void WalkRandom(Io& io) {
    io.Block(RandomGenerator(), kRandomTable);
    io.Block(RandomGenerator(), kRandomPosition);
}

// What changes with every line (the turn count, the line, the parsed
// command, the parser's memory): it ends the snapshot packed, after the
// fixed part and a word that holds the fixed part's size, and an update
// writes it whole rather than comparing it.
template <typename Io>
void WalkLinePart(Io& io) {
    WalkTurnGlobals(io);
    WalkParser(io);
    WalkTurnLoop(io);
}

// The most bytes the packed line part takes: every text full.
std::size_t MostLinePartBytes() {
    static const std::size_t bytes = [] {
        SnapshotCounter counter;
        WalkLinePart(counter);
        return counter.size;
    }();
    return bytes;
}

template <typename Io>
void WalkFixedButRecords(Io& io) {
    WalkGlobals(io);
    WalkPassages(io);
    WalkRandom(io);
}

template <typename Io>
void WalkFixedPart(Io& io) {
    WalkRecords(io);
    WalkFixedButRecords(io);
}

using FixedPartSize = uint32_t;

// Where the packed line part begins: past the fixed part and its size.
std::size_t LinePartAt(const RecordsLayout& layout) {
    static const std::size_t after_records = [] {  // of the same size in every game
        SnapshotCounter counter;
        WalkFixedButRecords(counter);
        return counter.size + sizeof(FixedPartSize);
    }();
    return layout.size + after_records;
}

// Whether `snapshot` is one of this game's, its fixed part laid out as the state's is.
bool LaidOutAsTheState(const Snapshot& snapshot, std::size_t line_part_at) {
    if (snapshot.size() < line_part_at) return false;
    FixedPartSize fixed;
    std::memcpy(&fixed, snapshot.data() + line_part_at - sizeof fixed, sizeof fixed);
    return fixed == line_part_at - sizeof fixed;
}

// Writes the line part packed over everything from `line_part_at` on: into
// a buffer of room for the most it can take, then put in place of the old
// one as long as it is (nothing cleared first).
void WriteLinePart(Snapshot& snapshot, std::size_t line_part_at) {
    static std::vector<uint8_t> packed(MostLinePartBytes());
    PackedWriter writer{packed.data()};
    WalkLinePart(writer);
    const std::size_t size = static_cast<std::size_t>(writer.out - packed.data());
    snapshot.erase(snapshot.begin() + static_cast<std::ptrdiff_t>(line_part_at), snapshot.end());
    snapshot.insert(snapshot.end(), packed.data(), packed.data() + size);
}

// The fixed parts after the records brought up to date: the globals and
// passages compared, the random generator only when it was drawn from; then
// the line part's old bytes kept in the delta as they are and the new
// written in their place (no comparison: they change with every line).
void UpdateAllButRecords(SnapshotUpdater& updater, Snapshot& snapshot, std::size_t line_part_at,
                         bool random_drawn) {
    WalkGlobals(updater);
    WalkPassages(updater);
    if (random_drawn) WalkRandom(updater);
    updater.back.Keep(snapshot.data() + line_part_at, snapshot.size() - line_part_at);
    WriteLinePart(snapshot, line_part_at);
}

[[noreturn]] void ReportUnmarked(const char* kind, int n, const char* part) {
    std::fprintf(stderr,
                 "undo marks: %s %d changed its %s without a mark; the write must call MarkRecordChanged\n",
                 kind, n, part);
    std::abort();
}

// The part of a record that differs from its bytes in a snapshot, or null.
template <typename Record, std::size_t N>
const char* DifferingPart(void (*walk)(SnapshotComparer&, Record&), Record& record, const uint8_t* at,
                          const char* const (&parts)[N]) {
    SnapshotComparer comparer{at};
    walk(comparer, record);
    return comparer.differing_part < 0 ? nullptr
                                       : parts[std::min<std::size_t>(comparer.differing_part, N - 1)];
}

// Names the first record whose bytes in the updated snapshot are not the state in place.
[[noreturn]] void ReportUnmarkedRecord(const Snapshot& updated) {
    const RecordsLayout layout;
    const uint8_t* records = updated.data();
    for (int n = kFirstRoom; n <= layout.last_room; ++n)
        if (const char* part =
                DifferingPart(WalkRoom, world.rooms[n], records + layout.RoomAt(n), kRoomParts))
            ReportUnmarked("room", n, part);
    for (int n = kFirstNoun; n <= layout.last_noun; ++n)
        if (const char* part =
                DifferingPart(WalkNoun, world.nouns[n - kFirstNoun], records + layout.NounAt(n), kNounParts))
            ReportUnmarked("thing", n, part);
    for (int n = kFirstCreature; n <= layout.last_creature; ++n)
        if (const char* part = DifferingPart(WalkCreature, world.creatures[n - kFirstCreature],
                                             records + layout.CreatureAt(n), kCreatureParts))
            ReportUnmarked("creature", n, part);
    std::fprintf(
        stderr,
        "undo marks: the random generator changed without a mark; a draw must call MarkRandomDrawn\n");
    std::abort();
}

// The check of an update from the marks: comparing every record instead
// gives the same snapshot and the same delta back.
void CheckMarkedUpdate(const Snapshot& before, const Snapshot& updated, SnapshotDeltaWriter& back) {
    Snapshot full = before;
    SnapshotDeltaWriter full_back;
    full_back.Start(full.data(), full.size());
    SnapshotUpdater updater{full.data(), full_back};
    WalkRecords(updater);
    UpdateAllButRecords(updater, full, LinePartAt(RecordsLayout{}), true);
    if (full != updated || full_back.Finish() != back.Finish()) ReportUnmarkedRecord(updated);
}

}  // namespace

void ResetProgram() {
    CloseDescriptionFile();
    text_state = TextState{};
    ResetWorld();
    ResetParser();
    ResetConsole();
    ResetDriver();
    ForgetSeenThings();
    verbs = VerbsState{};
    script_state = ScriptState{};
    SeedRandom(kFirstRandomSeed);
}

void TakeSnapshot(Snapshot& into) {
    const std::size_t line_part_at = LinePartAt(RecordsLayout{});
    into.reserve(line_part_at + MostLinePartBytes());  // so that no update makes it grow
    into.resize(line_part_at);
    SnapshotWriter writer{into.data()};
    WalkFixedPart(writer);
    const FixedPartSize fixed = static_cast<FixedPartSize>(line_part_at - sizeof fixed);
    writer.Plain(fixed);
    WriteLinePart(into, line_part_at);
}

void UpdateSnapshot(Snapshot& snapshot, SnapshotDeltaWriter& back) {
    const RecordsLayout layout;
    const std::size_t line_part_at = LinePartAt(layout);
    if (!LaidOutAsTheState(snapshot, line_part_at)) {  // none yet, or another game's: written whole
        Snapshot older = snapshot;
        TakeSnapshot(snapshot);
        back.Between(snapshot, older);
        ClearChangeMarks();
        return;
    }
    const bool check = ChangeMarksChecked();
    const Snapshot before = check ? snapshot : Snapshot{};
    back.Start(snapshot.data(), snapshot.size());
    SnapshotUpdater updater{snapshot.data(), back};
    WalkMarkedRecords(updater, layout);  // the records unmarked are as the snapshot has them
    UpdateAllButRecords(updater, snapshot, line_part_at, change_marks.random_drawn);
    ClearChangeMarks();
    if (check) CheckMarkedUpdate(before, snapshot, back);
}

Snapshot TakeSnapshot() {
    Snapshot bytes;
    TakeSnapshot(bytes);
    return bytes;
}

void RestoreSnapshot(const Snapshot& bytes) {
    SnapshotReader reader{bytes};
    WalkFixedPart(reader);
    PackedReader packed{bytes, reader.at + sizeof(FixedPartSize)};
    WalkLinePart(packed);
    MarkEveryRecordChanged();
}
