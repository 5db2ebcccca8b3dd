// Reroute: the command handed to another block, its placeholders and numbers.
#include "script/tokens.h"
#include "script_world.h"

namespace script_test {
namespace {

using Rerouting = ScriptWorld;

// Placeholders are filled from the words as they stood before the Reroute. With SHOW NAME NOUN the
// noun becomes WIZARD (300), yet the object becomes COIN (201), the old noun, so the old values
// must be read before any is overwritten. Placeholders are matched by case: "noun" stays a literal
// and leaves the number at 201.
TEST_F(Rerouting, PlaceholdersTakeTheWordsAndTheNumbersFollowThem) {
    struct Case {
        const char *verb, *noun, *object;  // the target's words
        const char *new_verb, *new_noun, *new_object;
        ObjectNumber noun_number, object_number;
    } cases[] = {
        {"EXAMINE", "OBJECT", "ANY", "EXAMINE", "SLOT", "ANY", 202, 202},
        {"EXAMINE", "BOX", "ANY", "EXAMINE", "BOX", "ANY", 201, 202},  // a literal keeps the number
        {"VERB", "NOUN", "OBJECT", "PUT", "COIN", "SLOT", 201, 202},
        {"SHOW", "NAME", "NOUN", "SHOW", "WIZARD", "COIN", 300, 201},
        {"GET", "OBJECT", "NAME", "GET", "SLOT", "WIZARD", 202, 300},
        {"GET", "noun", "VERB", "GET", "noun", "PUT", 201, 202},
    };
    for (const Case& c : cases) {
        Fresh();
        Add(300, "PUT", "ANY", "ANY", {kReroute, kRaiseFlag, 8});
        AddTarget(300, VerbNumber("EXAMINE"), c.verb, c.noun, c.object);
        // The leading blank and the small letters are deliberate: the rerouted words are expected
        // to hold WIZARD, trimmed and in capitals.
        parser.command.name_word = " Wizard";
        parser.command.name_number = 300;
        parser.command.noun_number = 201;
        parser.command.object_number = 202;
        Run("PUT", "COIN", "SLOT");
        std::string what = std::string(c.verb) + " " + c.noun + " " + c.object;
        EXPECT_EQ(verb_ + " " + noun_ + " " + object_,
                  std::string(c.new_verb) + " " + c.new_noun + " " + c.new_object)
            << what;
        EXPECT_EQ(parser.command.noun_number, c.noun_number) << what;
        EXPECT_EQ(parser.command.object_number, c.object_number) << what;
        EXPECT_EQ(parser.command.name_number, 300) << what;
        EXPECT_FALSE(world.flags[8]) << what;  // the redirecting program ends at the Reroute
        // No program reached a FinishTurn, so the command is still waiting to be handled.
        EXPECT_TRUE(fixture::TestTurn().outcome.command_pending) << what;
    }
}

// The literal ANY in the target replaces SLOT, while NOUN carries COIN over. Flag 9 therefore
// comes from the COIN command, flag 6 stays down because KEY does not match, and flag 7 would show
// that the rest of PUT's block was still scanned.
TEST_F(Rerouting, TheScanGoesOnInTheNewBlockAndAbandonsTheOld) {
    const int put = VerbNumber("PUT"), get = VerbNumber("GET");
    Add(get, "GET", "COIN", "ANY", {kRaiseFlag, 9});
    Add(get, "GET", "KEY", "ANY", {kRaiseFlag, 6});
    Add(put, "PUT", "ANY", "ANY", {kReroute});
    AddTarget(put, get, "GET", "NOUN", "ANY");
    Add(put, "PUT", "ANY", "ANY", {kRaiseFlag, 7});
    Run("PUT", "COIN", "SLOT");
    EXPECT_TRUE(world.flags[9]);
    EXPECT_FALSE(world.flags[6]);
    EXPECT_FALSE(world.flags[7]);
    EXPECT_EQ(verb_ + " " + noun_ + " " + object_, "GET COIN ANY");
}

// The target keeps noun and object, so the command matches itself again each time. Variable 0
// counts the runs: the first one and one for each of the hundred redirections followed make 101.
TEST_F(Rerouting, ACircleOfRedirectionsEndsAfterAHundred) {
    const int get = VerbNumber("GET");
    Add(get, "GET", "ANY", "ANY", {kIncreaseVariable, 0, 1, kReroute});
    AddTarget(get, get, "GET", "NOUN", "OBJECT");
    Run("GET", "LAMP");
    EXPECT_EQ(world.variables[0], 101);
    EXPECT_TRUE(fixture::TestTurn().outcome.command_pending);
}

// This is the only command in the table, so no target follows it. The program then runs on past
// the Reroute and the words stay as typed.
TEST_F(Rerouting, ARerouteWithoutATargetIsIgnored) {
    Add(VerbNumber("GET"), "GET", "ANY", "ANY", {kReroute, kRaiseFlag, 9});
    Run("GET", "LAMP");
    EXPECT_TRUE(world.flags[9]);
    EXPECT_EQ(verb_ + " " + noun_, "GET LAMP");
}

}  // namespace
}  // namespace script_test
