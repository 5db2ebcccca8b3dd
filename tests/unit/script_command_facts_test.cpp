// The scan's facts of the commands: a first condition answered from the
// table says what the program would, and a command written anew is seen by
// the next scan, while one written behind the table's back stops the tests.
#include "script_world.h"

#include <random>

#include "script/command_facts.h"

namespace script_test {
namespace {

using CommandFactsTest = ScriptWorld;

constexpr int16_t kLamp = 201, kBox = 202;
constexpr int kTroll = 300;

// Each program's first condition, then an action raising flag 9: the action
// runs exactly when the condition (with its Not) holds, answered by the table
// or by the program alike.
TEST_F(CommandFactsTest, AFirstConditionFromTheTableAnswersAsTheProgram) {
    struct Case {
        const char* what;
        std::vector<int16_t> first;
        bool runs;
    } cases[] = {
        {"held, inside an open carried box", {kThingHeld, kLamp}, true},
        {"Not held", {kNot, kThingHeld, kLamp}, false},
        {"the box is held", {kThingHeld, kBox}, true},
        {"worn", {kThingWorn, kLamp}, false},
        {"gone", {kThingGone, kLamp}, false},
        {"here", {kThingHere, kLamp}, false},
        {"the troll here", {kThingHere, kTroll}, true},
        {"a room is never held", {kThingHeld, kHall}, false},
        {"a noun beyond the game is nowhere, yet not gone", {kThingGone, 250}, false},
        {"in the hall", {kPlayerInRoom, kHall}, true},
        {"Not in the cellar", {kNot, kPlayerInRoom, kCellar}, true},
        {"flag 3 set", {kFlagSet, 3}, true},
        {"flag 4 set", {kFlagSet, 4}, false},
        {"a flag beyond the table", {kFlagSet, 300}, false},
        {"counter 2 is 5", {kCounterIs, 2, 5}, true},
    };
    for (const Case& c : cases) {
        Fresh();
        fixture::Put(kBox, kCarried).is_open = true;
        fixture::Put(kLamp, kBox);
        fixture::Being(kTroll, "TROLL", kHall);
        world.flags[3] = true;
        world.counters[2] = 5;
        std::vector<int16_t> slots = c.first;
        slots.insert(slots.end(), {kRaiseFlag, 9});
        CommandRecord& command = fixture::EditedCommand(Add(0, "ANY", "ANY", "ANY", {}));
        for (std::size_t k = 0; k < slots.size(); ++k) command.tokens[k + 1] = slots[k];
        Run("ANY");
        EXPECT_EQ(world.flags[9], c.runs) << c.what;
    }
}

// Runs of every-turn commands that first ask where a thing is, broken by
// others and running on past the block's end, over things in random nested
// containers, scanned again after random moves (or none, or the player in
// another room): each command runs exactly when ObjectLocation says it
// should, and none of the next block runs.
TEST_F(CommandFactsTest, RunsOfWhereTestsRunTheCommandsWhoseThingIsThere) {
    const int16_t places[] = {kCarried, kWorn, kNowhere, kHall, kCellar};
    const int16_t tests[] = {kThingHeld, kThingWorn, kThingGone, kThingHere};
    const int16_t asked_places[] = {kCarried, kWorn, kNowhere, kHall};
    for (unsigned seed = 1; seed <= 200; ++seed) {
        std::mt19937 random(seed);
        auto pick = [&random](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
        // A holder is a noun before it: no cycles.
        auto place = [&](int16_t n) {
            Noun(n).location = 0;
            const int16_t at =
                n > 200 && pick(2) ? static_cast<int16_t>(200 + pick(n - 200)) : places[pick(5)];
            fixture::Put(n, at).is_open = pick(3) != 0;
        };
        Fresh();
        for (int16_t n = 200; n <= 209; ++n) place(n);
        struct Asked {
            int16_t noun, place;
            bool negated;
        };
        std::vector<Asked> asked;
        for (int k = 0; k < 14; ++k) {
            const int16_t flag = static_cast<int16_t>(10 + k);
            if (pick(5) == 0) {  // no where test: it breaks the run
                Add(0, "ANY", "ANY", "ANY", {kFlagSet, 1, kRaiseFlag, flag});
                asked.push_back({0, 0, false});
                continue;
            }
            const int test = pick(4);
            const Asked a{static_cast<int16_t>(200 + pick(10)), asked_places[test], pick(3) == 0};
            if (a.negated) Add(0, "ANY", "ANY", "ANY", {kNot, tests[test], a.noun, kRaiseFlag, flag});
            else Add(0, "ANY", "ANY", "ANY", {tests[test], a.noun, kRaiseFlag, flag});
            asked.push_back(a);
        }
        Add(1, "ANY", "ANY", "ANY", {kThingHeld, 209, kRaiseFlag, 40});  // one of the two would run
        Add(1, "ANY", "ANY", "ANY", {kNot, kThingHeld, 209, kRaiseFlag, 40});
        for (int round = 0; round < 5; ++round) {
            if (round > 0 && pick(2)) place(static_cast<int16_t>(200 + pick(10)));
            if (round > 0 && pick(4) == 0) world.current_room = pick(2) ? kHall : kCellar;
            for (int k = 10; k <= 40; ++k) world.flags[k] = false;
            Run("ANY");
            for (std::size_t k = 0; k < asked.size(); ++k) {
                const Asked& a = asked[k];
                const ObjectNumber wanted = a.place == kHall ? world.current_room : a.place;
                const bool runs = a.noun != 0 && (ObjectLocation(a.noun) == wanted) != a.negated;
                EXPECT_EQ(world.flags[10 + k], runs)
                    << "seed " << seed << ", round " << round << ", command " << k + 1;
            }
            EXPECT_FALSE(world.flags[40]) << "seed " << seed << ": the next block ran";
        }
    }
}

TEST_F(CommandFactsTest, AThingMovedWithoutItsMarkStopsTheTests) {
    fixture::Put(kLamp, kCarried);
    Add(0, "ANY", "ANY", "ANY", {kThingHeld, kLamp, kRaiseFlag, 9});
    Run("ANY");
    Noun(kLamp).location = kNowhere;
    EXPECT_DEATH(Run("ANY"), "where runs: the things asked by commands 1 to 1 changed without a mark");
}

TEST_F(CommandFactsTest, ACommandWrittenAfterAScanIsSeenByTheNext) {
    const int n = Add(0, "ANY", "ANY", "ANY", {kFlagSet, 1, kRaiseFlag, 9});
    world.flags[2] = true;
    Run("ANY");
    EXPECT_FALSE(world.flags[9]);
    fixture::EditedCommand(n).tokens[2] = 2;  // FlagSet 2
    Run("ANY");
    EXPECT_TRUE(world.flags[9]);
    fixture::EditedCommand(n).verb = "GET";
    world.flags[9] = false;
    Run("ANY");
    EXPECT_FALSE(world.flags[9]) << "a command of GET no longer matches the every-turn words";
}

TEST_F(CommandFactsTest, ANounThatJoinsTheGameAfterAScanIsAskedAsANoun) {
    Add(0, "ANY", "ANY", "ANY", {kThingHeld, 215, kRaiseFlag, 9});
    Noun(215).location = kCarried;  // beyond the game's last noun: no noun, so not held
    Run("ANY");
    EXPECT_FALSE(world.flags[9]);
    fixture::Size(10, 219, 302);
    Noun(215).location = kCarried;
    Run("ANY");
    EXPECT_TRUE(world.flags[9]);
}

TEST_F(CommandFactsTest, ACommandWrittenBehindTheTablesBackStopsTheTests) {
    const int n = Add(0, "ANY", "ANY", "ANY", {kFlagSet, 1, kRaiseFlag, 9});
    Run("ANY");
    world.commands[n].tokens[2] = 2;
    EXPECT_DEATH(Run("ANY"), "command facts: command 1 differs from its record");
}

}  // namespace
}  // namespace script_test
