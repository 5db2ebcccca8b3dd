// The ending actions steer the scan and the turn; the rooms that win or end
// the game keep their mark; the reports are the verbs' own.
#include "script_actions_world.h"

namespace script_actions_test {
namespace {

using Endings = ActionTest;

TEST_F(Endings, EachEndingStopsWhatItNames) {
    struct Case {
        int code;
        bool ok;
        int end;
        bool pending;
        bool dead;
    } cases[] = {
        {169, false, 9, true, false},   // SkipToNextCommand: the next command is tried
        {170, false, 5, true, false},   // StopCommandScan: the built-in verb still answers
        {171, false, 5, false, false},  // FinishTurn: nothing else answers
        {111, false, 5, false, true},   // SlayPlayer
        {154, true, 9, true, false},    // any other action lets the program go on
    };
    for (const Case& c : cases) {
        SetUp();
        Act(c.code, 1);
        EXPECT_EQ(scan_.ok, c.ok) << "action " << c.code;
        EXPECT_EQ(scan_.end, c.end) << "action " << c.code;
        EXPECT_EQ(fixture::TestTurn().outcome.command_pending, c.pending) << "action " << c.code;
        EXPECT_EQ(world.player_dead, c.dead) << "action " << c.code;
    }
}

TEST_F(Endings, TheRoomIsMarkedNotTheMoment) {
    world.current_room = 6;
    Act(167);
    world.current_room = 7;
    Act(168);
    EXPECT_TRUE(Room(6).wins_game);
    EXPECT_FALSE(Room(6).ends_game);
    EXPECT_TRUE(Room(7).ends_game);
    EXPECT_FALSE(Room(7).wins_game);
    EXPECT_FALSE(world.player_won || world.game_ended);
}

TEST_F(Endings, TheReportsAreTheVerbsOwn) {
    Thing(200, "LAMP", "a lamp", kCarried);
    ShowInventory();
    std::string inventory = Output();
    EXPECT_NE(inventory, "");
    Act(141);
    EXPECT_EQ(Output(), inventory);
    ScoreSummary();
    std::string score = Output();
    Act(138);
    EXPECT_EQ(Output(), score);
}

}  // namespace
}  // namespace script_actions_test
