// Moving about: open, closed and message exits, blocking creatures, followers,
// the special passage and the list of exits.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "console/console.h"
#include "fixture.h"
#include "parser/parser.h"
#include "text/text.h"
#include "verbs/verbs.h"

namespace {

constexpr int kHall = 5, kGarden = 6, kCellar = 7;

// A description file of 81-byte records; record 0 never starts a text.
std::string WriteDescriptionFile(const std::vector<std::string>& lines) {
    // One file per process, since tests may run side by side.
    std::string name = "movement_test_" + std::to_string(getpid()) + ".D$$";
    std::string path = (std::filesystem::temp_directory_path() / name).string();
    fixture::WriteDescriptionLines(path, lines);
    return path;
}

class Movement : public ::testing::Test {
  protected:
    void SetUp() override {
        path_ = WriteDescriptionFile({"The river is too deep to wade.", "You slide down a chute!"});
        Fresh();
    }
    void TearDown() override {
        CloseDescriptionFile();
        std::remove(path_.c_str());
    }
    // A hall among ten rooms, four creatures nowhere yet, two texts.
    void Fresh() {
        fixture::FreshGame();
        ASSERT_TRUE(OpenDescriptionFile(path_)) << path_;
        fixture::Size(10, 201, 303);
        fixture::StartIn(kHall);
        for (int r = kFirstRoom; r <= world.max_room; ++r) fixture::Place(r, "Room");
        Noun(201).short_description = "a dusty crate";
        fixture::Being(300, "TROLL", 0);
        fixture::Being(301, "OGRE", 0);
        fixture::Being(302, "DOG", 0);
        fixture::Being(303, "CAT", 0);
        world.messages[1] = {1, 1};
        RoomTextsOf(kCellar).special = {2, 1};
    }
    // Plays a direction and returns what was shown.
    std::string Go(const char* direction) {
        MoveInDirection(fixture::TestTurn(), Word(direction));
        return TakeMemoryOutput();
    }
    void MakeDark() { Room(kHall).light = 1; }  // no light source anywhere

