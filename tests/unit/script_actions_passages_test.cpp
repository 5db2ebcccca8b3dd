// The passage action: ways opened both ways and closed, message exits, the
// trace lines, and arguments that name no direction or room.
#include "script_actions_world.h"

namespace script_actions_test {
namespace {

using Passages = ActionTest;

TEST_F(Passages, AWayIsOpenedBothWaysAndClosedBothWays) {
    world.current_room = 4;
    Room(9).exits[kSouth] = 7;  // the far side's old way is overwritten
    Act(153, 1, 9);
    EXPECT_EQ(Room(4).exits[kNorth], 9);
    EXPECT_EQ(Room(9).exits[kSouth], 4);
    Act(153, 1, 0);
    EXPECT_EQ(Room(4).exits[kNorth], 0);
    EXPECT_EQ(Room(9).exits[kSouth], 0);

    Act(153, 5, 6);   // northeast, and southwest back
    Act(153, 12, 8);  // exit, and enter back
    EXPECT_EQ(Room(4).exits[kNortheast], 6);
    EXPECT_EQ(Room(6).exits[kSouthwest], 4);
    EXPECT_EQ(Room(4).exits[kExit], 8);
    EXPECT_EQ(Room(8).exits[kEnter], 4);
    EXPECT_EQ(Output(), "");
}

TEST_F(Passages, ClosingAMessageExitClosesOnlyThisSide) {
    world.current_room = 4;
    Room(4).exits[kNorth] = 1005;
    Room(5).exits[kSouth] = 4;
    Act(153, 1, 0);
    EXPECT_EQ(Room(4).exits[kNorth], 0);
    EXPECT_EQ(Room(5).exits[kSouth], 4);
}

TEST_F(Passages, ArgumentsOutsideTheirRangesDoNothing) {
    world.current_room = 4;
    Room(4).exits[kNorth] = 9;
    WorldState before = world;
    for (auto [a, b] : {std::pair{0, 9}, {13, 9}, {-1, 0}, {1, 1}, {1, 11}, {1, 200}, {1, -4}}) {
        scan_.trace = true;
        Act(153, a, b);
        EXPECT_EQ(Output(), "") << a << ", " << b;
    }
    for (int r = kFirstRoom; r <= world.max_room; ++r)
        EXPECT_EQ(Room(r).exits, before.rooms[r].exits) << "room " << r;
}

TEST_F(Passages, TheTraceShowsThePassageBeforeItIsRebuilt) {
    world.current_room = 4;
    Room(4).exits[kUp] = 1012;
    scan_.trace = true;
    Act(153, 9, 3);
    EXPECT_EQ(Output(), "Direction   = 8\nOpposite    = 9\nTarget Room = 3\nLinked Room = 1012\n");
    scan_.trace = false;
    Act(153, 9, 0);
    EXPECT_EQ(Output(), "");
}

}  // namespace
}  // namespace script_actions_test
