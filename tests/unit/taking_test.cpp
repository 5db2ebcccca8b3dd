// GET of one thing and of everything: refusals in their order, load limits,
// doors, creatures, winning things and placed things.
#include "taking_world.h"

namespace taking_test {
namespace {

using Taking = TakingWorld;

// Several rows break two rules at once to prove which is checked first. A held lamp weighing 500
// is still "already have", an absent and immovable one is simply not here, an immovable one of
// weight 500 is impossible rather than heavy, and one with weight 101 and size 500 is too heavy
// before it is too bulky.
TEST_F(Taking, RefusalsComeInTheirOrder) {
    struct Case {
        const char* what;
        void (*arrange)(NounRecord& lamp);
        const char* shown;
    } cases[] = {
        {"already held",
         [](NounRecord& n) {
             n.location = kCarried;
             n.weight = 500;
         },
         "You already have the brass lamp!\n"},
        {"elsewhere",
         [](NounRecord& n) {
             n.location = kStudy;
             n.movable = false;
         },
         "\nSorry, but there is no lamp here to get.\n"},
        {"plural elsewhere",
         [](NounRecord& n) {
             n.location = kStudy;
             n.plural = 1;
         },
         "\nSorry, but there are no lamp here to get.\n"},
        {"in a closed box", [](NounRecord& n) { n.location = 201; },
         "\nSorry, but there is no lamp here to get.\n"},
        {"immovable and heavy",
         [](NounRecord& n) {
             n.movable = false;
             n.weight = 500;
         },
         "Sorry, but it is impossible to get the lamp.\n"},
        {"too heavy",
         [](NounRecord& n) {
             n.weight = 101;
             n.size = 500;
         },
         "Too heavy! You aren't strong enough to carry the lamp.\n"},
        {"too bulky", [](NounRecord& n) { n.size = 101; }, "The lamp is far too bulky to carry.\n"},
        {"plural too bulky",
         [](NounRecord& n) {
             n.size = 101;
             n.plural = 1;
         },
         "The lamp are far too bulky to carry.\n"},
        {"load too heavy", [](NounRecord& n) { n.weight = 41; },
         "You aren't strong enough to carry your current load \nplus the lamp.\n"},
        {"load too bulky", [](NounRecord& n) { n.size = 91; },
         "Your load would be too bulky to manage if you took the lamp.\n"},
        {"load exactly full",
         [](NounRecord& n) {
             n.weight = 40;
             n.size = 90;
         },
         "You are now carrying the brass lamp.\n"},
    };
    for (const Case& c : cases) {
        // The cases alter weight, size, place and plural of the same lamp, so each one needs a new
        // world.
        Fresh();
        Thing(200, "BRASS", "LAMP", kHall);
        Thing(201, "", "BOX", kHall).is_open = false;
        Thing(202, "", "SACK", kCarried, 50).size = 5;
        // The last argument is the weight. Together with the stone inside it, the sack brings the
        // load to 60 in weight and 10 in size. The limit for both is 100, so a lamp of weight 40
        // and size 90 just fits, while 41 or 91 is refused.
        Thing(203, "", "STONE", 202, 10).size = 5;  // inside the carried sack: 60 and 10 in all
        // The lamp is changed only after the hall is furnished, so a case can move it into box
        // 201, which is closed by then.
        c.arrange(Noun(200));
        EXPECT_EQ(Play(TakeThing, "get", "LAMP"), c.shown) << c.what;
    }
}

TEST_F(Taking, TakingMovesTheThingAndKeepsTheCounts) {
    Thing(200, "", "LAMP", kHall);
    NounRecord& bag = Thing(201, "", "BAG", kCarried);
    bag.is_open = true;
    // The coin can be taken straight out of the bag because the bag is open; the closed box in the
    // test above hides its lamp.
    Thing(202, "GOLD", "COIN", 201);  // in the open bag the player carries
    // The lamp has no adjective, and the empty one still leaves its blank, hence the two spaces.
    EXPECT_EQ(Play(TakeThing, "take", "LAMP"), "You are now carrying the  lamp.\n");
    EXPECT_EQ(Play(TakeThing, "take", "COIN"), "You are now carrying the gold coin.\n");
    EXPECT_EQ(Noun(200).location, kCarried);
    EXPECT_EQ(Noun(202).location, kCarried);
    // Bag, lamp and coin: the coin counts as carried only once it is out of the bag. Taking must
    // lower the count of whatever held the thing, room or container, as the next two lines check.
    EXPECT_EQ(world.carried_count, 3);
    EXPECT_EQ(Room(kHall).contents_count, 0);
    EXPECT_EQ(Noun(201).contents_count, 0);
    EXPECT_EQ(Play(TakeThing, "take", "LAMP"), "You already have the  lamp!\n");
}

TEST_F(Taking, WordsThatNameNoThingAreNotHere) {
    // Such words pass the presence check of the dispatcher and arrive here as nothing.
    for (const char* word : {"42", "GAME", "EXITS"}) {
        std::string expected = "\nSorry, but there is no " + LowerCased(word) + " here to get.\n";
        EXPECT_EQ(Play(TakeThing, "get", word), expected);
        // WEAR refuses in the same way but ends with one more newline than GET.
        EXPECT_EQ(Play(WearThing, "wear", word),
                  "\nSorry, but there is no " + LowerCased(word) + " here to wear.\n\n");
    }
    // A refusal for a word with no noun behind it must not touch the counts.
    EXPECT_EQ(world.carried_count, 0);
    EXPECT_EQ(world.worn_count, 0);
}

TEST_F(Taking, TheDoorIsTheRoomsOwnEvenWhereAThingIsCalledDoor) {
    Thing(200, "", "DOOR", kHall);
    // The room answers for DOOR before any thing is looked up. locked_door only changes the
    // wording, from doorway to door, and the thing stays in the hall both times.
    EXPECT_EQ(Play(TakeThing, "get", "DOOR"), "The doorway won't budge.\n");
    Room(kHall).locked_door = true;
    EXPECT_EQ(Play(TakeThing, "get", "DOOR"), "The door won't budge.\n");
    EXPECT_EQ(Noun(200).location, kHall);
}

TEST_F(Taking, CreaturesWillNotBeTaken) {
    struct Case {
        bool hostile;
        uint8_t gender;
        const char* shown;
    } cases[] = {
        {true, 2,
         "As you reach out to take the troll, he scowls\nat you. He doesn't seem to want to cooperate.\n"},
        {true, 0,
         "As you reach out to take the troll, it snarls\nat you. It doesn't seem to want to cooperate.\n"},
        {false, 1,
         "As you reach for her, the troll seems happy to be touched\n"
         "but as soon as she realizes that you want to take \nher, she slips from your grasp.\n"},
    };
    // Hostility selects the text and gender the pronoun: 0 gives "it", 1 "she" and 2 "he". WEAR
    // must give the same answer as GET, and neither may move the creature.
    for (const Case& c : cases) {
        Fresh();
        CreatureRecord& troll = Creature(300);
        fixture::Named(300, "TROLL");
        troll.location = kHall;
        troll.hostile = c.hostile;
        troll.gender = c.gender;
        EXPECT_EQ(Play(TakeThing, "get", "TROLL"), c.shown);
        EXPECT_EQ(Play(WearThing, "wear", "TROLL"), c.shown);
        EXPECT_EQ(troll.location, kHall);
    }
}

TEST_F(Taking, AWinningThingWinsTheRoomAndTakingFreesWhatWasPlacedOnIt) {
    NounRecord& crown = Thing(200, "", "CROWN", kHall);
    // Taking such a thing marks the room the player is in as winning. The flag is checked on the
    // room, not on the crown.
    crown.wins_game_when_taken = true;
    crown.position = "under the table";
    NounRecord& table = Thing(201, "", "TABLE", kHall);
    table.has_positioned = true;
    Thing(202, "", "BOOK", kHall).position = "on the table";
    Noun(202).position_ref = 201;
    Thing(203, "", "PEN", kHall).position = "on the desk";
    // The pen is the counterexample: its position_ref is 209, so taking the table, 201, must leave
    // it alone.
    Noun(203).position_ref = 209;

    EXPECT_EQ(Play(TakeThing, "get", "CROWN"), "You are now carrying the  crown.\n");
    EXPECT_TRUE(Room(kHall).wins_game);
    // The crown's own position is cleared too, since a carried thing is no longer under anything.
    EXPECT_EQ(crown.position, "none");

    Play(TakeThing, "get", "TABLE");
    // The book loses its position and its reference but stays in the hall; only the table is
    // picked up.
    EXPECT_EQ(Noun(202).position, "none");
    EXPECT_EQ(Noun(202).position_ref, 0);
    EXPECT_EQ(Noun(202).location, kHall);
    EXPECT_FALSE(table.has_positioned);
    EXPECT_EQ(Noun(203).position, "on the desk");
    EXPECT_EQ(Noun(203).position_ref, 209);
}

TEST_F(Taking, GetAllTakesWhatLiesInTheRoomInNounOrder) {
    Thing(200, "BRASS", "LAMP", kHall, 30);
    Thing(201, "", "STATUE", kHall, 500).movable = false;  // skipped silently
    Thing(202, "", "ANVIL", kHall, 101);
    NounRecord& box = Thing(203, "", "BOX", kHall, 1);
    box.is_open = true;
    Thing(204, "", "COIN", 203);  // inside the box: skipped
    Thing(205, "RUSTY", "LAMP", kHall, 60);
    Thing(206, "", "ROCK", kHall, 10);  // the load is full by now
    Thing(207, "", "KEY", kCarried);    // already held: skipped
    // The rock is refused on the total load, not on its own weight: lamp 30, box 1 and rusty lamp
    // 60 make 91, and its 10 would pass the limit of 100. The anvil at 101 is refused on its own
    // weight, and the round goes on after it.
    EXPECT_EQ(PlayAll(TakeAll, "get"),
              "You are now carrying the brass lamp.\n"
              "Too heavy! You aren't strong enough to carry the anvil.\n"
              "You are now carrying the  box.\n"
              "You are now carrying the rusty lamp.\n"
              "You aren't strong enough to carry your current load \nplus the rock.\n");
    // Key, brass lamp, box and rusty lamp. The coin goes along inside the box but keeps 203 as its
    // location and is not counted.
    EXPECT_EQ(world.carried_count, 4);
    EXPECT_EQ(Noun(204).location, 203);
    // The parsed noun is left naming the last thing handled.
    EXPECT_EQ(parser.command.noun_number, 206);
    EXPECT_EQ(parser.command.noun_word, "ROCK");
    // The rock has no adjective, so nothing of the rusty lamp handled before it may remain here.
    EXPECT_EQ(parser.command.preferred_adjective, "");
}

TEST_F(Taking, GetAllInAnEmptyRoom) {
    Thing(200, "", "LAMP", kCarried);
    // Neither a thing already held nor an immovable one is a candidate, so the room counts as
    // empty and gets one general answer.
    Thing(201, "", "STATUE", kHall).movable = false;
    EXPECT_EQ(PlayAll(TakeAll, "get"), "There is nothing here that can be taken!\n");
}

}  // namespace
}  // namespace taking_test
