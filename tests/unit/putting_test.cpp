// PUT: into containers and beside things, the refusals in their order, the
// counts kept, and the place remembered until something is picked up.
#include "taking_world.h"

namespace putting_test {
namespace {

using fixture::RunCommand;

using taking_test::kHall;
using taking_test::kStudy;

// Runs PUT commands in a small hall and compares both the words shown and the records left behind.
// Put passes the verb, noun, preposition and object as separate words, and the tests then read the
// noun, room and world records that the command may have changed. Arrange has to run before the
// first Put of a test, and changes to single records come after it, because it sets the whole
// scene again.
class Putting : public taking_test::TakingWorld {
  protected:
    // A coin, an open box holding a cup, a mat, a table and a statue in the hall;
    // a bag in hand, a hat worn, a troll standing by.
    void Arrange() {
        Fresh();
        Thing(200, "", "COIN", kHall).size = 5;
        NounRecord& box = Thing(201, "", "BOX", kHall);
        // The box starts open, so that IN BOX is judged on size and nesting; the closed row shuts
        // it itself.
        box.closable = box.is_open = true;
        box.size = 10;
        Thing(202, "", "MAT", kHall);
        Thing(203, "", "TABLE", kHall).movable = false;
        // At 50 against the box's 10, size alone would let the box into the bag, which the nesting
        // row relies on.
        Thing(204, "", "BAG", kCarried).size = 50;
        Thing(205, "", "HAT", kWorn);
        // A location may be a noun number: 201 puts the cup inside the box.
        Thing(206, "", "CUP", 201);
        Thing(207, "", "STATUE", kHall).movable = false;
        Thing(208, "", "CHEST", kStudy);
        fixture::Being(300, "TROLL", kHall);
    }
    std::string Put(const char* noun, const char* preposition = "", const char* object = "") {
        return RunCommand("PUT", noun, preposition, object);
    }
};

TEST_F(Putting, RefusalsComeInTheirOrderAndMoveNothing) {
    struct Case {
        const char* what;
        // A plain function pointer, so the lambdas may capture nothing and reach the records
        // through Noun().
        void (*arrange)();
        const char *noun, *preposition, *object;
        const char* shown;
        // Rows that leave this out expect false; the two preposition rows expect the rest of the
        // line to be dropped.
        bool abort = false;
    };
    auto none = [] {};
    const char* kDontUnderstand =
        "Sorry, I don't understand what you mean.\nYou need to \"put\" the \"coin\" some place.\n";
    const Case cases[] = {
        {"all", none, "ALL", "IN", "BOX", "Not everything at once - one at a time!\n"},
        {"into all", none, "COIN", "IN", "ALL", "Not everything at once - one at a time!\n"},
        {"thing away", [] { Noun(200).location = kStudy; }, "COIN", "IN", "BOX",
         "Sorry, but there is no coin here.\n"},
        {"immovable", none, "STATUE", "IN", "BOX", "Sorry, but it is impossible to move the statue.\n"},
        {"no preposition", none, "COIN", "", "", kDontUnderstand, true},
        {"odd preposition", none, "COIN", "OVER", "BOX", kDontUnderstand, true},

        {"into itself", none, "BOX", "IN", "BOX", "Sorry, but it is impossible to put the box in itself!\n"},
        {"container away", none, "COIN", "IN", "CHEST", "Sorry, but there is no chest here.\n"},
        {"into a creature", none, "COIN", "INSIDE", "TROLL", "Sorry, but the troll won't let you.\n"},
        {"a creature", none, "TROLL", "IN", "BOX", "Sorry, but the troll won't let you.\n"},
        {"closed", [] { Noun(201).is_open = false; }, "COIN", "IN", "BOX", "The box isn't open!\n"},
        {"no container", none, "COIN", "IN", "TABLE", "It is impossible to put the coin in the table\n"},
        {"same size", [] { Noun(200).size = 10; }, "COIN", "INTO", "BOX",
         "The coin won't fit into the box!\n"},
        {"box into a bag inside it",
         [] {
             // The bag lies in the box and is open, and 10 would go into 50, so the refusal must
             // come from the loop: the box would end up inside itself.
             Noun(204).location = 201;
             Noun(204).is_open = true;
         },
         "BOX", "IN", "BAG", "The box won't fit in the bag!\n"},

        {"under itself", none, "COIN", "UNDER", "COIN",
         "Sorry, but it is impossible to put the coin under itself!\n"},
        {"on a thing in hand", none, "COIN", "ON", "BAG", "You are carrying the bag.\n"},
        {"behind a thing worn", none, "COIN", "BEHIND", "HAT", "You are wearing the hat.\n"},
        {"near a thing away", none, "COIN", "NEAR", "CHEST", "There is no chest here!\n"},
        {"by a creature", none, "COIN", "BY", "TROLL", "Sorry, but the troll won't let you.\n"},
        {"a creature on", none, "TROLL", "ON", "MAT", "Sorry, but the troll won't let you.\n"},
        {"beside a thing in a full box", [] { Noun(200).size = 9; }, "COIN", "BESIDE", "CUP",
         "The coin won't fit in the box beside the cup.\n"},
        {"a bag under a cup in a box in it",
         [] {
             // The cup is in the box and the box in the bag, so going under the cup would put the
             // bag inside itself. Size 1 against the box's 10 keeps size from being the reason.
             Noun(204).location = kHall;
             Noun(204).is_open = true;
             Noun(204).size = 1;
             Noun(201).location = 204;
         },
         "BAG", "UNDER", "CUP", "The bag won't fit in the box under the cup.\n"},
    };
    for (const Case& c : cases) {
        Arrange();
        c.arrange();
        // Looked up after the row's own changes and before PUT runs, so the place compared
        // afterwards is the one the command started from. TROLL gives a creature number, which has
        // its own records.
        ObjectNumber thing = ResolveNoun(c.noun, parser.command);
        ObjectNumber was = IsNoun(thing) ? Noun(thing).location : Creature(thing).location;
        EXPECT_EQ(Put(c.noun, c.preposition, c.object), c.shown) << c.what;
        EXPECT_EQ(IsNoun(thing) ? Noun(thing).location : Creature(thing).location, was) << c.what;
        EXPECT_EQ(fixture::TestTurn().outcome.abort_rest_of_line, c.abort) << c.what;
    }
}

TEST_F(Putting, IntoAContainerKeepsTheCountsAndLeavesThePlaceAlone) {
    Arrange();
    // One below the box's size of 10; a coin of 10 is refused above, so a thing must be smaller
    // than its container. The cup already inside does not lower this limit, while the row beside
    // the cup refuses the same 9.
    Noun(200).size = 9;
    Noun(200).position = "under the mat";
    EXPECT_EQ(Put("COIN", "IN", "BOX"), "You have put the coin in the box.\n");
    EXPECT_EQ(Noun(200).location, 201);
    EXPECT_EQ(Noun(200).position, "under the mat");
    EXPECT_EQ(Noun(201).contents_count, 2);
    // The hall starts with five nouns, the coin, box, mat, table and statue, and loses the coin;
    // the troll is not counted.
    EXPECT_EQ(Room(kHall).contents_count, 4);

    // The container may be held, and what goes in may come from the floor.
    Noun(204).is_open = true;
    EXPECT_EQ(Put("MAT", "IN", "BAG"), "You have put the mat in the bag.\n");
    EXPECT_EQ(Noun(202).location, 204);
    EXPECT_EQ(Room(kHall).contents_count, 3);
}

TEST_F(Putting, BesideAThingTheThingLiesInItsRoomUntilEitherIsTaken) {
    Arrange();
    // Makes two things in hand with the bag; the worn hat is not part of carried_count.
    Thing(209, "", "KEY", kCarried);
    EXPECT_EQ(Put("KEY", "UNDER", "MAT"), "The key is now under the mat.\n");
    EXPECT_EQ(Noun(209).location, kHall);
    EXPECT_EQ(Noun(209).position, "under the mat");
    // The text is what a player reads, while this number ties the key to the mat, so that taking
    // the mat can clear both.
    EXPECT_EQ(Noun(209).position_ref, 202);
    EXPECT_TRUE(Noun(202).has_positioned);
    EXPECT_EQ(world.carried_count, 1);  // the bag is left
    EXPECT_EQ(Room(kHall).contents_count, 6);

    // TakeThing is called directly here, so the typed verb has to be set by hand.
    parser.command.typed_verb = "get";
    TakeThing(fixture::TestTurn(), Word("MAT"));
    TakeMemoryOutput();
    EXPECT_EQ(Noun(209).position, "none");
    EXPECT_EQ(Noun(209).position_ref, 0);
    EXPECT_EQ(Noun(209).location, kHall);

    // The place is cut to a word's length.
    fixture::Named(202, "GRANDFATHERCLOCK");
    // The mat was taken above, and PUT refuses a place beside a thing in hand. This direct write
    // leaves the counts as they were, so no room count is checked after it.
    Noun(202).location = kHall;
    EXPECT_EQ(Put("KEY", "BEHIND", "GRANDFATHERCLOCK"), "The key is now behind the grandfatherclock.\n");
    // The message shows the full name, but the stored text ends after 22 characters.
    EXPECT_EQ(Noun(209).position, "behind the grandfather");

    // Beside a thing in an open box, it goes into the box and no place is kept.
    Noun(209).plural = 1;
    // The plural flag turns "is" into "are" although the name stays KEY.
    EXPECT_EQ(Put("KEY", "WITH", "CUP"), "The key are now in the box with the cup.\n");
    EXPECT_EQ(Noun(209).location, 201);
    EXPECT_EQ(Noun(209).position, "behind the grandfather");
    EXPECT_EQ(Noun(201).contents_count, 2);
}

}  // namespace
}  // namespace putting_test
