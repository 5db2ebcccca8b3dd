// The number actions: flags, counters, variables, the score and numbers typed
// as words, with 16-bit wrapping and numbers outside the tables ignored.
#include "script_actions_world.h"

namespace script_actions_test {
namespace {

using Numbers = ActionTest;

// Action 156 flips a flag: flag 8 goes from clear to set, while flag 255, set just before by 154,
// ends clear.
TEST_F(Numbers, FlagsAndCounters) {
    Act(154, 7);
    Act(154, 255);
    Act(156, 8);
    Act(156, 255);
    Act(155, 0);
    EXPECT_TRUE(world.flags[7]);
    EXPECT_TRUE(world.flags[8]);
    EXPECT_FALSE(world.flags[255]);
    Act(157, 3);
    Act(157, 25);
    Act(158, 25);
    EXPECT_EQ(world.counters[3], 1);
    EXPECT_EQ(world.counters[25], 0);

    // The copy is taken after the changes above, so comparing whole tables also catches a number
    // outside that lands on some other entry.
    WorldState before = world;
    for (int outside : {-1, 256, -32768, 32767}) {
        Act(154, outside);
        Act(156, outside);
    }
    for (int outside : {-1, 26}) Act(157, outside);
    EXPECT_EQ(world.flags, before.flags);
    EXPECT_EQ(world.counters, before.counters);
    EXPECT_EQ(world.variables, before.variables);
}

TEST_F(Numbers, VariablesTakeValuesAndWrap) {
    parser.command.noun_number = 204;
    parser.command.object_number = 301;
    world.current_room = 7;
    struct Case {
        // The number a is the variable changed, 4 in each row; before_a is its value beforehand.
        // For some codes b is a plain amount, for 162 and 163 the number of a second variable.
        int code, a, b;
        int before_a, before_b;
        int after;
    } cases[] = {
        {94, 4, 0, 0, 0, 7},            // StoreRoomInVariable
        {95, 4, 0, 0, 0, 204},          // StoreNounInVariable
        {96, 4, 0, 0, 0, 301},          // StoreObjectInVariable
        {159, 4, -12, 5, 0, -12},       // AssignVariable
        {160, 4, 5, 32767, 0, -32764},  // IncreaseVariable wraps
        {160, 4, -3, 10, 0, 7},
        {161, 4, 5, -32768, 0, 32763},      // DecreaseVariable wraps
        {161, 4, -32768, 0, 0, -32768},     // 0 - (-32768) wraps to itself
        {162, 4, 5, 30000, 10000, -25536},  // SumVariables
        {163, 4, 5, 10, 25, -15},           // DiffVariables
        {163, 4, 4, 10, 10, 0},             // the same variable twice
    };
    // Wrapping adds or takes 65536: 32767 + 5 = 32772 becomes -32764, and 30000 + 10000 = 40000
    // becomes -25536.
    for (const Case& c : cases) {
        world.variables[4] = static_cast<int16_t>(c.before_a);
        // In the rows for 160 and 161 with b = 5, variable 5 is set to 0, so a result that moved
        // by 5 shows the amount itself was used and not the variable of that number.
        if (c.b == 5) world.variables[5] = static_cast<int16_t>(c.before_b);
        Act(c.code, c.a, c.b);
        EXPECT_EQ(world.variables[4], c.after) << "action " << c.code << " " << c.a << " " << c.b;
    }

    WorldState before = world;
    // Each of these codes stores into variable a, here one past either end of the table, 0 to 25.
    for (int code : {94, 95, 96, 159, 160, 161, 162, 163, 164, 165, 166}) {
        Act(code, 26, 4);
        Act(code, -1, 4);
    }
    Act(162, 4, 26);  // the variable added is outside the table
    Act(163, 4, -5);
    EXPECT_EQ(world.variables, before.variables);
}

TEST_F(Numbers, RollingStaysInItsRange) {
    SeedRandom(3);
    std::set<int> seen;
    // Both ends, 0 and 4, belong to the range, and 300 rolls over five values leave next to no
    // chance that one is missed.
    for (int i = 0; i < 300; ++i) {
        Act(164, 9, 4);
        seen.insert(world.variables[9]);
    }
    EXPECT_EQ(seen, (std::set<int>{0, 1, 2, 3, 4}));
    for (int highest : {0, -5, -32768}) {
        // With 77 put in first, a 0 proves that the action stored a result instead of leaving the
        // variable alone.
        world.variables[9] = 77;
        Act(164, 9, highest);
        EXPECT_EQ(world.variables[9], 0) << "roll up to " << highest;
    }
    // The range has 32768 values, one more than a signed 16-bit number can hold, so a count kept
    // in 16 bits would turn negative.
    Act(164, 9, 32767);
    EXPECT_GE(world.variables[9], 0);
}

TEST_F(Numbers, TheScoreGainsAndLosesWithWrapping) {
    Act(139, 25);
    Act(140, 5);
    EXPECT_EQ(world.bonus_score, 20);
    // 32760 + 10 = 32770 wraps to -32766; taking away -32768 then adds 32768 and gives 2.
    world.bonus_score = 32760;
    Act(139, 10);
    EXPECT_EQ(world.bonus_score, -32766);
    Act(140, -32768);
    EXPECT_EQ(world.bonus_score, 2);
}

TEST_F(Numbers, WordsReadAsNumbers) {
    struct Case {
        const char* word;
        int value;
    } cases[] = {
        {"42", 42},
        {"-7", -7},
        {"+12", 12},
        {"007", 7},
        {"0", 0},
        {"70000", 4464},  // the low 16 bits, taken as signed
        {"40000", -25536},
        {"2147483647", -1},  // the largest 32-bit number
        {"-2147483647", 1},
        {"2147483648", 0},  // too large for 32 bits
        {"99999999999999999999", 0},
        {"12A", 0},
        {"+", 0},
        {"-", 0},
        {"", 0},
        {"ANY", 0},
        {"1-2", 0},
        {"--1", 0},
    };
    // A word counts only if all of it is a number with at most one sign. 70000 - 65536 = 4464, and
    // 2147483647 has its low 16 bits all set, which reads as -1.
    for (const Case& c : cases) {
        // The scan points at these two members, so assigning them changes what the next Act reads:
        // 165 takes the noun, 166 the object.
        noun_ = c.word;
        object_ = c.word;
        // No row expects 99, so a bad word must really store 0.
        world.variables[6] = world.variables[7] = 99;
        Act(165, 6);
        Act(166, 7);
        EXPECT_EQ(world.variables[6], c.value) << "noun word \"" << c.word << "\"";
        EXPECT_EQ(world.variables[7], c.value) << "object word \"" << c.word << "\"";
    }
    // The words the script was called with count, not the player's.
    parser.command.noun_word = "15";
    noun_ = "ANY";
    Act(165, 6);
    // A 15 here would mean that the action had read the parser's word.
    EXPECT_EQ(world.variables[6], 0);
}

}  // namespace
}  // namespace script_actions_test
