// The world database: numbering, the four record kinds, the world's globals,
// checked record access, location operations, the game-file loader.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "base/fixed_string.h"
#include "base/numbers.h"
#include "format/game_files.h"
#include "format/records.h"
#include "format/verbs.h"
#include "world/change_marks.h"

// The whole state of a game in play, with its initial values.
struct WorldState : GameFileContents {
    // The game as its saves name it ("B.DAT"), and the description file's
    // record count, which a save must match.
    Word game_identity;
    long description_records = 0;

    std::array<Word, kLastVerbNumber + 1> verb_names{};
    int last_verb_number = kLastVerbNumber;

    ObjectNumber current_room = 0;
    ObjectNumber described_room = 1000;
    int16_t turn_count = 0;
    int16_t bonus_score = 0;
    int16_t lives_used = 1;
    int16_t save_count = 0;
    int16_t restore_count = 0;
    bool player_dead = false;
    bool player_won = false;
    bool game_ended = false;
    bool verbose = true;
    bool first_visit = false;
    bool fresh_start = false;
    bool fresh_start_pending = true;
    std::array<bool, 256> flags{};
    std::array<int16_t, 26> counters{};
    std::array<int16_t, 26> variables{};
};

extern WorldState world;

// Back to a fresh program: every record empty, every global at its initial value.
void ResetWorld();

// The command records are written only before play: by the loader, a fresh
// world and the tests' world builder, each of which then calls CommandsChanged.
// The version never goes back, so a table derived from one game's commands
// never passes for another's.
void CommandsChanged();
uint64_t CommandsVersion();

// Range tests by the number's own kind, against the loaded game's counts.
inline bool IsRoom(int n) { return n >= kFirstRoom && n <= world.max_room && n <= kRoomCapacity; }
inline bool IsNoun(int n) { return n >= kFirstNoun && n <= world.max_noun && n <= kNounCapacity; }
inline bool IsCreature(int n) {
    return n >= kFirstCreature && n <= world.max_creature && n <= kCreatureCapacity;
}
// The highest number of each kind the game loaded, within what the records can hold.
inline int LastRoom() { return std::min<int>(world.max_room, kRoomCapacity); }
inline int LastNoun() { return std::min<int>(world.max_noun, kNounCapacity); }
inline int LastCreature() { return std::min<int>(world.max_creature, kCreatureCapacity); }
inline bool IsCommand(int n) { return n >= 1 && n <= world.command_count && n <= kCommandCapacity; }

// Blank records handed out for numbers that name nothing; cleared on every
// hand-out so that a write to one is lost.
template <typename Record>
Record& ScratchRecord() {
    static Record scratch;
    scratch = Record{};
    return scratch;
}

// Checked record access: a number that names no record of the kind gives a
// blank record whose writes are thrown away.
inline RoomRecord& Room(int n) { return IsRoom(n) ? world.rooms[n] : ScratchRecord<RoomRecord>(); }
inline NounRecord& Noun(int n) {
    return IsNoun(n) ? world.nouns[n - kFirstNoun] : ScratchRecord<NounRecord>();
}
inline CreatureRecord& Creature(int n) {
    return IsCreature(n) ? world.creatures[n - kFirstCreature] : ScratchRecord<CreatureRecord>();
}
inline const CommandRecord& Command(int n) {
    return IsCommand(n) ? world.commands[n] : ScratchRecord<CommandRecord>();
}
inline RoomTexts& RoomTextsOf(int n) { return IsRoom(n) ? world.room_texts[n] : ScratchRecord<RoomTexts>(); }
inline NounTexts& NounTextsOf(int n) {
    return IsNoun(n) ? world.noun_texts[n - kFirstNoun] : ScratchRecord<NounTexts>();
}
inline DescriptionRef& CreatureTextOf(int n) {
    return IsCreature(n) ? world.creature_texts[n - kFirstCreature] : ScratchRecord<DescriptionRef>();
}

// Location operations.
// Every walk up a chain of holders stops after this many steps, so a cycle
// made at run time can neither hang the game nor overflow the stack.
constexpr int kMaxHolderChain = kNounCapacity - kFirstNoun + 2;
// Only an open noun is looked through; a creature holding a thing stops the walk.
inline bool IsLookedThrough(ObjectNumber h) { return IsNoun(h) && world.nouns[h - kFirstNoun].is_open; }
ObjectNumber ObjectLocation(ObjectNumber n);
bool IsPresent(ObjectNumber n);
ObjectNumber UltimateHolder(ObjectNumber n);
int16_t CarriedWeight();
int16_t CarriedSize();
void AdjustContentsCount(ObjectNumber location, int delta);
int16_t ContentsCount(ObjectNumber location);
// The holder stored in a noun's or creature's record, not looked through; 0 for anything else.
ObjectNumber RawLocation(ObjectNumber n);
// Which holders a containment walk goes up through: nouns only, or creatures as well.
enum Through { kThroughNouns, kThroughCreatures };
// True when following holders up from `holder` reaches `thing` (or holder is thing):
// putting thing there would make a cycle.
bool WouldContain(ObjectNumber thing, ObjectNumber holder, Through through = kThroughNouns);

// Moving things. MoveThing moves a noun (nothing else) with the contents counts
// of both holders kept; whatever the move must not do is its caller's guard.
void MoveThing(ObjectNumber n, ObjectNumber place);
// Forgets where a noun was placed, and frees the nouns placed relative to it.
void ClearPosition(ObjectNumber n);
// Whether SetLocation would move n to place: a noun or creature, a place that
// exists, and no thing put inside itself.
bool CanPlace(ObjectNumber n, ObjectNumber place);
// The scripts' move: a noun as MoveThing and its place forgotten, a creature
// (never counted) only given its new location; a move CanPlace refuses is ignored.
void SetLocation(ObjectNumber n, ObjectNumber place);
// The creatures whose records say they are at one place, in number order.
struct CreatureGroup {
    std::array<ObjectNumber, kCreatureCapacity - kFirstCreature + 1> numbers;  // the first `count` are set
    int count = 0;
};
CreatureGroup CreaturesAt(ObjectNumber place);
// Every creature at `from` that follows the player goes to `to`.
void MoveFollowers(ObjectNumber from, ObjectNumber to);
// The same for the group of the creatures at `from`, found before anything moved.
void MoveFollowers(const CreatureGroup& at_from, ObjectNumber to);
// The room counts as not yet seen, so that it is next described in full.
void ForgetVisit(ObjectNumber room);

// The score: points of the rooms seen, of the things in the treasure room or
// within reach, of the creatures here, and the bonus; the summary's tallies.
int16_t ComputeScore();
// The same score, with only the parts whose records were written (marked)
// since the last call worked out again: for the status line of every prompt.
int16_t UpdatedScore();
int16_t RoomsSeen();
int16_t RoomsNamed();
int16_t PossibleScore();

// The verb table, built before loading.
void BuildVerbTable();

// Reads B.DA1..B.DA5 in the current directory into the world and checks the
// text references against B.D$$, whose path it gives back: empty string on
// success, otherwise the one-line fault ("CASTLE.DA3: 38 noun records, 40 needed").
std::string LoadWorldFiles(const std::string& base_name, std::string& description_path);

// The pseudo-random generator of the scripts: uniform 0 .. n-1 (0 when n < 1).
void SeedRandom(uint32_t seed);
int RandomBelow(int n);
// The generator itself, whose whole state is part of the game's (for undo);
// a draw from it that does not go through RandomBelow must MarkRandomDrawn.
constexpr uint32_t kFirstRandomSeed = 12345u;
std::mt19937& RandomGenerator();
