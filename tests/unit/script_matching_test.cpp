// Which block RunScripts scans and which of its commands match the words.
#include "script/tokens.h"
#include "script_world.h"

namespace script_test {
namespace {

using Matching = ScriptWorld;

TEST_F(Matching, WordsMatchExactlyOrThroughAny) {
    const int get = VerbNumber("GET");
    Add(get, "GET", "ANY", "ANY", {});     // 1
    Add(get, "GET", "LAMP", "ANY", {});    // 2
    Add(get, "GET", "LAMP", "STICK", {});  // 3
    Add(get, "GET", "ANY", "STICK", {});   // 4
    Add(get, "DROP", "ANY", "ANY", {});    // 5: filed under GET, but its verb never matches
    Add(get, "GET", "lamp", "ANY", {});    // 6: case counts
    struct Case {
        const char *noun, *object;
        std::vector<int> considered;
    } cases[] = {
        {"LAMP", "ANY", {1, 2}}, {"LAMP", "STICK", {1, 2, 3, 4}}, {"KEY", "ANY", {1}},
        {"", "", {1}},           {"KEY", "STICK", {1, 4}},
    };
    world.flags[0] = true;
    for (const Case& c : cases)
        EXPECT_EQ(Considered(Run("GET", c.noun, c.object)), c.considered) << c.noun << " " << c.object;
}

TEST_F(Matching, BlockComesFromTheVerbOrTheAddressee) {
    Add(0, "ANY", "ANY", "ANY", {});                    // 1
    Add(VerbNumber("NORTH"), "ANY", "ANY", "ANY", {});  // 2
    Add(106, "ANY", "ANY", "ANY", {});                  // 3
    Add(107, "ANY", "ANY", "ANY", {});                  // 4
    Add(300, "ANY", "ANY", "ANY", {});                  // 5
    struct Case {
        const char* verb;
        ObjectNumber block_name, name_number;
        std::vector<int> considered;
    } cases[] = {
        {"NORTH", 0, 0, {2}},
        {"XYZZY", 0, 0, {1}},      // a verb missing from the table selects the ANY block
        {"NORTH", 106, 300, {3}},  // the anybody pass, for a command to a creature
        {"NORTH", 107, 107, {4}},
        {"NORTH", 300, 300, {5}},
        {"NORTH", 301, 301, {}},  // a creature without commands
    };
    world.flags[0] = true;
    for (const Case& c : cases) {
        parser.command.name_number = c.name_number;
        EXPECT_EQ(Considered(RunIn(c.block_name, c.verb)), c.considered) << c.verb << " " << c.block_name;
        // The programs see the addressed creature, whichever block they are in.
        EXPECT_EQ(parser.command.name_number, c.name_number) << c.verb << " " << c.block_name;
    }
}

TEST_F(Matching, RedirectionTargetsAreNeverMatched) {
    const int get = VerbNumber("GET");
    Add(get, "GET", "ANY", "ANY", {});
    AddTarget(get, get, "GET", "ANY", "ANY");
    Add(get, "GET", "ANY", "ANY", {});
    world.flags[0] = true;
    EXPECT_EQ(Considered(Run("GET", "LAMP")), (std::vector<int>{1, 3}));
}

TEST_F(Matching, BlockReferencesStayWithinTheTable) {
    const int get = VerbNumber("GET");
    for (int k = 0; k < 4; ++k) Add(get, "ANY", "ANY", "ANY", {});
    world.flags[0] = true;
    struct Case {
        int16_t start, end;
        std::vector<int> considered;
    } cases[] = {
        {2, 3, {2, 3}},   {3, 1, {3}},  // the first command is always considered once
        {0, 2, {1, 2}},                 // a start of 0 begins with command 1
        {3, 900, {3, 4}},               // the scan ends with the last command
        {9, 12, {}},                    // a block beyond the commands has none
        {-5, 1, {1}},
    };
    for (const Case& c : cases) {
        world.command_start[get] = c.start;
        world.command_end[get] = c.end;
        EXPECT_EQ(Considered(Run("GET")), c.considered) << c.start << ".." << c.end;
    }
}

}  // namespace
}  // namespace script_test
