// The byte layouts of the four record files, decoded and encoded field by field.
#include "format/records.h"

#include <algorithm>
#include <cstring>

int16_t DecodeInt16(const uint8_t* bytes) {
    return static_cast<int16_t>(static_cast<uint16_t>(bytes[0] | (bytes[1] << 8)));
}

void EncodeInt16(int16_t value, uint8_t* bytes) {
    auto u = static_cast<uint16_t>(value);
    bytes[0] = static_cast<uint8_t>(u & 0xFF);
    bytes[1] = static_cast<uint8_t>(u >> 8);
}

std::string DecodeString(const uint8_t* bytes, std::size_t capacity) {
    std::size_t length = std::min<std::size_t>(bytes[0], capacity);
    return std::string(reinterpret_cast<const char*>(bytes + 1), length);
}

void EncodeString(std::string_view text, std::size_t capacity, uint8_t* bytes) {
    std::size_t length = std::min(text.size(), capacity);
    std::memset(bytes, 0, capacity + 1);
    bytes[0] = static_cast<uint8_t>(length);
    std::memcpy(bytes + 1, text.data(), length);
}

namespace {

bool DecodeBool(const uint8_t* bytes) { return bytes[0] != 0; }
void EncodeBool(bool value, uint8_t* bytes) { bytes[0] = value ? 1 : 0; }

}  // namespace

RoomRecord DecodeRoom(const uint8_t* b) {
    RoomRecord r;
    r.name = DecodeString(b + 0, 30);
    r.local_verb = DecodeString(b + 31, 22);
    r.local_synonyms = DecodeString(b + 54, 80);
    for (int i = 0; i < kExitCount; ++i) r.exits[i] = DecodeInt16(b + 135 + 2 * i);
    r.special_exit = DecodeInt16(b + 159);
    r.visited = DecodeBool(b + 161);
    r.special_trigger = DecodeInt16(b + 162);
    r.locked_door = DecodeBool(b + 164);
    r.contents_count = DecodeInt16(b + 165);
    r.points = DecodeInt16(b + 167);
    r.light = DecodeInt16(b + 169);
    r.ends_game = DecodeBool(b + 171);
    r.wins_game = DecodeBool(b + 172);
    r.kills_player = DecodeBool(b + 173);
    return r;
}

void EncodeRoom(const RoomRecord& r, uint8_t* b) {
    std::memset(b, 0, kRoomRecordSize);
    EncodeString(r.name, 30, b + 0);
    EncodeString(r.local_verb, 22, b + 31);
    EncodeString(r.local_synonyms, 80, b + 54);
    for (int i = 0; i < kExitCount; ++i) EncodeInt16(r.exits[i], b + 135 + 2 * i);
    EncodeInt16(r.special_exit, b + 159);
    EncodeBool(r.visited, b + 161);
    EncodeInt16(r.special_trigger, b + 162);
    EncodeBool(r.locked_door, b + 164);
    EncodeInt16(r.contents_count, b + 165);
    EncodeInt16(r.points, b + 167);
    EncodeInt16(r.light, b + 169);
    EncodeBool(r.ends_game, b + 171);
    EncodeBool(r.wins_game, b + 172);
    EncodeBool(r.kills_player, b + 173);
}

namespace {

// The one-byte flags of a noun record, from offset 244 to 260, in file order.
struct NounFlag { std::size_t offset; bool NounRecord::*field; };
constexpr NounFlag kNounFlags[] = {
    {244, &NounRecord::pushable},   {245, &NounRecord::pullable},   {246, &NounRecord::turnable},
    {247, &NounRecord::playable},   {248, &NounRecord::readable},   {249, &NounRecord::is_on},
    {250, &NounRecord::closable},   {251, &NounRecord::is_open},    {252, &NounRecord::lockable},
    {253, &NounRecord::is_locked},  {254, &NounRecord::edible},     {255, &NounRecord::wearable},
    {256, &NounRecord::drinkable},  {257, &NounRecord::poisonous},  {258, &NounRecord::movable},
    {259, &NounRecord::light_source}, {260, &NounRecord::can_shoot},
};

}  // namespace