    std::string path_;
};

TEST_F(Movement, ExitValuesDecideWhatADirectionDoes) {
    struct Case {
        const char* direction;
        int value;
        const char* shown;
        int room_after;
    } cases[] = {
        {"NORTH", kGarden, "", kGarden},
        {"UP", 2, "", 2},
        {"EXIT", 10, "", 10},
        {"NORTHWEST", 0, "You can't go northwest from here!\n", kHall},
        {"SOUTH", 1000, "You can't go south from here!\n", kHall},
        {"EAST", 1, "You can't go east from here!\n", kHall},
        {"WEST", 11, "You can't go west from here!\n", kHall},
        {"DOWN", -5, "You can't go down from here!\n", kHall},
        {"ENTER", 0, "There's nothing to enter here!\n", kHall},
        {"EXIT", 0, "Exiting doesn't seem appropriate just now.\n", kHall},
        {"SOUTHEAST", 1001, "The river is too deep to wade.\n", kHall},
        // A message without text falls back by its number, as any description does.
        {"SOUTHWEST", 1003, "Sorry, I can't describe that.\n", kHall},
        {"NORTHEAST", 1201, "a dusty crate\n", kHall},
        {"NORTHEAST", 32767, "Sorry, I can't describe that.\n", kHall},
    };
    for (const Case& c : cases) {
        Fresh();
        std::string_view words[] = {"NORTH",     "SOUTH",     "EAST", "WEST", "NORTHEAST", "NORTHWEST",
                                    "SOUTHEAST", "SOUTHWEST", "UP",   "DOWN", "ENTER",     "EXIT"};
        for (int i = 0; i < kExitCount; ++i)
            if (words[i] == c.direction) Room(kHall).exits[i] = static_cast<int16_t>(c.value);
        EXPECT_EQ(Go(c.direction), c.shown) << c.direction << " = " << c.value;
        EXPECT_EQ(world.current_room, c.room_after) << c.direction << " = " << c.value;
    }
}

TEST_F(Movement, SpecialAsADirectionGoesNowhere) {
    Room(kHall).special_exit = kCellar;
    EXPECT_EQ(Go("SPECIAL"), "You can't go special from here!\n");
    EXPECT_EQ(world.current_room, kHall);
}

TEST_F(Movement, HostileCreatureBlocksRealExitsInTheLight) {
    Room(kHall).exits[kNorth] = kGarden;
    Room(kHall).exits[kEast] = 1001;
    Creature(300).location = kHall;
    Creature(300).hostile = true;
    Creature(301).location = kHall;
    Creature(301).hostile = true;
    Creature(302).location = kHall;  // friendly
    EXPECT_EQ(Go("NORTH"), "The ogre blocks your way and will not let you leave!\n");
    EXPECT_EQ(world.current_room, kHall);
    // Closed ways and message exits are answered before any creature.
    EXPECT_EQ(Go("SOUTH"), "You can't go south from here!\n");
    EXPECT_EQ(Go("EAST"), "The river is too deep to wade.\n");
}

TEST_F(Movement, FollowersComeAlongAndDarknessLetsThePlayerSlipPast) {
    Room(kHall).exits[kNorth] = kGarden;
    MakeDark();
    Creature(300).location = kHall;  // hostile, stays behind
    Creature(300).hostile = true;
    Creature(301).location = kHall;  // hostile and following
    Creature(301).hostile = true;
    Creature(301).follows_player = true;
    Creature(302).location = kHall;  // friendly and following
    Creature(302).follows_player = true;
    Creature(303).location = kCellar;  // follows, but is elsewhere
    Creature(303).follows_player = true;
    EXPECT_EQ(Go("NORTH"), "");
    EXPECT_EQ(world.current_room, kGarden);
    EXPECT_EQ(Creature(300).location, kHall);
    EXPECT_EQ(Creature(301).location, kGarden);
    EXPECT_EQ(Creature(302).location, kGarden);
    EXPECT_EQ(Creature(303).location, kCellar);
}

TEST_F(Movement, SpecialPassageShowsItsTextAndForcesAFullDescription) {
    Creature(302).location = kHall;
    Creature(302).follows_player = true;
    Room(kCellar).visited = true;
    SpecialMove(fixture::TestTurn(), kCellar);
    EXPECT_EQ(TakeMemoryOutput(), "You slide down a chute!\n");
    EXPECT_EQ(world.current_room, kCellar);
    EXPECT_FALSE(Room(kCellar).visited);
    EXPECT_EQ(Creature(302).location, kCellar);

    // A passage without a text moves silently; one to no room does nothing.
    SpecialMove(fixture::TestTurn(), kGarden);
    EXPECT_EQ(TakeMemoryOutput(), "");
    EXPECT_EQ(world.current_room, kGarden);
    for (int nowhere : {0, 1, 11, 200, 1000}) {
        SpecialMove(fixture::TestTurn(), static_cast<ObjectNumber>(nowhere));
        EXPECT_EQ(world.current_room, kGarden) << "special exit " << nowhere;
        EXPECT_EQ(Creature(302).location, kGarden) << "special exit " << nowhere;
    }
    EXPECT_EQ(TakeMemoryOutput(), "");
}

// The closing blank and line end are one write, which the screen shows as a
// bare line end: one trailing blank on the screen, two on paper.
TEST_F(Movement, ListExitsInCompassOrder) {
    struct Case {
        std::vector<std::pair<int, int>> exits;  // exit index, value
        bool dark;
        const char* shown;
    } cases[] = {
        {{{kExit, 2}, {kNorth, 6}, {kEast, 7}, {kNorthwest, 8}, {kUp, 9}, {kSouth, 1001}},
         false,
         "Obvious directions: north northwest east up exit \n"},
        {{{kSouthwest, 2}, {kSoutheast, 3}, {kNortheast, 4}, {kWest, 5}, {kDown, 6}, {kEnter, 7}},
         false,
         "Obvious directions: west southwest southeast northeast down enter \n"},
        {{}, false, "Obvious directions: NONE\n\n"},
        {{{kNorth, 1001}, {kWest, 1000}, {kUp, 11}, {kDown, 1}}, false, "Obvious directions: NONE\n\n"},
        {{{kNorth, 6}}, true, "It is too dark to see any exits!\n"},
    };
    for (const Case& c : cases) {
        Fresh();
        for (auto [index, value] : c.exits) Room(kHall).exits[index] = static_cast<int16_t>(value);
        if (c.dark) MakeDark();
        ListExits(kHall);
        EXPECT_EQ(TakeMemoryOutput(), c.shown);
        EXPECT_EQ(console.pager.lines, 1) << c.shown;
    }
}

}  // namespace
