// The record files' byte layouts: each field is read from its own offset,
// little-endian, and written back to the same place.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <span>

#include "world/world.h"

namespace {

// One function for records of every size: the compiler then sees every write
// against the size of the record it is given.
void PutString(std::span<uint8_t> bytes, std::size_t offset, const char* text) {
    // The stored form is a length byte and then the characters, with no zero at the end: "LAMP" at
    // offset 0 puts 4 in byte 0 and the letters in bytes 1 to 4. The rest of the field is left as
    // it was.
    std::size_t length = std::strlen(text);
    // A failed ASSERT leaves this helper but not the test that called it, which then goes on with
    // the field unwritten. The bound is the end of the record, so callers must themselves keep a
    // text within its field.
    ASSERT_LE(offset + 1 + length, bytes.size());
    bytes[offset] = static_cast<uint8_t>(length);
    std::memcpy(bytes.data() + offset + 1, text, length);
}

// Negative values go in as two's complement: -2 becomes FE FF. Nothing checks the bounds here, so
// offset + 1 has to lie within the record.
void PutInt(std::span<uint8_t> bytes, std::size_t offset, int value) {
    bytes[offset] = static_cast<uint8_t>(value & 0xFF);
    bytes[offset + 1] = static_cast<uint8_t>((value >> 8) & 0xFF);
}

TEST(Records, RoomFieldsAtTheirOffsets) {
    std::array<uint8_t, kRoomRecordSize> b{};
    PutString(b, 0, "Tower Top");
    PutString(b, 31, "DUMMY_VERB3");
    PutString(b, 54, " CLIMB SCALE ");
    PutInt(b, 135, 7);            // north
    // Exits take two bytes each from offset 135, so slot 11 begins at byte 157. Reading it back
    // through kExit ties that constant to slot 11, and the negative value shows that the sign
    // survives.
    PutInt(b, 135 + 2 * 11, -2);  // exit
    PutInt(b, 159, 9);
    b[161] = 2;  // any non-zero byte is true
    PutInt(b, 162, 204);
    b[164] = 1;
    PutInt(b, 165, 3);
    // The two bytes differ and neither is zero, so a swapped order would read back as 0x3412.
    PutInt(b, 167, 0x1234);
    PutInt(b, 169, 201);
    b[171] = 1;
    b[173] = 1;
    RoomRecord r = DecodeRoom(b.data());
    EXPECT_EQ(r.name.view(), "Tower Top");
    EXPECT_EQ(r.local_verb.view(), "DUMMY_VERB3");
    EXPECT_EQ(r.local_synonyms.view(), " CLIMB SCALE ");
    EXPECT_EQ(r.exits[kNorth], 7);
    EXPECT_EQ(r.exits[kExit], -2);
    EXPECT_EQ(r.special_exit, 9);
    EXPECT_TRUE(r.visited);
    EXPECT_EQ(r.special_trigger, 204);
    EXPECT_TRUE(r.locked_door);
    EXPECT_EQ(r.contents_count, 3);
    EXPECT_EQ(r.points, 0x1234);
    EXPECT_EQ(r.light, 201);
    EXPECT_TRUE(r.ends_game);
    EXPECT_FALSE(r.wins_game);
    EXPECT_TRUE(r.kills_player);
    std::array<uint8_t, kRoomRecordSize> again{};
    EncodeRoom(r, again.data());
    b[161] = 1;  // the program writes 1 for true
    // Just the listed bytes are compared: the length byte of each string, and both bytes of points
    // at 167 and 168. A field added to the record needs its offset added here too.
    for (std::size_t i :
         {0u, 31u, 54u, 135u, 157u, 159u, 161u, 162u, 164u, 165u, 167u, 168u, 169u, 171u, 173u})
        EXPECT_EQ(again[i], b[i]) << "byte " << i;
}

// The flags are set with 1, the value the encoder writes for true, which lets the whole record be
// compared at the end instead of chosen bytes.
TEST(Records, NounFieldsAtTheirOffsets) {
    std::array<uint8_t, kNounRecordSize> b{};
    PutString(b, 0, "LAMP");
    PutString(b, 23, "a brass lamp");
    PutString(b, 104, "BRASS");
    b[127] = 1;
    PutString(b, 128, "under the table");
    b[151] = 1;
    PutInt(b, 152, 205);
    b[154] = 1;
    PutString(b, 155, " LAMP LANTERN ");
    PutInt(b, 236, 1000);
    PutInt(b, 238, 12);
    PutInt(b, 240, 30);
    PutInt(b, 242, 203);
    b[249] = 1;  // is_on
    b[251] = 1;  // is_open
    b[259] = 1;  // light_source
    b[260] = 1;  // can_shoot
    PutInt(b, 261, 6);
    PutInt(b, 263, -10);
    PutInt(b, 265, 2);
    b[267] = 1;
    NounRecord n = DecodeNoun(b.data());
    EXPECT_EQ(n.name.view(), "LAMP");
    EXPECT_EQ(n.short_description.view(), "a brass lamp");
    EXPECT_EQ(n.adjective.view(), "BRASS");
    EXPECT_EQ(n.plural, 1);
    EXPECT_EQ(n.position.view(), "under the table");
    EXPECT_TRUE(n.has_positioned);
    EXPECT_EQ(n.position_ref, 205);
    EXPECT_TRUE(n.has_synonyms);
    EXPECT_EQ(n.synonyms.view(), " LAMP LANTERN ");
    EXPECT_EQ(n.location, 1000);
    EXPECT_EQ(n.weight, 12);
    EXPECT_EQ(n.size, 30);
    EXPECT_EQ(n.key, 203);
    EXPECT_TRUE(n.is_on && n.is_open && n.light_source && n.can_shoot);
    EXPECT_FALSE(n.pushable || n.closable || n.movable || n.poisonous);
    EXPECT_EQ(n.shots, 6);
    EXPECT_EQ(n.points, -10);
    EXPECT_EQ(n.contents_count, 2);
    EXPECT_TRUE(n.wins_game_when_taken);
    std::array<uint8_t, kNounRecordSize> again{};
    EncodeNoun(n, again.data());
    // Both arrays began zeroed, so bytes behind a short string and bytes of no field must still be
    // zero after encoding for this to hold.
    EXPECT_EQ(std::memcmp(again.data(), b.data(), b.size()), 0);
}

TEST(Records, CreatureAndCommandFieldsAtTheirOffsets) {
    std::array<uint8_t, kCreatureRecordSize> c{};
    PutString(c, 0, "TROLL");
    PutString(c, 23, "a troll");
    PutString(c, 104, "GREEN");
    c[127] = 1;
    PutString(c, 128, " TROLL BEAST ");
    c[209] = 1;
    PutInt(c, 210, 14);
    PutInt(c, 212, 207);
    c[214] = 1;
    PutInt(c, 215, 25);
    // None of the expectations below names this value; the comparison of the whole record is what
    // covers it.
    PutInt(c, 217, 1);
    PutInt(c, 219, 2);
    PutInt(c, 221, 3);
    PutInt(c, 223, 4);
    PutInt(c, 225, 5);
    // Gender is a number and not a flag, so 2 has to come back as 2, where a room's visited byte
    // of 2 comes back as 1.
    c[227] = 2;
    CreatureRecord t = DecodeCreature(c.data());
    EXPECT_EQ(t.name.view(), "TROLL");
    EXPECT_EQ(t.synonyms.view(), " TROLL BEAST ");
    EXPECT_TRUE(t.follows_player && t.hostile && t.has_synonyms);
    EXPECT_EQ(t.location, 14);
    EXPECT_EQ(t.killed_by, 207);
    EXPECT_EQ(t.points, 25);
    EXPECT_EQ(t.provocations, 2);
    EXPECT_EQ(t.provocation_limit, 3);
    EXPECT_EQ(t.patience, 4);
    EXPECT_EQ(t.anger, 5);
    EXPECT_EQ(t.gender, 2);
    std::array<uint8_t, kCreatureRecordSize> again{};
    EncodeCreature(t, again.data());
    EXPECT_EQ(std::memcmp(again.data(), c.data(), c.size()), 0);

    std::array<uint8_t, kCommandRecordSize> m{};
    PutInt(m, 0, 2033);
    PutString(m, 2, "GET");
    PutString(m, 25, "LAMP");
    PutString(m, 48, "ANY");
    // Slot n lies at 71 + 2 * (n - 1), which puts slot 30 at byte 129. Slot 0 has no bytes in the
    // record.
    PutInt(m, 71, 90);       // slot 1
    PutInt(m, 71 + 58, -1);  // slot 30
    CommandRecord k = DecodeCommand(m.data());
    EXPECT_EQ(k.verb_number, 2033);
    EXPECT_EQ(k.verb.view(), "GET");
    EXPECT_EQ(k.noun.view(), "LAMP");
    EXPECT_EQ(k.object.view(), "ANY");
    EXPECT_EQ(k.tokens[1], 90);
    EXPECT_EQ(k.tokens[30], -1);
    std::array<uint8_t, kCommandRecordSize> again_m{};
    EncodeCommand(k, again_m.data());
    EXPECT_EQ(std::memcmp(again_m.data(), m.data(), m.size()), 0);
}

// The name's length byte is 0 and its characters are bytes 1 to 30; byte 31 already begins the
// next field. Without the cut, a length of 200 would pull the following fields into the name.
TEST(Records, LengthBytesAboveTheCapacityAreCut) {
    std::array<uint8_t, kRoomRecordSize> b{};
    b[0] = 200;  // a name field holds 30 characters at most
    std::memset(b.data() + 1, 'A', 30);
    EXPECT_EQ(DecodeRoom(b.data()).name.size(), 30u);
    EXPECT_EQ(DecodeString(b.data(), 30).size(), 30u);
}

// The loader decodes into the records the world already holds: every field
// is written, so what the record held before never shows through. Random
// records, each decoded over another, against the same decoded afresh.
template <typename Record, std::size_t Size>
void DecodesOverAnother(Record (*fresh)(const uint8_t*), void (*into)(const uint8_t*, Record&)) {
    // The seed is fixed, so a failing round fails again on the next run. Unsigned arithmetic wraps
    // by definition, which the generator below relies on.
    unsigned seed = 99;
    // The comma steps the seed first and then returns bits 16 to 23, because the low bits of such
    // a generator repeat after few steps.
    auto next = [&seed] { return seed = seed * 1103515245 + 12345, (seed >> 16) & 0xFF; };
    std::array<uint8_t, Size> first{}, second{};
    for (int round = 0; round < 200; ++round) {
        for (auto& b : first) b = static_cast<uint8_t>(next());
        // Even rounds decode an all-zero record over a random one, where a skipped field would
        // keep its old value; odd rounds put random bytes over random bytes.
        for (auto& b : second) b = static_cast<uint8_t>(round % 2 ? next() : 0);
        Record record = fresh(first.data());
        into(second.data(), record);
        ASSERT_TRUE(record == fresh(second.data())) << round;
    }
}

TEST(Records, DecodingIntoARecordWritesEveryField) {
    DecodesOverAnother<RoomRecord, kRoomRecordSize>(DecodeRoom, DecodeRoomInto);
    DecodesOverAnother<NounRecord, kNounRecordSize>(DecodeNoun, DecodeNounInto);
    DecodesOverAnother<CreatureRecord, kCreatureRecordSize>(DecodeCreature, DecodeCreatureInto);
    // The helper cannot show this case: its records come from a fresh decode, where slot 0 is 0
    // already. Here a 7 is planted first, so a decoder that skipped the slot would leave it
    // standing.
    CommandRecord command;
    command.tokens[0] = 7;  // no field of the file: a decoded record holds 0 there
    std::array<uint8_t, kCommandRecordSize> bytes{};
    DecodeCommandInto(bytes.data(), command);
    EXPECT_EQ(command.tokens[0], 0);
    DecodesOverAnother<CommandRecord, kCommandRecordSize>(DecodeCommand, DecodeCommandInto);
}

}  // namespace
