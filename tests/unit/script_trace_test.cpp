// The script trace that flag 0 switches on.
#include "script_world.h"

namespace script_test {
namespace {

using Trace = ScriptWorld;

// All three GET commands lie in the block, but only number 11 matches LAMP, so 10 and 12 leave no
// line. The nine WAIT commands just push the numbers up to two digits.
TEST_F(Trace, ShowsTheBlocksTheMatchingCommandAndItsTokens) {
    const int get = VerbNumber("GET");
    for (int k = 1; k <= 9; ++k) Add(VerbNumber("WAIT"), "WAIT", "ANY", "ANY", {});
    Add(get, "GET", "KEY", "ANY", {});                                                         // 10
    // Thing 202 is not held, so the Not holds and the program gets as far as FinishTurn. Otherwise
    // the line for token 171 would be absent.
    Add(get, "GET", "LAMP", "ANY", {kGiveToPlayer, 201, kNot, kThingHeld, 202, kFinishTurn});  // 11
    Add(get, "GET", "STICK", "ANY", {});                                                       // 12
    world.flags[0] = true;
    parser.command.noun_number = 200;
    // No command is filed under block 0, and the trace shows that as a range from 0 to -1.
    EXPECT_EQ(Run("ANY"),
              "For  Verb\"ANY\"  Noun \"ANY\"  Object \"ANY\"\n"
              "For  Verb# or Name#=0  Noun#=200  Object#=0\n"
              "Verb#= 0  StartIndex= 0 EndIndex= -1\n");
    EXPECT_EQ(Run("GET", "LAMP", ""),
              "For  Verb\"GET\"  Noun \"LAMP\"  Object \"\"\n"
              "For  Verb# or Name#=33  Noun#=200  Object#=0\n"
              "Verb#= 33  StartIndex= 10 EndIndex= 12\n"
              "\n"
              "Considering CMD #11 GET LAMP ANY\n"
              "Token #101 1 parameters 201  \n"
              "NOT Token #15 1 parameters 202  \n"
              "Token #171 0 parameters  \n");
}

TEST_F(Trace, ShowsOrAndRedirections) {
    const int put = VerbNumber("PUT"), get = VerbNumber("GET");
    // Flag 0 is up because the trace needs it, so the first group already holds. The trace is
    // still expected to list the OR and the second FlagSet before the action.
    Add(get, "GET", "ANY", "ANY", {kFlagSet, 0, kOr, kFlagSet, 1, kFinishTurn});     // 1
    Add(put, "PUT", "ANY", "ANY", {kReroute});                                       // 2
    AddTarget(put, get, "GET", "OBJECT", "ANY");                                     // 3
    Add(VerbNumber("LOOK"), "ANY", "ANY", "ANY", {kReroute});                        // 4
    // The target is filed under LOOK, right after its Reroute, which makes LOOK's block 4 to 5.
    // EXAMINE is only the destination and has no commands of its own.
    AddTarget(VerbNumber("LOOK"), VerbNumber("EXAMINE"), "EXAMINE", "NOUN", "ANY");  // 5
    world.flags[0] = true;
    EXPECT_EQ(Run("PUT", "COIN", "BOX"),
              "For  Verb\"PUT\"  Noun \"COIN\"  Object \"BOX\"\n"
              "For  Verb# or Name#=29  Noun#=0  Object#=0\n"
              "Verb#= 29  StartIndex= 2 EndIndex= 3\n"
              "\n"
              "Considering CMD #2 PUT ANY ANY\n"
              "Token #127 0 parameters  \n"
              "Re-Directing to GET BOX ANY\n"
              "Verb# = 33  Start = 1  End = 1\n"
              "\n"
              "Considering CMD #1 GET ANY ANY\n"
              "Token #57 1 parameters 0  \n"
              "OR\n"
              "Token #57 1 parameters 1  \n"
              "Token #171 0 parameters  \n");
    // A redirection to a verb without commands is not traced beyond its token.
    EXPECT_EQ(Run("LOOK", "LAMP"),
              "For  Verb\"LOOK\"  Noun \"LAMP\"  Object \"ANY\"\n"
              "For  Verb# or Name#=19  Noun#=0  Object#=0\n"
              "Verb#= 19  StartIndex= 4 EndIndex= 5\n"
              "\n"
              "Considering CMD #4 ANY ANY ANY\n"
              "Token #127 0 parameters  \n");
}

// The first call starts with flag 0 down and stays silent even after its own program raises the
// flag. The flag is still up when the second call begins, so that one is traced from its first
// token.
TEST_F(Trace, FlagZeroIsReadOnceWhenTheCallBegins) {
    Add(0, "ANY", "ANY", "ANY", {kRaiseFlag, 0, kFlagSet, 0});
    EXPECT_EQ(Run("ANY"), "");
    std::string second = Run("ANY");
    EXPECT_NE(second.find("Token #154 1 parameters 0  \n"), std::string::npos) << second;
}

}  // namespace
}  // namespace script_test
