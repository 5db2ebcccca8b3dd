// The byte layouts of the four record files: one table of fields per record,
// walked alike by decode and encode.
#include "format/records.h"

#include <algorithm>
#include <cstring>
#include <variant>

// Low byte first. Going through the unsigned type keeps the bit pattern of a negative number: -2
// becomes 0xFFFE, stored as FE FF.
void EncodeInt16(int16_t value, uint8_t* bytes) {
    auto u = static_cast<uint16_t>(value);
    bytes[0] = static_cast<uint8_t>(u & 0xFF);
    bytes[1] = static_cast<uint8_t>(u >> 8);
}

std::string DecodeString(const uint8_t* bytes, std::size_t capacity) {
    // The first byte is the length. It is capped at the capacity so that a larger value cannot
    // read into the next field: 200 in a field of 80 yields 80 characters.
    std::size_t length = std::min<std::size_t>(bytes[0], capacity);
    return std::string(reinterpret_cast<const char*>(bytes + 1), length);
}

// Text beyond the capacity is cut. The field takes capacity + 1 bytes, and clearing them first
// leaves zeros after a short text instead of what the buffer held. The capacity must not exceed
// 255, as the length has one byte.
void EncodeString(std::string_view text, std::size_t capacity, uint8_t* bytes) {
    std::size_t length = std::min(text.size(), capacity);
    std::memset(bytes, 0, capacity + 1);
    bytes[0] = static_cast<uint8_t>(length);
    std::memcpy(bytes + 1, text.data(), length);
}

namespace {

// One field of a record: where it starts in the record's bytes and which
// member holds it. A string[N] field takes its capacity from the member's own;
// a run of 16-bit numbers fills an array from index `first` on.
template <typename Record>
struct Field {
    std::size_t offset;
    // The member's type selects how its bytes are read and written. A field of a new type needs an
    // alternative here and an overload of both DecodeField and EncodeField.
    std::variant<Word Record::*, RoomName Record::*, Line Record::*, int16_t Record::*, bool Record::*,
                 uint8_t Record::*, std::array<int16_t, kExitCount> Record::*,
                 std::array<int16_t, kTokenCount + 1> Record::*>
        member;
    std::size_t first = 0;
};

// All the overloads take the same three arguments, so that one call in DecodeRecord fits every
// type; those for single values and strings ignore the last.
template <std::size_t N>
void DecodeField(FixedString<N>& text, const uint8_t* b, std::size_t) {
    text = std::string_view(reinterpret_cast<const char*>(b + 1), std::min<std::size_t>(b[0], N));
}
void DecodeField(int16_t& number, const uint8_t* b, std::size_t) { number = DecodeInt16(b); }
// Any nonzero byte reads as true, but encoding writes 1, so a flag stored as 255 comes back as 1
// after a round trip.
void DecodeField(bool& flag, const uint8_t* b, std::size_t) { flag = b[0] != 0; }
void DecodeField(uint8_t& byte, const uint8_t* b, std::size_t) { byte = b[0]; }
template <std::size_t N>
void DecodeField(std::array<int16_t, N>& numbers, const uint8_t* b, std::size_t first) {
    // Elements before `first` have no bytes in the record. They are zeroed so that a record being
    // reused keeps no old values there.
    for (std::size_t i = 0; i < first; ++i) numbers[i] = 0;
    // With `first` = 1, numbers[1] comes from b + 0 and numbers[2] from b + 2.
    for (std::size_t i = first; i < N; ++i) numbers[i] = DecodeInt16(b + 2 * (i - first));
}

template <std::size_t N>
void EncodeField(const FixedString<N>& text, uint8_t* b, std::size_t) {
    EncodeString(text, N, b);
}
void EncodeField(int16_t number, uint8_t* b, std::size_t) { EncodeInt16(number, b); }
void EncodeField(bool flag, uint8_t* b, std::size_t) { b[0] = flag ? 1 : 0; }
void EncodeField(uint8_t byte, uint8_t* b, std::size_t) { b[0] = byte; }
template <std::size_t N>
void EncodeField(const std::array<int16_t, N>& numbers, uint8_t* b, std::size_t first) {
    // Elements before `first` are left out, mirroring the decoder, so a value set there is lost on
    // a round trip.
    for (std::size_t i = first; i < N; ++i) EncodeInt16(numbers[i], b + 2 * (i - first));
}

// Every member of a record is a field of its table, so decoding writes the
// whole record, wherever it is.
template <typename Record, std::size_t Count>
void DecodeRecord(const Field<Record> (&fields)[Count], const uint8_t* bytes, Record& record) {
    // The visit turns the stored member pointer back into its own type, and overload resolution
    // then picks the matching DecodeField.
    for (const Field<Record>& field : fields)
        std::visit([&](auto member) { DecodeField(record.*member, bytes + field.offset, field.first); },
                   field.member);
}

template <typename Record, std::size_t Count>
void EncodeRecord(const Field<Record> (&fields)[Count], const Record& record, std::size_t size,
                  uint8_t* bytes) {
    // Clears the whole record first, so bytes that no field covers come out as zero.
    std::memset(bytes, 0, size);
    for (const Field<Record>& field : fields)
        std::visit([&](auto member) { EncodeField(record.*member, bytes + field.offset, field.first); },
                   field.member);
}

using R = RoomRecord;
// Offsets are positions in the file's packed bytes, not in the C++ struct, so members may be
// reordered but offsets may not change. Each follows from the field before: the twelve exits take
// 24 bytes, from 135 to 159, and a flag takes one, as from 171 to 172.
const Field<R> kRoomFields[] = {
    {0, &R::name},
    {31, &R::local_verb},
    {54, &R::local_synonyms},
    {135, &R::exits},
    {159, &R::special_exit},
    {161, &R::visited},
    {162, &R::special_trigger},
    {164, &R::locked_door},
    {165, &R::contents_count},
    {167, &R::points},
    {169, &R::light},
    {171, &R::ends_game},
    {172, &R::wins_game},
    {173, &R::kills_player},
};

using N = NounRecord;
// A member left out of this table would keep its old value in DecodeNounInto and be lost in
// EncodeNoun.
const Field<N> kNounFields[] = {
    {0, &N::name},
    {23, &N::short_description},
    {104, &N::adjective},
    {127, &N::plural},
    {128, &N::position},
    {151, &N::has_positioned},
    {152, &N::position_ref},
    {154, &N::has_synonyms},
    {155, &N::synonyms},
    {236, &N::location},
    {238, &N::weight},
    {240, &N::size},
    {242, &N::key},
    {244, &N::pushable},
    {245, &N::pullable},
    {246, &N::turnable},
    {247, &N::playable},
    {248, &N::readable},
    {249, &N::is_on},
    {250, &N::closable},
    {251, &N::is_open},
    {252, &N::lockable},
    {253, &N::is_locked},
    {254, &N::edible},
    {255, &N::wearable},
    {256, &N::drinkable},
    {257, &N::poisonous},
    {258, &N::movable},
    {259, &N::light_source},
    {260, &N::can_shoot},
    {261, &N::shots},
    {263, &N::points},
    {265, &N::contents_count},
    {267, &N::wins_game_when_taken},
};

using C = CreatureRecord;
// Strings take their capacity plus a length byte: the name fills bytes 0 to 22, so the short
// description starts at 23.
const Field<C> kCreatureFields[] = {
    {0, &C::name},
    {23, &C::short_description},
    {104, &C::adjective},
    {127, &C::has_synonyms},
    {128, &C::synonyms},
    {209, &C::follows_player},
    {210, &C::location},
    {212, &C::killed_by},
    {214, &C::hostile},
    {215, &C::points},
    {217, &C::contents_count},
    {219, &C::provocations},
    {221, &C::provocation_limit},
    {223, &C::patience},
    {225, &C::anger},
    {227, &C::gender},
};

using K = CommandRecord;
// The 1 after the tokens makes byte 71 the start of tokens[1]; decoding sets tokens[0] to 0.
const Field<K> kCommandFields[] = {
    {0, &K::verb_number}, {2, &K::verb},       {25, &K::noun},
    {48, &K::object},     {71, &K::tokens, 1},  // tokens[0] unused
};

}  // namespace

