// Token programs: conditions joined by "and", Not and Or groups, the ending
// tokens, and the line for an unknown token.
#include "script_world.h"

namespace script_test {
namespace {

using Program = ScriptWorld;

// Conditions A..E test flags 1..5; the action raises flag 9.
constexpr int16_t kA = 1, kB = 2, kC = 3, kD = 4, kE = 5;

TEST_F(Program, ConditionsNotAndOrDecideWhetherTheActionRuns) {
    auto F = [](int16_t flag) { return std::vector<int16_t>{kFlagSet, flag}; };
    using Tokens = std::vector<std::vector<int16_t>>;
    struct Case {
        const char* what;
        Tokens items;
        std::vector<int16_t> set;  // flags raised beforehand
        bool runs;
    } cases[] = {
        {"A true", {F(kA)}, {kA}, true},
        {"A false", {F(kA)}, {}, false},
        {"Not A", {{kNot}, F(kA)}, {}, true},
        {"Not A, A set", {{kNot}, F(kA)}, {kA}, false},
        {"A Or B, only B", {F(kA), {kOr}, F(kB)}, {kB}, true},
        {"A Or B, only A", {F(kA), {kOr}, F(kB)}, {kA}, true},
        {"A Or B, neither", {F(kA), {kOr}, F(kB)}, {}, false},
        {"A B Or C needs A", {F(kA), F(kB), {kOr}, F(kC)}, {kC}, false},
        {"A B Or C with A, C", {F(kA), F(kB), {kOr}, F(kC)}, {kA, kC}, true},
        {"group C D, only C", {F(kA), F(kB), {kOr}, F(kC), F(kD), {kOr}, F(kE)}, {kA, kC}, false},
        {"group C D", {F(kA), F(kB), {kOr}, F(kC), F(kD), {kOr}, F(kE)}, {kA, kC, kD}, true},
        {"last group E", {F(kA), F(kB), {kOr}, F(kC), F(kD), {kOr}, F(kE)}, {kA, kE}, true},
        {"Not inside a group", {F(kA), {kOr}, {kNot}, F(kB)}, {}, true},
    };
    for (const Case& c : cases) {
        Fresh();
        std::vector<int16_t> slots;
        for (const auto& item : c.items) slots.insert(slots.end(), item.begin(), item.end());
        slots.insert(slots.end(), {kRaiseFlag, 9});
        CommandRecord& command = fixture::EditedCommand(Add(0, "ANY", "ANY", "ANY", {}));
        for (std::size_t k = 0; k < slots.size(); ++k) command.tokens[k + 1] = slots[k];
        for (int16_t flag : c.set) world.flags[flag] = true;
        Run("ANY");
        EXPECT_EQ(world.flags[9], c.runs) << c.what;
    }
}

TEST_F(Program, ActionsBeforeAFalseConditionHaveTakenEffect) {
    Add(0, "ANY", "ANY", "ANY", {kRaiseFlag, 8, kFlagSet, kA, kRaiseFlag, 9});
    Run("ANY");
    EXPECT_TRUE(world.flags[8]);
    EXPECT_FALSE(world.flags[9]);
}

TEST_F(Program, NotThingHeldIsTrueWhenThePlayerLacksTheThing) {
    Add(0, "ANY", "ANY", "ANY", {kNot, kThingHeld, 201, kRaiseFlag, 9});
    Noun(201).location = kHall;
    Run("ANY");
    EXPECT_TRUE(world.flags[9]);
    world.flags[9] = false;
    Noun(201).location = kCarried;
    MarkRecordChanged(201);  // as every write of play marks its record
    Run("ANY");
    EXPECT_FALSE(world.flags[9]);
}

// A first condition is asked when its command is reached, once, whether it holds or not.
TEST_F(Program, EachFirstConditionIsAskedOnceWhenItsCommandIsReached) {
    Fresh("yes\nno\n");
    Add(0, "ANY", "ANY", "ANY", {kPlayerSaysYes, kRaiseFlag, 9});
    Add(0, "ANY", "ANY", "ANY", {kPlayerSaysYes, kRaiseFlag, 8});
    Add(0, "ANY", "ANY", "ANY", {kPercentChance, 50, kRaiseFlag, 7});
    Add(0, "ANY", "ANY", "ANY", {kPercentChance, 50, kRaiseFlag, 6});
    // Moved by an earlier command of the same call, the lamp is held when the last one asks.
    Add(0, "ANY", "ANY", "ANY", {kThingHeld, 201, kRaiseFlag, 5});
    Add(0, "ANY", "ANY", "ANY", {kPlaceAt, 201, kCarried});
    Add(0, "ANY", "ANY", "ANY", {kThingHeld, 201, kRaiseFlag, 4});
    Noun(201).location = kHall;
    std::mt19937 before = RandomGenerator();
    std::string shown = Run("ANY");
    std::mt19937 after = RandomGenerator();
    RandomGenerator() = before;
    bool draws[] = {50 > RandomBelow(100), 50 > RandomBelow(100)};
    EXPECT_EQ(RandomGenerator(), after);  // two draws, one for each chance
    EXPECT_EQ(shown, "Please answer Yes or No: YES\nPlease answer Yes or No: NO\n");
    EXPECT_TRUE(world.flags[9]);
    EXPECT_FALSE(world.flags[8]);
    EXPECT_EQ(world.flags[7], draws[0]);
    EXPECT_EQ(world.flags[6], draws[1]);
    EXPECT_FALSE(world.flags[5]);
    EXPECT_TRUE(world.flags[4]);
}

// Two matching commands; the first ends as the case says, the second raises flag 9.
TEST_F(Program, EndingTokensStopTheProgramTheScanAndTheAnswer) {
    struct Case {
        const char* what;
        int16_t ending;  // 0: the program simply runs out
        bool second_runs, pending;
    } cases[] = {
        {"runs out", 0, true, true},
        {"SkipToNextCommand", kSkipToNextCommand, true, true},
        {"StopCommandScan", kStopCommandScan, false, true},
        {"FinishTurn", kFinishTurn, false, false},
    };
    for (const Case& c : cases) {
        Fresh();
        const int get = VerbNumber("GET");
        if (c.ending != 0) Add(get, "GET", "ANY", "ANY", {kRaiseFlag, 8, c.ending, kRaiseFlag, 7});
        else Add(get, "GET", "ANY", "ANY", {kRaiseFlag, 8});
        Add(get, "GET", "ANY", "ANY", {kRaiseFlag, 9});
        Run("GET", "LAMP");
        EXPECT_TRUE(world.flags[8]) << c.what;
        EXPECT_FALSE(world.flags[7]) << c.what;
        EXPECT_EQ(world.flags[9], c.second_runs) << c.what;
        EXPECT_EQ(fixture::TestTurn().outcome.command_pending, c.pending) << c.what;
    }
}

TEST_F(Program, UnknownTokensAreReportedAndPlayGoesOn) {
    for (int k = 1; k <= 11; ++k) Add(VerbNumber("WAIT"), "WAIT", "ANY", "ANY", {});
    // An Or with nothing before it, 200 and -56 (low byte 200) are unknown; 0x165 is
    // GiveToPlayer, its high byte ignored; a Not of an unknown token ends the program.
    Add(VerbNumber("GET"), "GET", "ANY", "ANY",
        {kOr, 200, -56, 0x165, 201, kRaiseFlag, 9, kNot, kNot, kRaiseFlag, 8});
    EXPECT_EQ(Run("GET"),
              "ERROR: Illegal Token # 91 in CMD # 12\n"
              "ERROR: Illegal Token # 200 in CMD # 12\n"
              "ERROR: Illegal Token # -56 in CMD # 12\n"
              "ERROR: Illegal Token # 90 in CMD # 12\n");
    EXPECT_EQ(Noun(201).location, kCarried);
    EXPECT_TRUE(world.flags[9]);
    EXPECT_FALSE(world.flags[8]);
}

TEST_F(Program, SlotsBeyondThirtyReadAsZero) {
    // A one-argument action in slot 30 takes its argument from the empty slot 31.
    CommandRecord& command = fixture::EditedCommand(Add(0, "ANY", "ANY", "ANY", {}));
    command.tokens[1] = 147;  // ForceRoomDescription, no arguments
    for (int k = 2; k <= 28; k += 2) {
        command.tokens[k] = kRaiseFlag;
        command.tokens[k + 1] = 9;
    }
    command.tokens[30] = kRaiseFlag;
    Run("ANY");
    EXPECT_TRUE(world.flags[9]);
    EXPECT_TRUE(world.flags[0]);
}

}  // namespace
}  // namespace script_test
