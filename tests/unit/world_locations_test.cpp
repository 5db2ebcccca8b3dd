// Where things are: nested containers, worn things, creatures, counts.
#include <gtest/gtest.h>

#include <vector>

#include "fixture.h"
#include "world/location_memo.h"
#include "world/world.h"

namespace {

class Locations : public ::testing::Test {
  protected:
    void SetUp() override {
        fixture::FreshGame();
        fixture::Size(40, 205, 300);
        fixture::StartIn(5);
    }
    void Place(int noun, int location, bool open = false) { fixture::Put(noun, location).is_open = open; }
};

TEST_F(Locations, ClosedBoxCarriedHidesLampButCountsItsWeight) {
    Place(200, 1, false);  // box, carried, closed
    Place(201, 200);       // lamp inside
    Noun(200).weight = 3;
    Noun(201).weight = 4;
    EXPECT_EQ(ObjectLocation(201), 200);
    EXPECT_FALSE(IsPresent(201));
    EXPECT_EQ(UltimateHolder(201), 1);
    EXPECT_EQ(CarriedWeight(), 7);
}

TEST_F(Locations, CoinInOpenPurseInWornPocketIsWornAndWeighsNothing) {
    Place(200, 1000, true);  // pocket, worn, open
    Place(201, 200, true);   // purse
    Place(202, 201);         // coin
    Noun(202).weight = 9;
    EXPECT_EQ(ObjectLocation(202), 1000);
    EXPECT_TRUE(IsPresent(202));
    EXPECT_EQ(CarriedWeight(), 0);
}

TEST_F(Locations, OpenBagInClosedChestStopsAtChest) {
    Place(200, 5, false);  // chest on the floor, closed
    Place(201, 200, true);
    Place(202, 201);
    EXPECT_EQ(ObjectLocation(202), 200);
    EXPECT_EQ(UltimateHolder(202), 5);
}

TEST_F(Locations, NowhereAndCreatures) {
    EXPECT_EQ(ObjectLocation(0), 0);
    Place(203, 0);
    EXPECT_FALSE(IsPresent(203));
    Creature(300).location = 5;
    EXPECT_TRUE(IsPresent(300));
    Creature(300).location = 6;
    EXPECT_FALSE(IsPresent(300));
    Place(204, 300);  // held by the creature: not reachable, but its room is the top
    Creature(300).location = 5;
    EXPECT_EQ(ObjectLocation(204), 300);
    EXPECT_FALSE(IsPresent(204));
    EXPECT_EQ(UltimateHolder(204), 5);
}

TEST_F(Locations, CountsByLocation) {
    world.carried_count = 3;
    world.worn_count = 2;
    EXPECT_EQ(ContentsCount(1), 3);
    EXPECT_EQ(ContentsCount(1000), 2);
    EXPECT_EQ(ContentsCount(0), 0);
    EXPECT_EQ(ContentsCount(150), 0);  // no such room
    AdjustContentsCount(0, -1);
    AdjustContentsCount(150, 1);
    AdjustContentsCount(5, 2);
    AdjustContentsCount(200, 1);
    EXPECT_EQ(ContentsCount(5), 2);
    EXPECT_EQ(ContentsCount(200), 1);
}

TEST_F(Locations, RuntimeCycleIsBounded) {
    Place(200, 201, true);
    Place(201, 200, true);
    ObjectLocation(200);  // must return
    UltimateHolder(200);
    EXPECT_EQ(CarriedWeight(), 0);
    EXPECT_TRUE(WouldContain(200, 201));
    EXPECT_FALSE(WouldContain(202, 5));
}

// The memo answers as the walk does, whatever order the things are asked in:
// through open and closed containers, held, worn, with a creature, into a cycle.
TEST_F(Locations, ALocationMemoAnswersAsTheWalk) {
    fixture::Size(40, 216, 300);
    Place(200, 5, true);
    Place(201, 200, true);
    Place(202, 201, false);
    Place(203, 202, true);
    Place(204, 203);
    Place(205, kCarried, true);
    Place(206, 205);
    Place(207, kWorn, true);
    Place(208, 207);
    Creature(300).location = 5;
    Place(209, 300, true);
    Place(210, 209);
    Place(211, 213, true);  // 211, 212 and 213 inside one another, all open
    Place(212, 211, true);
    Place(213, 212, true);
    Place(214, 211, true);  // leads into the cycle
    Place(215, 214);
    Place(216, 250, true);  // a holder that is no noun
    std::vector<ObjectNumber> numbers;
    for (int n = 200; n <= 216; ++n) numbers.push_back(static_cast<ObjectNumber>(n));
    std::vector<std::vector<ObjectNumber>> orders = {
        numbers, {numbers.rbegin(), numbers.rend()}, {215, 204, 210, 212, 201, 214, 206, 213, 203}};
    for (const auto& order : orders) {
        LocationMemo memo;
        for (int round = 0; round < 2; ++round)
            for (ObjectNumber n : order) EXPECT_EQ(memo.Of(n), ObjectLocation(n)) << n << " round " << round;
        for (ObjectNumber n : {0, 1, 5, 150, 300, 1000}) EXPECT_EQ(memo.Of(n), ObjectLocation(n)) << n;
    }
    LocationMemo memo;
    EXPECT_EQ(memo.Of(204), 202);
    MoveThing(202, kCarried);
    Noun(202).is_open = true;
    memo.Forget();
    EXPECT_EQ(memo.Of(204), kCarried);
}

TEST_F(Locations, NumbersNamingNothingReadBlankAndIgnoreWrites) {
    Noun(250).weight = 7;  // beyond max_noun
    EXPECT_EQ(Noun(250).weight, 0);
    Room(150).visited = true;
    EXPECT_FALSE(Room(150).visited);
    EXPECT_EQ(Creature(350).location, 0);
}

}  // namespace
