// EAT, DRINK, READ, EXAMINE, LIGHT and EXTINGUISH: what each answers, what is
// used up, poison, the texts shown, and the light switched.
#include "describe_fixture.h"

namespace senses_test {
namespace {

using fixture::RunCommand;

// The two rooms the tests use: the player stands in kHall, and a thing or creature put in kCellar
// counts as out of reach.
constexpr int kHall = 2, kCellar = 3;

class Senses : public DescribeTest {
  protected:
    // An apple in hand, a spring and a rock in the hall, a troll by the player.
    void SetUp() override {
        // The base must run before anything is filed here. Tests also call SetUp again halfway
        // through to get back to this state, so whatever a case may change has to be restored by
        // the base or by the lines below.
        DescribeTest::SetUp();
        Thing(200, "APPLE", "an apple", kCarried);
        // Movable matters as much as edible: only a swallowed thing that can be moved is used up.
        // The spring is not made movable, so it survives being drunk.
        Noun(200).movable = Noun(200).edible = true;
        Thing(201, "WATER", "a spring", kHall);
        Noun(201).drinkable = true;
        Thing(202, "ROCK", "a rock", kHall);
        fixture::Being(300, "TROLL", kHall).short_description = "A troll stands here.";
    }
};

// Each refusal is tied to one check. Presence is judged before fitness, so an apple in the cellar
// is "not here" and not a joke, and a word naming nothing gets the same answer as a thing that is
// away.
TEST_F(Senses, EatingAndDrinkingSwallowWhatCanBeSwallowed) {
    const char* kSwallowed = "slides down your throat, and your stomach quickly is full.\n";
    struct Case {
        const char* what;
        // A plain function pointer, so the lambdas in the table cannot capture anything. They
        // reach the records through the global accessors, after SetUp has rebuilt them.
        void (*arrange)();
        const char *verb, *noun;
        std::string shown;
    };
    auto none = [] {};
    // The expected texts pin small differences between the verbs. With plural set to 1, EAT
    // changes "is" to "are" while DRINK keeps "is", and EAT's refusal ends in an exclamation mark
    // where DRINK's ends in a full stop. The noun itself is printed as typed and never gets a
    // plural ending.
    const Case cases[] = {
        {"away", [] { Noun(200).location = kCellar; }, "EAT", "APPLE", "The apple is not here to eat!\n"},
        {"plural away",
         [] {
             Noun(200).location = kCellar;
             Noun(200).plural = 1;
         },
         "EAT", "APPLE", "The apple are not here to eat!\n"},
        {"a creature", none, "EAT", "TROLL", "Eat the troll?  You must be kidding!\n"},
        {"not edible", none, "EAT", "ROCK", "Eat the rock?  You must be kidding!\n"},
        {"a word for nothing", none, "EAT", "XYZZY", "The xyzzy is not here to eat!\n"},
        {"eats", none, "EAT", "APPLE", std::string("The apple ") + kSwallowed},
        {"plural away",
         [] {
             Noun(201).location = kCellar;
             Noun(201).plural = 1;
         },
         "DRINK", "WATER", "The water is not here to drink.\n"},
        {"a creature", none, "DRINK", "TROLL", "You must be joking about drinking the troll!\n"},
        {"not drinkable", none, "DRINK", "APPLE", "You must be joking about drinking the apple!\n"},
        {"drinks", none, "DRINK", "WATER", std::string("The water ") + kSwallowed},
    };
    for (const Case& c : cases) {
        // Every row starts from a rebuilt world. Without this, the apple sent to the cellar by the
        // first row would still be missing when a later row wants to eat it.
        SetUp();
        c.arrange();
        EXPECT_EQ(RunCommand(c.verb, c.noun), c.shown) << c.verb << ": " << c.what;
        // Nothing in this table is poisonous, so even the rows that swallow something must leave
        // the player alive.
        EXPECT_FALSE(world.player_dead) << c.what;
    }
    // What moves is used up; the spring stays to be drunk again.
    SetUp();
    Thing(203, "SEED", "a seed", kHall);
    Noun(203).position = "under the apple";
    // The link between the two things is held on both sides: the seed names noun 200 in
    // position_ref, and the apple is marked has_positioned. Setting only one of them would leave a
    // half-made link for EAT to undo.
    Noun(203).position_ref = 200;
    Noun(200).has_positioned = true;
    RunCommand("EAT", "APPLE");
    RunCommand("DRINK", "WATER");
    // The movable apple goes to kNowhere and the count of carried things falls to 0, since nothing
    // else was in hand. The spring keeps its place.
    EXPECT_EQ(Noun(200).location, kNowhere);
    EXPECT_EQ(world.carried_count, 0);
    EXPECT_EQ(Noun(201).location, kHall);
    EXPECT_EQ(Noun(203).position, "none");  // nothing lies under what is gone
    EXPECT_EQ(Noun(203).position_ref, 0);
}

TEST_F(Senses, PoisonIsSwallowedAndKills) {
    // Poison is an extra flag on a thing that is still drinkable. The usual swallowing sentence
    // therefore comes first, and the death text follows it in the same output.
    Noun(201).poisonous = true;
    EXPECT_EQ(RunCommand("DRINK", "WATER"),
              "The water slides down your throat, and your stomach quickly is full.\n"
              "After only a moment, you begin to sense a bitter taste,\n"
              "and your vision blurs. In only seconds, you slip to your\n"
              "knees and your throat closes. You gasp unsuccessfully\n"
              "for air.\n");
    EXPECT_TRUE(world.player_dead);
}

TEST_F(Senses, AllSwallowsEverythingWithinReachInNounOrder) {
    Thing(203, "PEAR", "a pear", kHall);
    // The pear is edible but not made movable, which is what lets the second EAT ALL find it again
    // after the apple has gone.
    Noun(203).edible = true;
    Thing(204, "PLUM", "a plum", kCellar);
    Noun(204).edible = true;
    // Nouns are visited by number: apple 200, then pear 203. The rock, 202, is here but not edible
    // and gets no refusal, unlike when it is named; the plum, 204, is in the cellar and is passed
    // over as well.
    EXPECT_EQ(RunCommand("EAT", "ALL"),
              "The apple slides down your throat, and your stomach quickly is full.\n"
              "The pear slides down your throat, and your stomach quickly is full.\n");
    // The pear cannot be carried off: it stays to be eaten again.
    EXPECT_EQ(RunCommand("EAT", "ALL"),
              "The pear slides down your throat, and your stomach quickly is full.\n");
    // The spring was the only drinkable thing, so with it away ALL finds no candidate and answers
    // with one general line instead of staying silent.
    Noun(201).location = kCellar;
    EXPECT_EQ(RunCommand("DRINK", "ALL"), "There's nothing here to drink!\n");
    Noun(203).location = kCellar;
    EXPECT_EQ(RunCommand("EAT", "ALL"), "There's nothing here to eat!\n");
}

TEST_F(Senses, ReadingShowsTheTextOrFallsBackToALook) {
    // The first number in each pair below is a line of this list, counted from 1: {2, 1} is the
    // line about going north and {4, 1} the hairy troll.
    UseLines({"The rock is grey.", "GO NORTH, it says.", "The book is red.", "A hairy troll."});
    NounTextsOf(202).noun_descr = {1, 1};
    Thing(203, "BOOK", "a book", kHall);
    Noun(203).readable = true;
    NounTextsOf(203).text = {2, 1};
    // The book gets a description as well as a text, so the BOOK row shows that READ prefers the
    // text. The rock and the troll have only descriptions and fall back to them after the apology.
    NounTextsOf(203).noun_descr = {3, 1};
    CreatureTextOf(300) = {4, 1};
    struct Case {
        const char* noun;
        const char* shown;
    } cases[] = {
        {"ALL", "Not everything at once - one at a time!\n"},
        {"BOOK", "GO NORTH, it says.\n"},
        {"ROCK",
         "It is somewhat difficult to read the rock...let me try to describe it.\nThe rock is grey.\n"},
        {"TROLL",
         "It is somewhat difficult to read the troll...let me try to describe it.\nA hairy troll.\n"},
    };
    for (const Case& c : cases) EXPECT_EQ(RunCommand("READ", c.noun), c.shown) << c.noun;
    Room(kHall).light = 1;  // reading needs no light
    EXPECT_EQ(RunCommand("READ", "BOOK"), "GO NORTH, it says.\n");
    // Presence is checked before the text is shown. In the plural form both the verb and the
    // pronoun change, "is" to "are" and "it" to "them".
    Noun(203).location = kCellar;
    EXPECT_EQ(RunCommand("READ", "BOOK"), "The book is not here -- which makes it difficult to read!\n");
    Noun(203).plural = 1;
    EXPECT_EQ(RunCommand("READ", "BOOK"), "The book are not here -- which makes them difficult to read!\n");
}

TEST_F(Senses, ExaminingDescribesTheParsedNounOrCreature) {
    UseLines({"The rock is grey.", "A hairy troll."});
    NounTextsOf(202).noun_descr = {1, 1};
    CreatureTextOf(300) = {2, 1};
    struct Case {
        const char* what;
        void (*arrange)();
        const char* noun;
        const char* shown;
    };
    Thing(203, "DOOR", "an oak door", kCellar);
    auto none = [] {};
    // The word DOOR can mean the room's own door or a thing. While thing 203 is in the cellar, the
    // room answers, with a text chosen by locked_door. Once the thing stands in an unlocked hall
    // it is described instead, by its short name since no description lines were filed for it.
    // DOORS never reaches the room's door, even a locked one.
    const Case cases[] = {
        {"all", none, "ALL", "Not everything at once! Pick one thing at a time!\n"},
        {"the room's locked door", [] { Room(kHall).locked_door = true; }, "DOOR",
         "It looks like a solid, locked door.\n"},
        {"the room's doorway", none, "DOOR", "The doors here all look pretty much like doors.\n"},
        {"doors", [] { Room(kHall).locked_door = true; }, "DOORS", "I see no doors here.\n"},
        {"a door thing here", [] { Noun(203).location = kHall; }, "DOOR", "an oak door\n"},
        {"a word for nothing", none, "XYZZY", "I see no xyzzy here.\n"},
        {"a thing away", [] { Noun(202).location = kCellar; }, "ROCK", "I see no rock here.\n"},
        {"a thing", none, "ROCK", "The rock is grey.\n"},
        {"a creature", none, "TROLL", "A hairy troll.\n"},
        {"a creature away", [] { Creature(300).location = kCellar; }, "TROLL", "The troll isn't here.\n"},
    };
    for (const Case& c : cases) {
        // This loop does not call SetUp, so the four fields that the rows change are put back by
        // hand. A new row that alters any other field needs its own reset here, or it will leak
        // into the rows after it.
        Room(kHall).locked_door = false;
        Creature(300).location = kHall;
        Noun(202).location = kHall;
        Noun(203).location = kCellar;
        c.arrange();
        EXPECT_EQ(RunCommand("EXAMINE", c.noun), c.shown) << c.what;
    }
    // A creature number whose word no longer names it is not here either.
    parser.command.noun_word = "GHOST";
    parser.command.noun_number = 300;
    // The handler is called directly, so that it sees the word and number just set by hand and not
    // what parsing a command would put there.
    ExamineThing(fixture::TestTurn(), Word("GHOST"));
    EXPECT_EQ(Output(), "The ghost isn't here.\n");
}

TEST_F(Senses, LightsAreSwitchedWithTheWordsOfTheVerbUsed) {
    Thing(203, "LAMP", "a lamp", kCarried);
    Noun(203).light_source = true;
    struct Case {
        const char* verb;
        // The handler is listed beside the verb because TURN can lead to either one. The handler
        // decides which way the lamp goes, the verb only how it is reported.
        void (*handler)(Turn&, const Word&);
        bool on_before;
        const char* shown;
        bool on_after;
    } cases[] = {
        {"LIGHT", LightThing, false, "The lamp is now lit!\n", true},
        {"LIGHT", LightThing, true, "The lamp is already lit!\n", true},
        {"TURN", LightThing, false, "The lamp is now on!\n", true},
        {"TURN", LightThing, true, "The lamp is already on!\n", true},
        {"EXTINGUISH", ExtinguishThing, true, "The lamp is now extinguished!\n", false},
        {"EXTINGUISH", ExtinguishThing, false, "The lamp is not even lit!\n", false},
        {"TURN", ExtinguishThing, true, "The lamp is now off!\n", false},
        {"TURN", ExtinguishThing, false, "The lamp is not even on!\n", false},
    };
    for (const Case& c : cases) {
        Noun(203).is_on = c.on_before;
        // The reply takes its wording from this field: LIGHT gives "lit" and TURN gives "on"
        // through the same LightThing. It must be set for each row because no command is parsed
        // here.
        parser.command.verb_word = c.verb;
        c.handler(fixture::TestTurn(), Word("LAMP"));
        EXPECT_EQ(Output(), c.shown) << c.verb << " with the lamp " << (c.on_before ? "on" : "off");
        // Switching a lamp to the state it already has changes only the message, not is_on.
        EXPECT_EQ(Noun(203).is_on, c.on_after) << c.verb;
    }
    Noun(203).plural = 1;
    Noun(203).is_on = true;
    EXPECT_EQ(RunCommand("EXTINGUISH", "LAMP"), "The lamp are now extinguished!\n");
    // A thing that gives no light, a creature and ALL get the same refusal. ALL does not go
    // looking for the lamp in hand, and the refusal repeats the word typed, in lower case.
    for (const char* word : {"ROCK", "TROLL", "ALL"}) {
        EXPECT_EQ(RunCommand("LIGHT", word),
                  "Sorry, I don't know how to do that with the " + LowerCased(word) + "\n");
        EXPECT_EQ(RunCommand("EXTINGUISH", word),
                  "Sorry, I don't know how to do that with the " + LowerCased(word) + "\n");
    }
}

}  // namespace
}  // namespace senses_test
