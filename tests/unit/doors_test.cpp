// OPEN, CLOSE, LOCK and UNLOCK: the refusals in their order, the state they
// leave, the room's own door, and ALL.
#include "taking_world.h"

namespace doors_test {
namespace {

using fixture::RunCommand;

using taking_test::kHall;
using taking_test::kStudy;

// Arrange is called by the tests themselves, once for each table row, so no row sees what the one
// before it left behind.
class Doors : public taking_test::TakingWorld {
  protected:
    // A closed wooden chest with its iron key in hand, a bone in hand and a rock on the floor.
    void Arrange() {
        Fresh();
        NounRecord& chest = Thing(200, "WOODEN", "CHEST", kHall);
        chest.closable = true;
        chest.lockable = true;
        // The key field holds the number of the one noun that fits the lock. The bone carries no
        // such number, which makes it the wrong tool in the rows below.
        chest.key = 201;
        Thing(201, "IRON", "KEY", kCarried);
        Thing(202, "", "BONE", kCarried);
        Thing(203, "", "ROCK", kHall);
        // The bag is open but not closable. Things put in it are therefore within reach, while
        // CLOSE ALL passes over the bag itself.
        Thing(204, "", "BAG", kCarried).is_open = true;
    }
};

// Each row starts from the same chest, bends it with one small change, runs one command and checks
// the text, both state flags and the abort flag. Several rows break more than one condition at
// once, so the answer shows which check comes first: a locked chest with an odd preposition is
// answered about the preposition.
TEST_F(Doors, EachVerbAnswersInItsOrderAndLeavesTheChestAsItSays) {
    struct Case {
        const char* what;
        // A plain function pointer, so the lambdas in the table can't capture anything. A row that
        // must change another thing reaches it by number through Noun.
        void (*arrange)(NounRecord& chest);
        const char *verb, *noun, *preposition, *object;
        const char* shown;
        // The two flags always describe the chest, even when the command names the rock. Rows that
        // leave out abort expect false.
        bool open_after, locked_after, abort = false;
    };
    // Leaves the chest as Arrange made it: in the hall, closed and unlocked.
    auto plain = [](NounRecord&) {};
    auto open = [](NounRecord& c) { c.is_open = true; };
    auto locked = [](NounRecord& c) { c.is_locked = true; };
    auto away = [](NounRecord& c) { c.location = kStudy; };
    const Case cases[] = {
        {"odd preposition", locked, "OPEN", "CHEST", "ON", "BONE", "I'm not sure what you mean by that.\n",
         false, true},
        {"chest away", away, "OPEN", "CHEST", "", "", "There is no wooden chest here.\n", false, false},
        {"tool away", [](NounRecord&) { Noun(202).location = kStudy; }, "OPEN", "CHEST", "WITH", "BONE",
         "There is no bone here.\n", false, false},
        {"not closable", plain, "OPEN", "ROCK", "", "",
         "There doesn't seem to be any way to open the rock.\n", false, false},
        {"already open", open, "OPEN", "CHEST", "", "", "The wooden chest is already open!\n", true, false},
        {"locked", locked, "OPEN", "CHEST", "", "", "You need to unlock it first!\n", false, true},
        {"locked plural",
         [](NounRecord& c) {
             c.is_locked = true;
             // Only the pronoun of the refusal depends on this: "unlock them" where the row above
             // says "unlock it".
             c.plural = 1;
         },
         "OPEN", "CHEST", "", "", "You need to unlock them first!\n", false, true},
        {"locked, wrong tool", locked, "OPEN", "CHEST", "WITH", "BONE",
         "You can't open the chest with the bone!\n", false, true},
        {"locked, no tool named", locked, "OPEN", "CHEST", "WITH", "",
         "You can't open the chest with the !\n", false, true},
        {"locked, no tool named, no key",
         [](NounRecord& c) {
             c.is_locked = true;
             // With no key number on the chest, a tool left unnamed must still not pass for the
             // right one. The answer has to be the same as in the row above, where the key is 201.
             c.key = 0;
         },
         "OPEN", "CHEST", "WITH", "", "You can't open the chest with the !\n", false, true},
        {"locked, key on the floor",
         [](NounRecord& c) {
             c.is_locked = true;
             // OPEN accepts the fitting key from the floor of the room and clears the lock as it
             // opens the chest. UNLOCK is stricter and refuses the same key in the same place.
             Noun(201).location = kHall;
         },
         "OPEN", "CHEST", "WITH", "KEY", "You have opened the wooden chest with the key.\n", true, false},
        {"opens", plain, "OPEN", "CHEST", "", "", "The wooden chest is now open.\n", true, false},

        {"chest away", away, "CLOSE", "CHEST", "", "", "The wooden chest is not here!\n", false, false},
        {"not closable", plain, "CLOSE", "ROCK", "", "", "The rock can't be closed!\n", false, false},
        {"not open", plain, "CLOSE", "CHEST", "", "", "The chest isn't open!\n", false, false},
        {"closes, never locks", open, "CLOSE", "CHEST", "", "", "The wooden chest is now closed.\n", false,
         false},

        {"no tool", locked, "UNLOCK", "CHEST", "", "",
         "What a strange request!  I really can't figure out what you mean by that.\n"
         "Perhaps, you need to specify a tool to unlock the chest with.\n",
         false, true, true},
        {"chest away", away, "UNLOCK", "CHEST", "WITH", "KEY", "The wooden chest is not here.\n", false,
         false},
        {"key on the floor",
         [](NounRecord& c) {
             c.is_locked = true;
             // Here the fitting key is in the room but not in hand, and the chest has to stay
             // locked.
             Noun(201).location = kHall;
         },
         "UNLOCK", "CHEST", "WITH", "KEY", "You aren't carrying the key!\n", false, true},
        {"not lockable", plain, "UNLOCK", "ROCK", "WITH", "KEY", "The rock can't be locked or unlocked!\n",
         false, false},
        {"not locked", plain, "UNLOCK", "CHEST", "WITH", "KEY", "The chest isn't locked!\n", false, false},
        {"open and locked", [](NounRecord& c) { c.is_open = c.is_locked = true; }, "UNLOCK", "CHEST", "WITH",
         "KEY", "The chest is open. Why unlock it?\n", true, true},
        {"wrong tool", locked, "UNLOCK", "CHEST", "WITH", "BONE",
         "You can't seem to unlock the chest with the bone.\n", false, true},
        {"key in a carried bag",
         [](NounRecord& c) {
             c.is_locked = true;
             // 204 is the open bag in hand. The key's location is then not kCarried, yet it has to
             // count as carried.
             Noun(201).location = 204;
         },
         "UNLOCK", "CHEST", "WITH", "KEY", "You have now unlocked the wooden chest, using the key.\n", false,
         false},

        {"no tool", plain, "LOCK", "CHEST", "", "",
         "What a strange request!  I really can't figure out what you mean by that.\n"
         "Perhaps, you need to specify a tool to lock the chest with.\n",
         false, false, true},
        {"no tool named", plain, "LOCK", "CHEST", "WITH", "", "You aren't carrying the !\n", false, false},
        {"not lockable", plain, "LOCK", "ROCK", "WITH", "KEY", "The rock can't be locked!\n", false, false},
        {"already locked", locked, "LOCK", "CHEST", "WITH", "KEY", "The chest is already locked!\n", false,
         true},
        {"open", open, "LOCK", "CHEST", "WITH", "KEY",
         "The wooden chest has to be closed before you can lock it!\n", true, false},
        {"wrong tool", plain, "LOCK", "CHEST", "WITH", "BONE",
         "You can't seem to lock the chest with the bone.\n", false, false},
        {"locks", plain, "LOCK", "CHEST", "WITH", "KEY",
         "You have now locked the wooden chest securely with the key.\n", false, true},
    };
    for (const Case& c : cases) {
        Arrange();
        // This has to follow Arrange, which builds the chest anew and would wipe out the row's
        // change.
        c.arrange(Noun(200));
        // The verb is part of the label because row names repeat: "chest away" stands under OPEN,
        // CLOSE and UNLOCK.
        std::string what = std::string(c.verb) + ": " + c.what;
        EXPECT_EQ(RunCommand(c.verb, c.noun, c.preposition, c.object), c.shown) << what;
        EXPECT_EQ(Noun(200).is_open, c.open_after) << what;
        EXPECT_EQ(Noun(200).is_locked, c.locked_after) << what;
        // Only LOCK and UNLOCK without a preposition drop the rest of the line. An empty tool
        // after WITH gets an ordinary refusal and lets the line go on.
        EXPECT_EQ(fixture::TestTurn().outcome.abort_rest_of_line, c.abort) << what;
    }
}

// With no door among the things in the room, the noun DOOR or DOORS means the room's own. Its
// locked_door flag chooses between two answers for each verb, and no verb changes the flag.
TEST_F(Doors, TheRoomsOwnDoorIsOnlyTalkedAbout) {
    struct Case {
        const char *verb, *noun, *preposition;
        const char* locked;
        const char* unlocked;
    };
    const Case cases[] = {
        {"OPEN", "DOOR", "", "You try your best, but the door won't open!\n",
         "Open what door? There isn't any closed door here!\n"},
        {"CLOSE", "DOORS", "", "The door is already closed!\n",
         "None of the doors here seem to be closable!\n"},
        {"UNLOCK", "DOOR", "", "Nice try, but you can't seem to unlock the door.\n",
         "All the doors here are already open!\n"},
        {"LOCK", "DOOR", "WITH", "The door is already locked!\n", "You can't lock these doors!\n"},
    };
    for (bool locked_door : {true, false}) {
        for (const Case& c : cases) {
            Arrange();
            // It is closable so that a wrong match would show: OPEN DOOR would then open it, and
            // the check on noun 205 below would fail.
            Thing(205, "", "DOOR", kStudy).closable = true;  // a door elsewhere is not this room's
            Room(kHall).locked_door = locked_door;
            // KEY is passed in each row, also where the preposition is empty. Having the iron key
            // in hand makes no difference to the room's door.
            EXPECT_EQ(RunCommand(c.verb, c.noun, c.preposition, "KEY"), locked_door ? c.locked : c.unlocked)
                << c.verb;
            EXPECT_FALSE(fixture::TestTurn().outcome.abort_rest_of_line) << c.verb;
            EXPECT_EQ(Room(kHall).locked_door, locked_door);
            EXPECT_FALSE(Noun(205).is_open);
        }
    }
    // A door the author made a thing, lying in the room, is opened like any thing.
    Arrange();
    // The flag is set so that the two doors would answer differently. If the room's own door still
    // took the command, OPEN would reply that the door won't open.
    Room(kHall).locked_door = true;
    Thing(205, "", "DOOR", kHall).closable = true;
    // The two spaces stand around the empty adjective.
    EXPECT_EQ(RunCommand("OPEN", "DOOR"), "The  door is now open.\n");
    EXPECT_EQ(RunCommand("CLOSE", "DOOR"), "The  door is now closed.\n");
}

// The commands build on each other here: each ALL starts from the state the last one left, until
// the closing loop arranges the world afresh.
TEST_F(Doors, AllTriesEverySuitableThingWithinReachInNounOrder) {
    Arrange();
    NounRecord& box = Thing(205, "", "BOX", kHall);
    box.closable = box.is_open = true;
    NounRecord& far = Thing(206, "", "BOX", kStudy);  // out of reach
    far.closable = far.is_open = true;
    NounRecord& tin = Thing(207, "", "TIN", 204);  // in the open bag in hand
    tin.closable = tin.is_open = true;
    // The closed chest is suitable because it is closable, so it is tried and gets its refusal.
    // The rock, bone, key and bag are not closable and produce no line. The order 200, 205, 207 is
    // that of the noun numbers, not of the places.
    EXPECT_EQ(RunCommand("CLOSE", "ALL"),
              "The chest isn't open!\n"
              "The  box is now closed.\n"
              "The  tin is now closed.\n");
    EXPECT_TRUE(far.is_open);

    // Things sharing a name are each handled once.
    far.location = kHall;
    // The first box was closed by the command above, so both boxes now start closed and each has
    // to be opened.
    far.is_open = false;
    EXPECT_EQ(RunCommand("OPEN", "ALL"),
              "The wooden chest is now open.\n"
              "The  box is now open.\n"
              "The  box is now open.\n"
              "The  tin is now open.\n");
    // The two box lines read the same, so only the records can show that both were opened, rather
    // than one box handled twice.
    EXPECT_TRUE(box.is_open && far.is_open);

    EXPECT_EQ(RunCommand("CLOSE", "ALL", "", ""),
              "The wooden chest is now closed.\n"
              "The  box is now closed.\n"
              "The  box is now closed.\n"
              "The  tin is now closed.\n");
    // The chest is the only lockable thing, so the boxes and the tin are passed over without a
    // word. It had to be closed first, since LOCK refuses an open chest.
    EXPECT_EQ(RunCommand("LOCK", "ALL", "WITH", "KEY"),
              "You have now locked the wooden chest securely with the key.\n");
    EXPECT_EQ(RunCommand("UNLOCK", "ALL", "WITH", "KEY"),
              "You have now unlocked the wooden chest, using the key.\n");

    struct Nothing {
        const char* verb;
        const char* shown;
    };
    const Nothing nothing[] = {{"OPEN", "There's nothing here to open!\n"},
                               {"CLOSE", "There's nothing here to close!\n"},
                               {"LOCK", "There's nothing here to lock!\n"},
                               {"UNLOCK", "There's nothing here to unlock!\n"}};
    for (const Nothing& c : nothing) {
        Arrange();
        // The chest is the only closable or lockable thing Arrange makes. With it in the study,
        // ALL finds no candidate, although the rock and the carried things are still within reach.
        Noun(200).location = kStudy;
        EXPECT_EQ(RunCommand(c.verb, "ALL", "WITH", "KEY"), c.shown) << c.verb;
    }
}

}  // namespace
}  // namespace doors_test
