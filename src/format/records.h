// The numbering of a game's objects and the byte layouts of its record files:
// rooms, nouns, creatures and commands, and the references into the description file.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "base/fixed_string.h"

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

// Exit order of a room record (not the verb-table order of directions).
enum ExitIndex {
    kNorth,
    kSouth,
    kEast,
    kWest,
    kNortheast,
    kNorthwest,
    kSoutheast,
    kSouthwest,
    kUp,
    kDown,
    kEnter,
    kExit
};

// The names of a room's exits in that order, as sources and reports write them.
constexpr const char* kExitNames[kExitCount] = {"north",     "south",     "east",      "west",
                                                "northeast", "northwest", "southeast", "southwest",
                                                "up",        "down",      "enter",     "exit"};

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
    bool operator==(const RoomRecord&) const = default;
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
    bool operator==(const NounRecord&) const = default;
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
    bool operator==(const CreatureRecord&) const = default;
};

struct CommandRecord {
    int16_t verb_number = 0;
    Word verb;
    Word noun;
    Word object;
    std::array<int16_t, kTokenCount + 1> tokens{};  // tokens[1..30]; tokens[0] unused
    bool operator==(const CommandRecord&) const = default;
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
// The same into a record already there, every field written: the loader's,
// which spares the copy of each record and its texts.
void DecodeRoomInto(const uint8_t* bytes, RoomRecord& room);
void DecodeNounInto(const uint8_t* bytes, NounRecord& noun);
void DecodeCreatureInto(const uint8_t* bytes, CreatureRecord& creature);
void DecodeCommandInto(const uint8_t* bytes, CommandRecord& command);
void EncodeRoom(const RoomRecord& room, uint8_t* bytes);
void EncodeNoun(const NounRecord& noun, uint8_t* bytes);
void EncodeCreature(const CreatureRecord& creature, uint8_t* bytes);
void EncodeCommand(const CommandRecord& command, uint8_t* bytes);
// A string[N] field: length byte, then N bytes; a length above N is cut to N.
std::string DecodeString(const uint8_t* bytes, std::size_t capacity);
void EncodeString(std::string_view text, std::size_t capacity, uint8_t* bytes);
// Inline: a command record alone holds some hundred of them.
inline int16_t DecodeInt16(const uint8_t* bytes) {
    return static_cast<int16_t>(static_cast<uint16_t>(bytes[0] | (bytes[1] << 8)));
}
void EncodeInt16(int16_t value, uint8_t* bytes);

// First record line and number of lines of a text in the description file.
struct DescriptionRef {
    int16_t first_line = 0;
    int16_t line_count = 0;
};

struct RoomTexts {
    DescriptionRef room_descr, help, special;
};
struct NounTexts {
    DescriptionRef noun_descr, push_descr, pull_descr, text, turn_descr, play_descr;
};

constexpr int kMessageCount = 250;
constexpr int kQuestionCount = 25;
constexpr int kLastVerbNumber = 105;
constexpr int kCommandIndexSize = 400;