NounRecord DecodeNoun(const uint8_t* b) {
    NounRecord n;
    n.name = DecodeString(b + 0, 22);
    n.short_description = DecodeString(b + 23, 80);
    n.adjective = DecodeString(b + 104, 22);
    n.plural = b[127];
    n.position = DecodeString(b + 128, 22);
    n.has_positioned = DecodeBool(b + 151);
    n.position_ref = DecodeInt16(b + 152);
    n.has_synonyms = DecodeBool(b + 154);
    n.synonyms = DecodeString(b + 155, 80);
    n.location = DecodeInt16(b + 236);
    n.weight = DecodeInt16(b + 238);
    n.size = DecodeInt16(b + 240);
    n.key = DecodeInt16(b + 242);
    for (const auto& flag : kNounFlags) n.*flag.field = DecodeBool(b + flag.offset);
    n.shots = DecodeInt16(b + 261);
    n.points = DecodeInt16(b + 263);
    n.contents_count = DecodeInt16(b + 265);
    n.wins_game_when_taken = DecodeBool(b + 267);
    return n;
}

void EncodeNoun(const NounRecord& n, uint8_t* b) {
    std::memset(b, 0, kNounRecordSize);
    EncodeString(n.name, 22, b + 0);
    EncodeString(n.short_description, 80, b + 23);
    EncodeString(n.adjective, 22, b + 104);
    b[127] = n.plural;
    EncodeString(n.position, 22, b + 128);
    EncodeBool(n.has_positioned, b + 151);
    EncodeInt16(n.position_ref, b + 152);
    EncodeBool(n.has_synonyms, b + 154);
    EncodeString(n.synonyms, 80, b + 155);
    EncodeInt16(n.location, b + 236);
    EncodeInt16(n.weight, b + 238);
    EncodeInt16(n.size, b + 240);
    EncodeInt16(n.key, b + 242);
    for (const auto& flag : kNounFlags) EncodeBool(n.*flag.field, b + flag.offset);
    EncodeInt16(n.shots, b + 261);
    EncodeInt16(n.points, b + 263);
    EncodeInt16(n.contents_count, b + 265);
    EncodeBool(n.wins_game_when_taken, b + 267);
}

CreatureRecord DecodeCreature(const uint8_t* b) {
    CreatureRecord c;
    c.name = DecodeString(b + 0, 22);
    c.short_description = DecodeString(b + 23, 80);
    c.adjective = DecodeString(b + 104, 22);
    c.has_synonyms = DecodeBool(b + 127);
    c.synonyms = DecodeString(b + 128, 80);
    c.follows_player = DecodeBool(b + 209);
    c.location = DecodeInt16(b + 210);
    c.killed_by = DecodeInt16(b + 212);
    c.hostile = DecodeBool(b + 214);
    c.points = DecodeInt16(b + 215);
    c.contents_count = DecodeInt16(b + 217);
    c.provocations = DecodeInt16(b + 219);
    c.provocation_limit = DecodeInt16(b + 221);
    c.patience = DecodeInt16(b + 223);
    c.anger = DecodeInt16(b + 225);
    c.gender = b[227];
    return c;
}

void EncodeCreature(const CreatureRecord& c, uint8_t* b) {
    std::memset(b, 0, kCreatureRecordSize);
    EncodeString(c.name, 22, b + 0);
    EncodeString(c.short_description, 80, b + 23);
    EncodeString(c.adjective, 22, b + 104);
    EncodeBool(c.has_synonyms, b + 127);
    EncodeString(c.synonyms, 80, b + 128);
    EncodeBool(c.follows_player, b + 209);
    EncodeInt16(c.location, b + 210);
    EncodeInt16(c.killed_by, b + 212);
    EncodeBool(c.hostile, b + 214);
    EncodeInt16(c.points, b + 215);
    EncodeInt16(c.contents_count, b + 217);
    EncodeInt16(c.provocations, b + 219);
    EncodeInt16(c.provocation_limit, b + 221);
    EncodeInt16(c.patience, b + 223);
    EncodeInt16(c.anger, b + 225);
    b[227] = c.gender;
}

CommandRecord DecodeCommand(const uint8_t* b) {
    CommandRecord c;
    c.verb_number = DecodeInt16(b + 0);
    c.verb = DecodeString(b + 2, 22);
    c.noun = DecodeString(b + 25, 22);
    c.object = DecodeString(b + 48, 22);
    for (int i = 1; i <= kTokenCount; ++i) c.tokens[i] = DecodeInt16(b + 71 + 2 * (i - 1));
    return c;
}

void EncodeCommand(const CommandRecord& c, uint8_t* b) {
    std::memset(b, 0, kCommandRecordSize);
    EncodeInt16(c.verb_number, b + 0);
    EncodeString(c.verb, 22, b + 2);
    EncodeString(c.noun, 22, b + 25);
    EncodeString(c.object, 22, b + 48);
    for (int i = 1; i <= kTokenCount; ++i) EncodeInt16(c.tokens[i], b + 71 + 2 * (i - 1));
}
