// The world database: numbering, the four record kinds, the world's globals,
// checked record access, location operations, the game-file loader.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "text/fixed_string.h"

using ObjectNumber = int16_t;

constexpr ObjectNumber kNowhere = 0;
constexpr ObjectNumber kCarried = 1;
constexpr ObjectNumber kWorn = 1000;
constexpr int kFirstRoom = 2, kRoomCapacity = 199;
constexpr int kFirstNoun = 200, kNounCapacity = 299;
constexpr int kFirstCreature = 300, kCreatureCapacity = 399;
constexpr int kCommandCapacity = 400;
constexpr int kExitCount = 12;
constexpr int kTokenCount = 30;

// 16-bit game arithmetic wraps on purpose; done through unsigned to stay defined.
inline int16_t Wrap16(long long value) { return static_cast<int16_t>(static_cast<uint16_t>(value & 0xFFFF)); }
inline int16_t Add16(int16_t a, int b) { return Wrap16(static_cast<long long>(a) + b); }

// Exit order of a room record (not the verb-table order of directions).
enum ExitIndex { kNorth, kSouth, kEast, kWest, kNortheast, kNorthwest, kSoutheast, kSouthwest, kUp, kDown, kEnter, kExit };

struct RoomRecord {
    RoomName name;
    Word local_verb;
    Line local_synonyms;
    std::array<int16_t, kExitCount> exits{};
    ObjectNumber special_exit = 0;
    bool visited = false;
    ObjectNumber special_trigger = 0;
    bool locked_door = false;
    int16_t contents_count = 0;
    int16_t points = 0;
    int16_t light = 0;
    bool ends_game = false;
    bool wins_game = false;
    bool kills_player = false;
};

struct NounRecord {
    Word name;
    Line short_description;
    Word adjective;
    uint8_t plural = 0;  // kept as stored: only 1 is plural
    Word position;
    bool has_positioned = false;
    ObjectNumber position_ref = 0;
    bool has_synonyms = false;
    Line synonyms;
    ObjectNumber location = 0;
    int16_t weight = 0;
    int16_t size = 0;
    ObjectNumber key = 0;
    bool pushable = false, pullable = false, turnable = false, playable = false, readable = false;
    bool is_on = false, closable = false, is_open = false, lockable = false, is_locked = false;
    bool edible = false, wearable = false, drinkable = false, poisonous = false, movable = false;
    bool light_source = false, can_shoot = false;
    int16_t shots = 0;
    int16_t points = 0;
    int16_t contents_count = 0;
    bool wins_game_when_taken = false;
};

struct CreatureRecord {
    Word name;
    Line short_description;
    Word adjective;
    bool has_synonyms = false;
    Line synonyms;
    bool follows_player = false;
    ObjectNumber location = 0;
    ObjectNumber killed_by = 0;
    bool hostile = false;
    int16_t points = 0;
    int16_t contents_count = 0;
    int16_t provocations = 0;
    int16_t provocation_limit = 0;
    int16_t patience = 0;
    int16_t anger = 0;
    uint8_t gender = 0;  // kept as stored: 0 it, 1 she, anything else he
};

struct CommandRecord {
    int16_t verb_number = 0;
    Word verb;
    Word noun;
    Word object;
    std::array<int16_t, kTokenCount + 1> tokens{};  // tokens[1..30]; tokens[0] unused
};

constexpr std::size_t kRoomRecordSize = 174;
constexpr std::size_t kNounRecordSize = 268;
constexpr std::size_t kCreatureRecordSize = 228;
constexpr std::size_t kCommandRecordSize = 131;
constexpr std::size_t kDescriptionLineSize = 81;

// Byte layouts of the record files, decoded and encoded by offset, little-endian.
RoomRecord DecodeRoom(const uint8_t* bytes);
NounRecord DecodeNoun(const uint8_t* bytes);
CreatureRecord DecodeCreature(const uint8_t* bytes);
CommandRecord DecodeCommand(const uint8_t* bytes);
void EncodeRoom(const RoomRecord& room, uint8_t* bytes);
void EncodeNoun(const NounRecord& noun, uint8_t* bytes);
void EncodeCreature(const CreatureRecord& creature, uint8_t* bytes);
void EncodeCommand(const CommandRecord& command, uint8_t* bytes);
// A string[N] field: length byte, then N bytes; a length above N is cut to N.
std::string DecodeString(const uint8_t* bytes, std::size_t capacity);
void EncodeString(std::string_view text, std::size_t capacity, uint8_t* bytes);
int16_t DecodeInt16(const uint8_t* bytes);
void EncodeInt16(int16_t value, uint8_t* bytes);

