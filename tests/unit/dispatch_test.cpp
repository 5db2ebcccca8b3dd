// The front door of the built-in verbs: wording, the presence check, and the
// order in which a command's words choose what answers it.
#include "describe_fixture.h"

namespace {

// Feeds command words straight to the built-in verbs, without parsing a typed line, and compares
// the answers. The player stands in room 2 with the sword, while the lamp, keys and door are in
// room 3, which gives the presence check both outcomes. Most tests go through Run, which fills
// parser.command and calls RunBuiltInVerb; the presence check and the wording helpers are called
// directly. World state carries over between commands of one test, so loops set again what their
// rows depend on.
class DispatchTest : public DescribeTest {
  protected:
    void SetUp() override {
        DescribeTest::SetUp();
        Thing(200, "LAMP", "a lamp", 3);
        Thing(201, "KEYS", "some keys", 3);
        Noun(201).plural = 1;
        Thing(202, "SWORD", "a sword", 2);
        Thing(203, "DOOR", "a door", 3);
    }
    // All four words are written each time, so words left out become empty instead of lingering
    // from the command before.
    std::string Run(const char* verb, const char* noun = "", const char* preposition = "",
                    const char* object = "") {
        ParsedCommand& command = parser.command;
        command.verb_word = verb;
        command.noun_word = noun;
        command.preposition_word = preposition;
        command.object_word = object;
        RunBuiltInVerb(fixture::TestTurn());
        return Output();
    }
};

TEST_F(DispatchTest, NumberAndGenderWords) {
    Noun(204).plural = 2;  // only a plural byte of 1 is plural
    struct Case {
        int number;
        const char* is_are;
        const char* it_them;
    };
    // Numbers that are no noun, such as a room, a creature or 0, get the singular words.
    const Case cases[] = {{201, "are", "them"}, {202, "is", "it"}, {204, "is", "it"},
                          {2, "is", "it"},      {300, "is", "it"}, {0, "is", "it"}};
    for (const Case& c : cases) {
        EXPECT_EQ(IsAre(c.number), c.is_are) << c.number;
        EXPECT_EQ(ItThem(c.number), c.it_them) << c.number;
    }
    struct Gender {
        uint8_t gender;
        const char* capital;
        const char* object;
        const char* growl;
        const char* cry;
    };
    // Gender 0 is neuter and 1 is female; every other value tried, even 7, counts as male. The
    // growl and cry verbs only tell neuter from the rest.
    const Gender genders[] = {{0, "It", "it", "snarls", "screeches"},
                              {1, "She", "her", "scowls", "screams"},
                              {2, "He", "him", "scowls", "screams"},
                              {7, "He", "him", "scowls", "screams"}};
    for (const Gender& g : genders) {
        Creature(300).gender = g.gender;
        EXPECT_EQ(GenderWords(kCapitalSubject, 300), g.capital) << int(g.gender);
        // The plain subject is the capital one in lower case, so the table needs no column for it.
        EXPECT_EQ(GenderWords(kSubject, 300), LowerCased(g.capital)) << int(g.gender);
        EXPECT_EQ(GenderWords(kObject, 300), g.object) << int(g.gender);
        EXPECT_EQ(GenderWords(kGrowlVerb, 300), g.growl) << int(g.gender);
        EXPECT_EQ(GenderWords(kCryVerb, 300), g.cry) << int(g.gender);
    }
}

TEST_F(DispatchTest, ThingsNamedButNotHereAnswerTheCommand) {
    struct Case {
        const char* noun;
        const char* object;
        const char* shown;
    };
    // The noun is checked before the object, and the first one missing gives the only answer. A
    // door passes although it is in another room, and so does a word that names nothing.
    const Case cases[] = {
        {"LAMP", "", "What lamp?  There is no lamp here.\n"},
        {"KEYS", "", "What keys?  There are no keys here.\n"},
        {"SWORD", "LAMP", "What lamp?  There is no lamp here.\n"},
        {"LAMP", "KEYS", "What lamp?  There is no lamp here.\n"},  // the object is not looked at
        {"SWORD", "", ""},
        {"DOOR", "DOORS", ""},
        {"XYZZY", "", ""},
        {"", "", ""},
    };
    for (const Case& c : cases) {
        // Starting from false means that the check itself has to set the flag when nothing is
        // missing, rather than merely leave it alone.
        fixture::TestTurn().outcome.command_pending = false;
        parser.command.noun_word = c.noun;
        parser.command.object_word = c.object;
        CheckThingsPresent(fixture::TestTurn());
        EXPECT_EQ(Output(), c.shown) << c.noun << " / " << c.object;
        EXPECT_EQ(fixture::TestTurn().outcome.command_pending, std::string(c.shown).empty())
            << c.noun << " / " << c.object;
    }
}

// The light goes into room 2: 0 is lit, 1 needs a lit lamp, and 150 names no noun and so stays
// dark.
struct OrderCase {
    const char* verb;
    const char* noun;
    const char* preposition;
    const char* object;
    int16_t light;
    const char* shown;
};

constexpr const char* kNeedNoun = "You need to specify a noun!\n";
constexpr const char* kCannot = "Sorry, you can't do that....\n";
// The two spaces after "the" are where the noun would stand; this command has none.
constexpr const char* kDoorLines =
    "To wait the  with the door suddenly seems rather useless,\nso you decide not to after all.\n";

TEST_F(DispatchTest, TheFirstTestThatHoldsPicksTheOneAnswer) {
    // Neighbouring rows fix the order of the tests. EXAMINE in the dark asks for a noun first and
    // mentions the darkness only once it has one. A verb of one blank is refused, while an empty
    // verb says nothing.
    const OrderCase cases[] = {
        {"WAIT", "", "WITH", "DOOR", 0, kDoorLines},  // the door comes before everything
        {"SPECIAL", "", "", "", 0, "You can't go special from here!\n"},
        {"WAIT", "", "", "", 0, "Time passes...\n"},
        {"WAIT", "SWORD", "", "", 0, "Time passes...\n"},
        {"INVENTORY", "", "", "", 0, "You aren't carrying anything.\n"},
        {"HELP", "", "", "", 0, "Sorry, you're on your own here.\n"},
        {"UNSCRIPT", "", "", "", 0, ""},
        {"FROB", "", "", "", 0, kNeedNoun},
        {"FROB", "SWORD", "", "", 0, kCannot},
        {"LIST", "", "", "", 0, kNeedNoun},
        {"SHOW", "SWORD", "", "", 0, kCannot},
        {"GET", "", "", "", 0, kNeedNoun},
        {"EXAMINE", "", "", "", 1, kNeedNoun},
        {"EXAMINE", "SWORD", "", "", 1,
         "It is pitch black.  You can examine nothing, not even your hands.\n"},
        {"EXAMINE", "SWORD", "", "", 150, "For some reason, you can't see or examine anything here.\n"},
        {" ", "SWORD", "", "", 0, kCannot},
        {"", "SWORD", "", "", 0, ""},
    };
    for (const OrderCase& c : cases) {
        // Set for every row, or the darkness of one row would carry on into the next.
        Room(2).light = c.light;
        EXPECT_EQ(Run(c.verb, c.noun, c.preposition, c.object), c.shown)
            << c.verb << " " << c.noun << " " << c.preposition << " " << c.object;
    }
}

TEST_F(DispatchTest, EveryVerbThatTakesANounReachesItsHandler) {
    for (const char* verb : {"GET",   "WEAR",      "DROP",  "REMOVE", "PUT",    "THROW", "TELL",
                             "ASK",   "OPEN",      "CLOSE", "LOCK",   "UNLOCK", "DRINK", "EAT",
                             "READ",  "EXAMINE",   "TURN",  "PUSH",   "PULL",   "PLAY",  "CHANGE_LOCATIONS",
                             "LIGHT", "EXTINGUISH"}) {
        // Only the two general refusals are ruled out, not the handler's own wording, since an
        // earlier verb in the list may have changed the sword's state.
        std::string shown = Run(verb, "SWORD");
        EXPECT_EQ(shown.find(kNeedNoun), std::string::npos) << verb << ": " << shown;
        EXPECT_EQ(shown.find(kCannot), std::string::npos) << verb << ": " << shown;
    }
}

TEST_F(DispatchTest, LookVerboseAndBriefChangeStateOnly) {
    // Marked as visited first, so that LOOK has something to clear. LOOK prints nothing here; the
    // description comes from the later DescribeRoom step.
    Room(2).visited = true;
    EXPECT_EQ(Run("LOOK"), "");
    EXPECT_FALSE(Room(2).visited);
    // BRIEF runs before VERBOSE, so VERBOSE has to turn the flag back on and cannot pass on its
    // starting value.
    EXPECT_EQ(Run("BRIEF"), "");
    EXPECT_FALSE(world.verbose);
    EXPECT_EQ(Run("VERBOSE"), "");
    EXPECT_TRUE(world.verbose);
}

TEST_F(DispatchTest, EveryWordingOfScoreAndExitsGivesTheSameAnswer) {
    std::string score = Run("SCORE");
    EXPECT_NE(score.find("Your score is"), std::string::npos) << score;
    EXPECT_EQ(Run("SHOW", "SCORE"), score);
    std::string exits = Run("LIST_EXITS");
    // Two empty answers would also be equal, so the first must be shown to hold something before
    // the others are compared with it.
    EXPECT_FALSE(exits.empty());
    EXPECT_EQ(Run("LIST", "EXITS"), exits);
    EXPECT_EQ(Run("SHOW", "EXITS"), exits);
}

// No BOX is set up in this world, yet the door's answer comes, because the instrument is looked at
// before the noun. The transcript is on, so the text reaches the screen but must not be found on
// the paper.
TEST_F(DispatchTest, ADoorAsInstrumentIsShownButNeverPrinted) {
    UsePrinter();
    EXPECT_EQ(
        Run("OPEN", "BOX", "WITH", "DOOR"),
        "To open the box with the door suddenly seems rather useless,\nso you decide not to after all.\n");
    EXPECT_EQ(Paper().find("useless"), std::string::npos) << "paper: " << Paper();
}

}  // namespace
