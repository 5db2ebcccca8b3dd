// The scan's facts of the commands: a first condition answered from the
// table says what the program would, and a command written anew is seen by
// the next scan, while one written behind the table's back stops the tests.
#include "script_world.h"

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
