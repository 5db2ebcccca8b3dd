// The message actions: numbered messages, descriptions, listings, blank
// lines, pauses and the inventory and score reports.
#include "console/console.h"
#include "script_actions_world.h"

namespace script_actions_test {
namespace {

class Messages : public ActionTest {
  protected:
    void SetUp() override {
        ActionTest::SetUp();
        UseLines({"Message one.", "Message two.", "Message three.", "The hall.", "A lamp.", "A troll."});
        for (int m = 1; m <= 3; ++m) world.messages[m] = {static_cast<int16_t>(m), 1};
        RoomTextsOf(kHall).room_descr = {4, 1};
        NounTextsOf(200).noun_descr = {5, 1};
        CreatureTextOf(300).first_line = 6;
        CreatureTextOf(300).line_count = 1;
        Thing(200, "LAMP", "a lamp", kHall);
        world.variables[2] = 3;
        world.variables[3] = 0;
    }
};

TEST_F(Messages, EachActionShowsItsText) {
    struct Case {
        int code, a, b;
        const char* shown;
    } cases[] = {
        {148, 2, 0, "Message two.\n"},                   // ShowMessage
        {148, 0, 0, "Sorry, I can't describe that.\n"},  // no message 0: the fallback line
        {148, 251, 0, "Sorry, I can't describe that.\n"},
        {148, 200, 0, "a lamp\n"},                       // message 200 has no text: the noun's own line
        {100, 2, 0, "Message three.\n"},                 // ShowVariableMessage
        {100, 3, 0, "Sorry, I can't describe that.\n"},  // variable 3 holds 0
        {100, 26, 0, ""},
        {128, 1, 1, "Message one.\n"},   // ShowRandomMessage of one
        {128, 2, 1, "Message two.\n"},   // an empty range: the first
        {146, kHall, 0, "The hall.\n"},  // ShowDescription of a room, a noun, a creature
        {146, 200, 0, "A lamp.\n"},
        {146, 300, 0, "A troll.\n"},
        {146, 0, 0, ""},
        {146, 1000, 0, ""},
        {129, kHall, 0, "  a lamp\n"},  // ListHolder
        {129, 0, 0, ""},
        {143, 0, 0, "Time passes...\n"},  // ReportTimePassing
        {149, 0, 0, "\n"},                // EmptyLine
        {145, 0, 0, ""},                  // BlankScreen
        {144, 0, 0, ""},                  // PauseSeconds
        {150, 440, 0, ""},                // SoundTone
    };
    for (const Case& c : cases) {
        Act(c.code, c.a, c.b);
        EXPECT_EQ(Output(), c.shown) << "action " << c.code << " " << c.a << " " << c.b;
    }
}

TEST_F(Messages, ARandomMessageComesFromItsRange) {
    SeedRandom(11);
    std::set<std::string> seen;
    for (int i = 0; i < 100; ++i) {
        console.pager.lines = 0;
        Act(128, 1, 3);
        seen.insert(Output());
    }
    EXPECT_EQ(seen, (std::set<std::string>{"Message one.\n", "Message two.\n", "Message three.\n"}));
    Act(128, -32768, 32767);  // a range wider than 16 bits holds no division by zero
    Act(128, 32767, -32768);
    Output();
}

TEST_F(Messages, AnEmptyLineCountsTowardsTheScreenful) {
    console.pager.lines = 4;
    Act(149);
    EXPECT_EQ(console.pager.lines, 5);
    EXPECT_EQ(Output(), "\n");
}

TEST_F(Messages, TheRoomIsDescribedInFullAtTheEndOfTheTurn) {
    Room(kHall).visited = true;
    world.described_room = kHall;
    Act(147);
    EXPECT_FALSE(Room(kHall).visited);
    EXPECT_EQ(world.described_room, -1);
}

TEST_F(Messages, APauseWaitsForReturn) {
    InstallMemoryConsole("\n");
    Act(142);
    EXPECT_EQ(Output(), "\n                    -- Hit <RETURN> to continue --\n\n");
}

}  // namespace
}  // namespace script_actions_test
