// Where things are: nested containers, worn things, creatures, counts.
#include <gtest/gtest.h>

#include "fixture.h"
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

TEST_F(Locations, NumbersNamingNothingReadBlankAndIgnoreWrites) {
    Noun(250).weight = 7;  // beyond max_noun
    EXPECT_EQ(Noun(250).weight, 0);
    Room(150).visited = true;
    EXPECT_FALSE(Room(150).visited);
    EXPECT_EQ(Creature(350).location, 0);
}

}  // namespace
