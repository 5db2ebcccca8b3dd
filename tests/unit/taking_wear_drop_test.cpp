// WEAR, DROP and REMOVE of one thing and of everything.
#include "taking_world.h"

namespace taking_test {
namespace {

using Wearing = TakingWorld;

// Drives the verb handlers with typed words and checks the exact text they show, and in the later
// tests also the locations and counters they leave in the shared world. TakingWorld gives each
// test an empty hall, Thing puts nouns in it, and Play or PlayAll sets the typed verb, calls the
// handler and takes the output. Tests that walk a table call Fresh again for each row, because one
// row's nouns and moves must not reach the next.
TEST_F(Wearing, RefusalsComeInTheirOrder) {
    struct Case {
        const char* what;
        // Changes the hat after it was placed in the hall. It sets fields only, so a new location
        // here leaves the contents counts as Thing made them.
        void (*arrange)(NounRecord& hat);
        const char* shown;
    } cases[] = {
        {"already worn",
         [](NounRecord& n) {
             // The early rows break a later rule as well, so the text shown proves which check
             // comes first: here the hat is both worn and not wearable.
             n.location = kWorn;
             n.wearable = false;
         },
         "You are already wearing the wool hat!\n"},
        {"elsewhere",
         [](NounRecord& n) {
             n.location = kStudy;
             n.wearable = false;
         },
         "\nSorry, but there is no hat here to wear.\n\n"},
        {"not wearable",
         [](NounRecord& n) {
             n.wearable = false;
             n.movable = false;
         },
         "Sorry, but the wool hat can't be worn.\n"},
        {"immovable",
         [](NounRecord& n) {
             n.movable = false;
             n.weight = 500;
         },
         "Sorry, but it is impossible to wear the hat.\n"},
        {"too heavy",
         [](NounRecord& n) {
             n.weight = 101;
             n.size = 101;
         },
         "Too heavy! You aren't strong enough to wear the hat.\n"},
        {"too bulky", [](NounRecord& n) { n.size = 101; }, "The hat is far too bulky to wear.\n"},
        {"load too heavy", [](NounRecord& n) { n.weight = 41; },
         "You aren't strong enough to carry your current load \nplus the hat.\n"},
        {"load too bulky", [](NounRecord& n) { n.size = 96; },
         "Your load would be too bulky to manage if you took the hat.\n"},
        // A carried hat counts in the load while it is put on.
        {"carried, load exactly full",
         [](NounRecord& n) {
             // The load is 60 + 20 = 80 with the hat in hand, and putting it on adds 20 again,
             // giving 100, which still passes. With 21 the sum is 60 + 21 + 21 = 102 and is
             // refused.
             n.location = kCarried;
             n.weight = 20;
         },
         "You are now wearing the wool hat.\n"},
        {"carried, load too heavy",
         [](NounRecord& n) {
             n.location = kCarried;
             n.weight = 21;
         },
         "You aren't strong enough to carry your current load \nplus the hat.\n"},
    };
    for (const Case& c : cases) {
        Fresh();
        Thing(200, "WOOL", "HAT", kHall).wearable = true;
        // With 60 of weight and 5 of size in hand, a hat of weight 41 makes 101 and one of size 96
        // makes 101, each one above the limit of 100.
        Thing(201, "", "ANVIL", kCarried, 60).size = 5;
        Thing(202, "", "CLOAK", kWorn, 50).size = 50;  // worn things weigh nothing
        c.arrange(Noun(200));
        EXPECT_EQ(Play(WearThing, "wear", "HAT"), c.shown) << c.what;
    }
}

TEST_F(Wearing, WearingMovesTheThingOntoThePlayer) {
    NounRecord& hat = Thing(200, "", "HAT", kCarried);
    hat.wearable = true;
    hat.position = "on the peg";
    // An empty adjective still leaves its blank, hence the two blanks before the name.
    EXPECT_EQ(Play(WearThing, "wear", "HAT"), "You are now wearing the  hat.\n");
    EXPECT_EQ(hat.location, kWorn);
    // A worn thing no longer lies anywhere, so its old position text must go.
    EXPECT_EQ(hat.position, "none");
    EXPECT_EQ(world.carried_count, 0);
    EXPECT_EQ(world.worn_count, 1);
}

// The handler accepts either origin for either verb; only the typed word decides which verb the
// message uses.
TEST_F(Wearing, DropAndRemoveLetGoOfHeldAndWornThingsAlike) {
    struct Case {
        const char* typed;
        int from;
        const char* shown;
    } cases[] = {
        {"drop", kCarried, "You drop the wool hat.\n"},
        {"drop", kWorn, "You drop the wool hat.\n"},
        {"remove", kWorn, "You remove the wool hat.\n"},
        {"remove", kCarried, "You remove the wool hat.\n"},
    };
    for (const Case& c : cases) {
        Fresh();
        NounRecord& hat = Thing(200, "WOOL", "HAT", c.from);
        EXPECT_EQ(Play(LetGo, c.typed, "HAT"), c.shown) << c.typed << " from " << c.from;
        EXPECT_EQ(hat.location, kHall);
        EXPECT_EQ(Room(kHall).contents_count, 1);
        // Carried and worn are counted like containers, so the count of the place the hat left
        // must fall back to 0.
        EXPECT_EQ(ContentsCount(static_cast<ObjectNumber>(c.from)), 0);
    }
}

TEST_F(Wearing, OnlyWhatIsHeldDirectlyCanBeLetGo) {
    NounRecord& bag = Thing(200, "", "BAG", kCarried);
    bag.is_open = true;
    Thing(201, "GOLD", "COIN", 200);
    Thing(202, "", "ROCK", kHall);
    fixture::Being(300, "CAT", kHall);
    // The coin is in an open bag that the player carries, which is not enough: its own location is
    // 200, not the player.
    EXPECT_EQ(Play(LetGo, "drop", "COIN"), "You don't seem to have the gold coin.\n");
    EXPECT_EQ(Play(LetGo, "drop", "ROCK"), "You don't seem to have the  rock.\n");
    EXPECT_EQ(Play(LetGo, "drop", "CAT"), "You don't seem to have the  cat.\n");
    // A word that names no noun is echoed in the same refusal.
    EXPECT_EQ(Play(LetGo, "drop", "42"), "You don't seem to have the  42.\n");
    EXPECT_EQ(Noun(201).location, 200);
}

TEST_F(Wearing, AllHandlersSelectByTheThingsOwnLocation) {
    Thing(200, "WOOL", "HAT", kHall).wearable = true;
    Thing(201, "", "LAMP", kHall);                      // not wearable
    Thing(202, "", "SCARF", kCarried).wearable = true;  // already held: not in the room
    NounRecord& box = Thing(203, "", "BOX", kHall);
    box.is_open = true;
    Thing(204, "", "GLOVE", 203).wearable = true;  // in a box: not lying in the room
    Thing(205, "RED", "HAT", kHall).wearable = true;
    EXPECT_EQ(PlayAll(WearAll, "wear"),
              "You are now wearing the wool hat.\nYou are now wearing the red hat.\n");
    // The lamp, the carried scarf and the glove in the box are left, and none of them qualifies.
    EXPECT_EQ(PlayAll(WearAll, "wear"), "There is nothing here that can be worn!\n");
    EXPECT_EQ(PlayAll(RemoveAll, "remove"), "You remove the wool hat.\nYou remove the red hat.\n");
    EXPECT_EQ(PlayAll(RemoveAll, "remove"), "You weren't wearing anything!\n");
    EXPECT_EQ(PlayAll(DropAll, "drop"), "You drop the  scarf.\n");
    EXPECT_EQ(PlayAll(DropAll, "drop"), "You weren't carrying anything!\n");
    // Hat, lamp, scarf, box and red hat make 5; the glove counts in the box.
    EXPECT_EQ(Room(kHall).contents_count, 5);
    EXPECT_EQ(world.carried_count, 0);
    EXPECT_EQ(world.worn_count, 0);
}

}  // namespace
}  // namespace taking_test
