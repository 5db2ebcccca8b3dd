// Room descriptions after a command, light and dark, and the listings.
#include "console/console.h"
#include "describe_fixture.h"

namespace {

class RoomTest : public DescribeTest {
  protected:
    void SetUp() override {
        DescribeTest::SetUp();
        DescriptionRef text = UseLines({"A grand hall.", "A damp cellar."});
        RoomTextsOf(2).room_descr = {text.first_line, 1};
        RoomTextsOf(3).room_descr = {static_cast<int16_t>(text.first_line + 1), 1};
        Thing(200, "LAMP", "a brass lamp", 2);
        Creature(300).short_description = "a sleepy cat";
        Creature(300).location = 2;
    }
    // One command: the verb, where it left the player, and what the description step showed.
    std::string After(const char* verb, int room) {
        parser.command.verb_word = verb;
        world.current_room = static_cast<ObjectNumber>(room);
        DescribeRoom(parser.command);
        return Output();
    }
};

constexpr const char* kHallFull = "A grand hall.\n  a brass lamp\n  a sleepy cat\n";
constexpr const char* kHallBrief = "<< Hall >>\n  a brass lamp\n  a sleepy cat\n";

TEST_F(RoomTest, BriefModeDescribesInFullOnlyOnTheFirstVisitAndOnLook) {
    world.verbose = false;
    EXPECT_EQ(After("", 2), kHallFull);
    EXPECT_EQ(After("NORTH", 3), "A damp cellar.\n");
    EXPECT_TRUE(world.first_visit);
    EXPECT_EQ(After("SOUTH", 2), kHallBrief);
    EXPECT_FALSE(world.first_visit);
    EXPECT_EQ(After("GET", 2), "");
    EXPECT_EQ(After("NORTH", 2), kHallBrief);  // a way that is shut repeats the brief one
    console.pager.lines = 0;
    EXPECT_EQ(After("LOOK", 2), kHallFull);
    EXPECT_EQ(console.pager.lines, 5);
}

TEST_F(RoomTest, VerboseModeDescribesEveryArrival) {
    EXPECT_EQ(After("", 2), kHallFull);
    EXPECT_EQ(After("NORTH", 3), "A damp cellar.\n");
    EXPECT_EQ(After("NORTH", 3), "A damp cellar.\n");  // still the first visit
    EXPECT_EQ(After("SOUTH", 2), kHallFull);
    EXPECT_EQ(After("NORTH", 2), "");
    EXPECT_EQ(After("WAIT", 2), "");
    EXPECT_EQ(After("L", 2), kHallFull);
}

TEST_F(RoomTest, ADarkRoomSaysWhyAndIsStillVisited) {
    struct Case {
        int16_t light;
        const char* shown;
    };
    const Case cases[] = {
        {1, "It is pitch black. You can see nothing, not even your hands.\n"},
        {209, "For some reason, you can't see anything here.\n"},  // its light is elsewhere
        {150, "For some reason, you can't see anything here.\n"},  // names no noun
    };
    for (const Case& c : cases) {
        Room(3).light = c.light;
        Room(3).visited = false;
        world.described_room = 2;
        EXPECT_EQ(After("WAIT", 3), c.shown) << "light " << c.light;
        EXPECT_TRUE(Room(3).visited);
        EXPECT_EQ(world.described_room, 3);
    }
}

TEST_F(RoomTest, LightComesFromTheRoomsOwnNounOrAnyLitLamp) {
    // Noun 200 is a lamp, 201 a box on the hall's floor.
    Noun(200).light_source = true;
    Thing(201, "BOX", "a box", 2);
    struct Case {
        int16_t light;
        int lamp_at;
        bool lamp_on;
        bool box_open;
        bool lit;
    };
    const Case cases[] = {
        {0, 0, false, false, true},      {-4, 0, false, false, true},
        {1, 2, true, false, true},       {1, 1, true, false, true},
        {1, 1000, true, false, false},   {1, 1, false, false, false},
        {1, 201, true, true, true},      {1, 201, true, false, false},
        {200, 1, false, false, true},    {200, 2, false, false, true},
        {200, 1000, true, false, false}, {200, 3, true, false, false},
        {5, 2, true, false, false},      {1000, 1, true, false, false},
        {300, 2, true, false, false},  // a creature is no light, even in the room
    };
    for (const Case& c : cases) {
        Room(2).light = c.light;
        Noun(200).location = static_cast<ObjectNumber>(c.lamp_at);
        Noun(200).is_on = c.lamp_on;
        Noun(201).is_open = c.box_open;
        EXPECT_EQ(RoomIsLit(), c.lit) << "light " << c.light << ", lamp at " << c.lamp_at;
    }
}

TEST_F(RoomTest, ContainersListTheirContentsNestedAndPositionsShowAtTheTop) {
    Creature(300).location = 0;
    Noun(200).location = 0;
    AdjustContentsCount(2, -1);
    Thing(201, "CHEST", "a chest", 2, true);
    Noun(201).position = "beside the bed";
    Thing(202, "BOX", "a box", 201, true);
    Noun(202).position = "under the rug";  // not shown inside a container
    Thing(203, "KEY", "a small key", 202);
    Thing(204, "BAG", "a bag", 2);  // closed: its coin stays hidden
    Thing(205, "COIN", "a coin", 204);
    ListContents(2, 1);
    EXPECT_EQ(Output(),
              "  a chest (beside the bed)\n"
              "    a box (in the chest)\n"
              "      a small key (in the box)\n"
              "  a bag\n");
    EXPECT_EQ(console.pager.lines, 4);
}

// The listing follows the nouns' numbers at every holder, whatever order they
// were put there in, and leaves out what a creature carries.
TEST_F(RoomTest, ListingsFollowTheNounNumbersAtEveryHolder) {
    Creature(300).location = 0;
    Noun(200).location = 0;
    AdjustContentsCount(2, -1);
    Thing(206, "SACK", "a sack", 2, true);
    Thing(203, "PURSE", "a purse", 206, true);
    Thing(201, "CHEST", "a chest", 2, true);
    Thing(208, "PEAR", "a pear", 201);
    Thing(202, "BOX", "a box", 201, true);
    Thing(204, "KEY", "a key", 202);
    Thing(205, "COIN", "a coin", 300);  // the creature's: listed nowhere here
    Thing(209, "BAG", "a bag", 0);
    Creature(300).location = 2;
    ListContents(2, 1);
    EXPECT_EQ(Output(),
              "  a chest\n"
              "    a box (in the chest)\n"
              "      a key (in the box)\n"
              "    a pear (in the chest)\n"
              "  a sack\n"
              "    a purse (in the sack)\n");
    // Moved in play, the key and the coin take their places by number.
    MoveThing(204, 2);
    MoveThing(205, 206);
    MoveThing(209, 201);
    ListContents(2, 1);
    EXPECT_EQ(Output(),
              "  a chest\n"
              "    a box (in the chest)\n"
              "    a pear (in the chest)\n"
              "    a bag (in the chest)\n"
              "  a key\n"
              "  a sack\n"
              "    a purse (in the sack)\n"
              "    a coin (in the sack)\n");
    // A container listed on its own shows only what lies inside it.
    ListContents(201, 2);
    EXPECT_EQ(Output(), "    a box (in the chest)\n    a pear (in the chest)\n    a bag (in the chest)\n");
}

// A cycle made at run time is listed round and round, but only so deep.
TEST_F(RoomTest, AListingOfContainersInsideEachOtherEnds) {
    console.no_pause = true;
    Creature(300).location = 0;
    Thing(201, "CHEST", "a chest", 200, true);
    Noun(200).is_open = true;
    Noun(200).location = 201;  // the lamp is in the chest, the chest in the lamp
    AdjustContentsCount(201, 1);
    ListContents(201, 2);
    std::string expected;
    for (int depth = 2; depth <= kNounCapacity - kFirstNoun + 2; ++depth)
        expected += std::string(2 * depth, ' ') +
                    (depth % 2 ? "a chest (in the lamp)\n" : "a brass lamp (in the chest)\n");
    EXPECT_EQ(Output(), expected);
}

TEST_F(RoomTest, WithTheTranscriptOnAFullDescriptionStartsWithTheName) {
    UsePrinter();
    EXPECT_EQ(After("", 2), std::string("<< Hall >>\n") + kHallFull);
    EXPECT_NE(Paper().find("<< Hall >>"), std::string::npos) << "paper: " << Paper();
    // A content line's closing blank is its own write: the paper keeps it.
    EXPECT_NE(Paper().find("  a brass lamp \n"), std::string::npos) << "paper: " << Paper();
}

}  // namespace