// The Into forms overwrite an existing record in place, while DecodeRoom and its like return a new
// one through them. The bytes must hold a full record, as no length is passed to check against.
void DecodeRoomInto(const uint8_t* b, RoomRecord& room) { DecodeRecord(kRoomFields, b, room); }
void DecodeNounInto(const uint8_t* b, NounRecord& noun) { DecodeRecord(kNounFields, b, noun); }
void DecodeCreatureInto(const uint8_t* b, CreatureRecord& creature) {
    DecodeRecord(kCreatureFields, b, creature);
}
void DecodeCommandInto(const uint8_t* b, CommandRecord& command) { DecodeRecord(kCommandFields, b, command); }
RoomRecord DecodeRoom(const uint8_t* b) {
    RoomRecord room;
    DecodeRoomInto(b, room);
    return room;
}
NounRecord DecodeNoun(const uint8_t* b) {
    NounRecord noun;
    DecodeNounInto(b, noun);
    return noun;
}
CreatureRecord DecodeCreature(const uint8_t* b) {
    CreatureRecord creature;
    DecodeCreatureInto(b, creature);
    return creature;
}
CommandRecord DecodeCommand(const uint8_t* b) {
    CommandRecord command;
    DecodeCommandInto(b, command);
    return command;
}
// The size passed is the full record's, and all of it is written, so the buffer must have room for
// that many bytes.
void EncodeRoom(const RoomRecord& r, uint8_t* b) { EncodeRecord(kRoomFields, r, kRoomRecordSize, b); }
void EncodeNoun(const NounRecord& n, uint8_t* b) { EncodeRecord(kNounFields, n, kNounRecordSize, b); }
void EncodeCreature(const CreatureRecord& c, uint8_t* b) {
    EncodeRecord(kCreatureFields, c, kCreatureRecordSize, b);
}
void EncodeCommand(const CommandRecord& c, uint8_t* b) {
    EncodeRecord(kCommandFields, c, kCommandRecordSize, b);
}