// First record line and number of lines of a text in the description file.
struct DescriptionRef {
    int16_t first_line = 0;
    int16_t line_count = 0;
};

struct RoomTexts { DescriptionRef room_descr, help, special; };
struct NounTexts { DescriptionRef noun_descr, push_descr, pull_descr, text, turn_descr, play_descr; };

constexpr int kMessageCount = 250;
constexpr int kQuestionCount = 25;
constexpr int kLastVerbNumber = 105;
constexpr int kCommandIndexSize = 400;
constexpr int kTokenCodeCount = 172;

// The whole state of a game in play, with its initial values.
struct WorldState {
    std::array<RoomRecord, kRoomCapacity + 1> rooms{};          // 2..199
    std::array<NounRecord, kNounCapacity - kFirstNoun + 1> nouns{};      // 200..299
    std::array<CreatureRecord, kCreatureCapacity - kFirstCreature + 1> creatures{};  // 300..399
    std::array<CommandRecord, kCommandCapacity + 1> commands{};  // 1..400

    std::array<RoomTexts, kRoomCapacity + 1> room_texts{};
    std::array<NounTexts, kNounCapacity - kFirstNoun + 1> noun_texts{};
    std::array<DescriptionRef, kCreatureCapacity - kFirstCreature + 1> creature_texts{};
    std::array<DescriptionRef, kMessageCount + 1> messages{};  // 1..250
    DescriptionRef intro;

    std::array<Line, kQuestionCount + 1> questions{};  // 1..25; "NONE" means none
    std::array<Line, kQuestionCount + 1> answers{};
    std::array<int16_t, kCommandIndexSize> command_start{};
    std::array<int16_t, kCommandIndexSize> command_end{};
    std::array<Word, kLastVerbNumber + 1> verb_names{};
    std::array<Line, kLastVerbNumber + 1> verb_synonyms{};
    int last_verb_number = kLastVerbNumber;
    std::array<uint8_t, kTokenCodeCount> token_arguments{};

    int16_t max_room = 0, max_noun = 0, max_creature = 0;
    int16_t command_count = 0;
    bool has_scripts = false;
    ObjectNumber current_room = 0;
    ObjectNumber start_room = 0;
    ObjectNumber described_room = 1000;
    int16_t turn_count = 0;
    int16_t bonus_score = 0;
    ObjectNumber treasure_room = 0;
    int16_t max_score = 0;
    int16_t lives_used = 1;
    int16_t max_lives = 0;
    ObjectNumber resurrection_room = 0;
    int16_t save_count = 0;
    int16_t restore_count = 0;
    int16_t carried_count = 0;
    int16_t worn_count = 0;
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

// Range tests by the number's own kind, against the loaded game's counts.
inline bool IsRoom(int n) { return n >= kFirstRoom && n <= world.max_room && n <= kRoomCapacity; }
inline bool IsNoun(int n) { return n >= kFirstNoun && n <= world.max_noun && n <= kNounCapacity; }
inline bool IsCreature(int n) {
    return n >= kFirstCreature && n <= world.max_creature && n <= kCreatureCapacity;
}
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
inline NounRecord& Noun(int n) { return IsNoun(n) ? world.nouns[n - kFirstNoun] : ScratchRecord<NounRecord>(); }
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
// Every creature at `from` that follows the player goes to `to`.
void MoveFollowers(ObjectNumber from, ObjectNumber to);

// The verb table and the token argument table, built before loading.
void BuildVerbTable();
void BuildTokenArguments();
int VerbNumber(std::string_view word);

// Reads B.DA1..B.DA5 and opens B.D$$ in the current directory; shows the
// introduction. On a damaged game it reports one line and ends with status 1.
void LoadGame();
// The loader's work without the introduction or the exit: empty string on
// success, otherwise the one-line fault ("CASTLE.DA3: 38 noun records, 40 needed").
std::string LoadGameFiles(const std::string& base_name);

// Saved games: the SAVE and RESTORE verbs.
void SaveGame();
void RestoreGame();

// The pseudo-random generator of the scripts: uniform 0 .. n-1 (0 when n < 1).
void SeedRandom(uint32_t seed);
int RandomBelow(int n);
