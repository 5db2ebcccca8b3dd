// TURN, PUSH, PULL, PLAY and the change-locations verb: refusals, flags and
// texts, creatures patted or snapping, light switched by TURN, the special
// passage, and the magic word.
#include "creature_world.h"

namespace {

using namespace creature_world;
using Manipulation = CreatureWorld;
using Handler = void (*)(Turn&, const Word&, const Word&, const Word&);

// Runs verb handlers from tables of rows: a row sets up a small world, lets Command run one
// handler on a set of words, and compares the whole text shown with the text in the row. The first
// test looks at the answer alone, while the two passage tests also check where the player ends up.
// The steps have a fixed order: Fresh(), then the objects, then what the row changes, and Command
// last. The numbers here are object slots that the tests fill themselves, so a row can refer to a
// thing before it is placed.
constexpr int kWheel = 200, kRopes = 201, kLamp = 202, kBall = 203;

const Handler kTurnIt = TurnThing, kPushIt = PushThing, kPullIt = PullThing;
// PLAY and the change-locations verb take only the turn and the noun, so captureless lambdas adapt
// them to the common Handler type. The other two words are dropped here, so the rows that fall
// back to the object pass only if the verb finds it by some way other than its arguments.
const Handler kPlayIt = [](Turn& turn, const Word& noun, const Word&, const Word&) {
    PlayWithThing(turn, noun);
};
const Handler kMoveIt = [](Turn& turn, const Word& noun, const Word&, const Word&) {
    ChangeLocationsVerb(turn, noun);
};

struct Case {
    const char* what;
    Handler handler;
    // The verb is the command's own name and typed is the player's word for it. They differ where
    // the answer echoes the player: PUSH typed as "pat" gives "as you pat it gently".
    const char* verb;
    const char* typed;
    const char* noun;
    const char* preposition;
    const char* object;
    // Runs after the common objects are placed, so it can move them or change their flags.
    void (*arrange)();
    const char* shown;
};

// Lets the loop call arrange without a test for null.
void Nothing() {}

TEST_F(Manipulation, EachVerbAnswersByItsFlagAndText) {
    // The text is compared exactly, line ends included. The lamp rows show that a bare TURN means
    // off: a lit lamp goes out, and an unlit one is "not even on".
    const Case cases[] = {
        {"all", kTurnIt, "TURN", "turn", "ALL", "", "", Nothing, "Not everything at once - one at a time!\n"},
        {"all as object", kPushIt, "PUSH", "push", "WHEEL", "WITH", "ALL", Nothing,
         "Not everything at once - one at a time!\n"},
        {"unknown", kPullIt, "PULL", "pull", "GHOST", "", "", Nothing, "I see no ghost here.\n"},
        {"elsewhere", kTurnIt, "TURN", "turn", "WHEEL", "", "", [] { Noun(kWheel).location = kCellar; },
         "I see no wheel here.\n"},
        {"turn creature", kTurnIt, "TURN", "turn", "TROLL", "", "", Nothing,
         "I don't know how to turn the troll\n"},
        {"pull creature", kPullIt, "PULL", "pull", "TROLL", "", "", Nothing,
         "Pulling the troll doesn't seem possible.\n"},
        {"play creature", kPlayIt, "PLAY", "play", "TROLL", "", "", Nothing,
         "Playing with the troll doesn't make much sense!\n"},
        {"move creature", kMoveIt, "CHANGE_LOCATIONS", "shake", "TROLL", "", "", Nothing,
         "To \"shake\" the troll doesn't make much sense!\n"},
        {"push hostile it", kPushIt, "PUSH", "push", "TROLL", "", "", Nothing,
         "The troll growls and snaps at your hand as you reach toward it.\n"},
        {"push friendly it", kPushIt, "PUSH", "pat", "DOG", "", "", Nothing,
         "The dog makes a pleasant sound as you pat it gently on the head.\n"},
        {"push hostile she", kPushIt, "PUSH", "push", "WITCH", "", "", Nothing,
         "The witch scowls and pushes your hand away as you reach toward her.\n"},
        {"push friendly, odd gender", kPushIt, "PUSH", "push", "WITCH", "", "",
         [] {
             Creature(kWitch).hostile = false;
             // No ordinary gender: the witch, who is "her" in the row before, becomes "him", so an
             // unknown value must still give a pronoun.
             Creature(kWitch).gender = 7;
         },
         "The witch smiles as your hand touches him.\n"},
        {"turnable", kTurnIt, "TURN", "turn", "WHEEL", "", "", [] { Noun(kWheel).turnable = true; },
         "Turning the wheel doesn't seem to accomplish anything.\n"},
        {"turnable with text", kTurnIt, "TURN", "turn", "WHEEL", "", "",
         [] {
             Noun(kWheel).turnable = true;
             // First line and line count of the text. A text replaces the stock answer and is
             // followed by an empty line, hence the two line ends expected.
             NounTextsOf(kWheel).turn_descr = {1, 1};
         },
         "The wheel creaks round.\n\n"},
        {"text without flag", kTurnIt, "TURN", "turn", "WHEEL", "", "",
         [] {
             // The flag is left unset: it is checked before the text, so the refusal appears and
             // the text does not.
             NounTextsOf(kWheel).turn_descr = {1, 1};
         },
         "You can't seem to turn the wheel.\n"},
        {"pushable", kPushIt, "PUSH", "push", "WHEEL", "", "", [] { Noun(kWheel).pushable = true; },
         "The wheel cleverly ignores your touch.\n"},
        {"not pushable", kPushIt, "PUSH", "push", "WHEEL", "", "", Nothing,
         "The wheel cleverly resists your touch.\n"},
        {"pullable plural", kPullIt, "PULL", "pull", "ROPES", "", "",
         [] {
             Noun(kRopes).pullable = true;
             // The pronoun follows this field and not the name: ROPES gives "them" here, but "it"
             // in the next row, where plural is not set.
             Noun(kRopes).plural = 1;
         },
         "Pulling the ropes doesn't seem to affect them any.\n"},
        {"pull text with a line count of 0", kPullIt, "PULL", "pull", "ROPES", "", "",
         [] {
             Noun(kRopes).pullable = true;
             // A count of 0 means no text, even with a first line given, so the stock answer
             // appears.
             NounTextsOf(kRopes).pull_descr = {1, 0};
         },
         "Pulling the ropes doesn't seem to affect it any.\n"},
        {"not pullable", kPullIt, "PULL", "pull", "WHEEL", "", "", Nothing,
         "Pulling on the wheel doesn't seem to work.\n"},
        {"playable", kPlayIt, "PLAY", "play", "BALL", "", "", [] { Noun(kBall).playable = true; },
         "You play with the ball for a while. Nothing significant happens.\n"},
        {"not playable", kPlayIt, "PLAY", "play", "BALL", "", "", Nothing,
         "You play with the ball for a while. Nothing significant happens.\n"},
        {"play falls back to the object", kPlayIt, "PLAY", "play", "XYZZY", "WITH", "BALL", Nothing,
         "You play with the ball for a while. Nothing significant happens.\n"},
        {"play with nothing to fall back on", kPlayIt, "PLAY", "play", "XYZZY", "", "", Nothing,
         "I see no xyzzy here.\n"},
        {"move a thing", kMoveIt, "CHANGE_LOCATIONS", "shake", "WHEEL", "", "", Nothing,
         "You shake the wheel for a while. Nothing significant happens.\n"},
        {"move falls back to the object", kMoveIt, "CHANGE_LOCATIONS", "shake", "XYZZY", "", "BALL", Nothing,
         "You shake the ball for a while. Nothing significant happens.\n"},
        {"turn a light on", kTurnIt, "TURN", "turn", "LAMP", "ON", "", Nothing, "The lamp is now on!\n"},
        {"turn a light off", kTurnIt, "TURN", "turn", "LAMP", "OFF", "", [] { Noun(kLamp).is_on = true; },
         "The lamp is now off!\n"},
        {"turn a light", kTurnIt, "TURN", "turn", "LAMP", "", "", [] { Noun(kLamp).is_on = true; },
         "The lamp is now off!\n"},
        {"turn an unlit light off", kTurnIt, "TURN", "turn", "LAMP", "", "", Nothing,
         "The lamp is not even on!\n"},
    };
    for (const Case& c : cases) {
        // A new world for each row keeps changes such as the witch's gender of 7 out of the rows
        // that follow.
        Fresh();
        Item(kWheel, "WHEEL", kHall);
        Item(kRopes, "ROPES", kHall);
        // The lamp is carried and starts unlit; the rows that need it lit set is_on themselves.
        Item(kLamp, "LAMP", kCarried).light_source = true;
        Item(kBall, "BALL", kHall);
        c.arrange();
        EXPECT_EQ(Command(c.verb, c.typed, c.noun, c.preposition, c.object, c.handler), c.shown) << c.what;
    }
}

// The wheel opens the passage when carried, in the room or in the box there, but not when worn,
// though a worn wheel can still be turned. TURN and PUSH check their flag first, so a refusal
// leaves the passage shut; the change-locations verb asks for no flag.
TEST_F(Manipulation, TheTriggerOpensThePassageOnlyWhenHeldOrAtHand) {
    struct PassageCase {
        const char* what;
        Handler handler;
        const char* verb;
        // A room, kCarried, kWorn, or 205 for inside the box.
        int wheel_at;
        bool turnable;
        // The passage needs both: the trigger must be the thing handled and the exit a real room.
        // An exit of 0 is no passage and 150 is no room, and both leave the wheel's ordinary text.
        ObjectNumber trigger, exit;
        const char* shown;
        int room_after;
    } cases[] = {
        {"held", kTurnIt, "TURN", kCarried, true, kWheel, kGarden, "A hidden door swings open!\n", kGarden},
        {"at hand", kTurnIt, "TURN", kHall, true, kWheel, kGarden, "A hidden door swings open!\n", kGarden},
        {"in an open box at hand", kTurnIt, "TURN", 205, true, kWheel, kGarden,
         "A hidden door swings open!\n", kGarden},
        {"worn", kTurnIt, "TURN", kWorn, true, kWheel, kGarden, "The wheel creaks round.\n\n", kHall},
        {"without its flag", kTurnIt, "TURN", kHall, false, kWheel, kGarden,
         "You can't seem to turn the wheel.\n", kHall},
        {"another trigger", kTurnIt, "TURN", kHall, true, kBall, kGarden, "The wheel creaks round.\n\n",
         kHall},
        {"no passage", kTurnIt, "TURN", kHall, true, kWheel, 0, "The wheel creaks round.\n\n", kHall},
        {"a passage to no room", kTurnIt, "TURN", kHall, true, kWheel, 150, "The wheel creaks round.\n\n",
         kHall},
        {"moved, which needs no flag", kMoveIt, "CHANGE_LOCATIONS", kHall, false, kWheel, kGarden,
         "A hidden door swings open!\n", kGarden},
        {"pushed without its flag", kPushIt, "PUSH", kHall, true, kWheel, kGarden,
         "The wheel cleverly resists your touch.\n", kHall},
    };
    for (const PassageCase& c : cases) {
        Fresh();
        Thing(205, "BOX", "", kHall, true);
        Item(kWheel, "WHEEL", c.wheel_at);
        Item(kBall, "BALL", kHall);
        Noun(kWheel).turnable = c.turnable;
        NounTextsOf(kWheel).turn_descr = {1, 1};
        // The passage text belongs to the room led to, not to the hall. It is shown in place of
        // the wheel's own text, so the two differ to tell which path was taken.
        RoomTextsOf(kGarden).special = {2, 1};
        Room(kHall).special_trigger = c.trigger;
        Room(kHall).special_exit = c.exit;
        // Set beforehand so that the last check can see the passage clear it, which makes the
        // garden be described in full on arrival.
        Room(kGarden).visited = true;
        Creature(kDog).follows_player = true;
        EXPECT_EQ(Command(c.verb, "turn", "WHEEL", "", "", c.handler), c.shown) << c.what;
        EXPECT_EQ(world.current_room, c.room_after) << c.what;
        EXPECT_EQ(Creature(kDog).location, c.room_after) << c.what << ": the dog follows through the passage";
        // True is expected when the player stayed in the hall, false when the passage was used.
        EXPECT_EQ(Room(kGarden).visited, c.room_after != kGarden) << c.what;
    }
}

// The word works only with a trigger of 0 and an exit to a real room. With the wheel as trigger it
// is refused, so the word cannot bypass the thing that should be handled.
TEST_F(Manipulation, AMagicWordOpensOnlyAPassageWithoutTrigger) {
    struct MagicCase {
        ObjectNumber trigger, exit;
        const char* shown;
        int room_after;
    } cases[] = {
        {0, kGarden, "A hidden door swings open!\n", kGarden},
        {kWheel, kGarden, "\"XYZZY\" is a great word, but it doesn't seems to have any effect here.\n",
         kHall},
        {0, 0, "\"XYZZY\" is a great word, but it doesn't seems to have any effect here.\n", kHall},
        {0, 150, "\"XYZZY\" is a great word, but it doesn't seems to have any effect here.\n", kHall},
    };
    for (const MagicCase& c : cases) {
        Fresh();
        RoomTextsOf(kGarden).special = {2, 1};
        Room(kHall).special_trigger = c.trigger;
        Room(kHall).special_exit = c.exit;
        // SayMagicWord needs no words, only the turn, so this lambda ignores the three it is
        // given.
        auto say = [](const Word&, const Word&, const Word&) { SayMagicWord(fixture::TestTurn()); };
        EXPECT_EQ(Command("MAGIC_WORD", "xyzzy", "", "", "", say), c.shown) << c.trigger << " " << c.exit;
        EXPECT_EQ(world.current_room, c.room_after) << c.trigger << " " << c.exit;
        // The word was given in lower case; the command must hold it in capitals, as the refusal
        // quotes it.
        EXPECT_EQ(parser.command.typed_verb, "XYZZY");
    }
}

}  // namespace
