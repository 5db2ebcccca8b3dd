// The condition tokens, and the yes-or-no question two of them ask.
#include "script_world.h"

namespace script_test {
namespace {

using Conditions = ScriptWorld;

// Lamp and open box (holding a coin) in the hall, a closed chest holding a gem,
// a closed sack carried with a 10-point jewel in it, a 10-point hat worn, a
// following dog in the hall and a cat in the cellar.
void Furnish() {
    using fixture::Thing;
    // Thing hands back a reference to the record it placed, so further fields can be set on the
    // same line. Many expected answers below depend on these places, points and weights, so a
    // change here has to be checked against the whole table.
    Thing(200, "LAMP", kHall);
    Thing(201, "BOX", kHall).is_open = true;
    Thing(202, "COIN", 201);
    Thing(203, "CHEST", kHall);
    Thing(204, "GEM", 203);
    // The sack stays shut, which is why the jewel inside does not count for HoldsValuable 10. That
    // case turns true once the jewel is moved to kCarried. The worn hat has the same 10 points and
    // does not count either.
    Thing(205, "SACK", kCarried).weight = 1;
    NounRecord& jewel = Thing(206, "JEWEL", 205);
    jewel.points = 10;
    // The weights sit on the limits of the comparisons. Sack and jewel make 1 + 3 = 4, so BurdenIs
    // 4 holds and BurdenBelow 4 does not, and NounHeavierThan 3 is false for a jewel weighing
    // exactly 3.
    jewel.weight = 3;
    Thing(207, "HAT", kWorn).points = 10;
    fixture::Being(300, "DOG", kHall).follows_player = true;
    // The cat is in the cellar while HoldsContents of that room is expected to be false, so a
    // creature is not contents. A noun placed there would upset that case.
    fixture::Being(301, "CAT", kCellar);
}

// Calls RunCondition directly with condition numbers, so no command, block or word matching takes
// part. Several cases probe the edge of a table: counter 25 can be asked but counter 26 makes the
// condition false. A negative question gets no free pass there, for FlagClear is false for flag -1
// although no such flag is set.
TEST_F(Conditions, EachTestsWhatItsTableSays) {
    struct Case {
        const char* what;
        int code;
        int16_t a, b;
        // A plain function pointer takes only lambdas without captures, so an arrangement can
        // reach the world, parser and script state but no local of the test.
        void (*arrange)();
        bool expected;
    } cases[] = {
        {"PlayerInRoom 0", 0, 0, 0, [] {}, false},
        {"PlayerInRoom here", 0, kHall, 0, [] {}, true},
        {"PlayerRoomAbove", 1, 1, 0, [] {}, true},
        {"PlayerRoomBelow", 2, kHall, 0, [] {}, false},
        {"RoomIsNew", 3, 0, 0, [] { world.first_visit = true; }, true},
        {"JustStarted", 4, 0, 0, [] {}, false},
        {"HoldsAnything", 5, 0, 0, [] {}, true},
        {"HoldsNothing", 6, 0, 0, [] {}, false},
        {"WearsNothing", 9, 0, 0, [] {}, false},
        {"HoldsValuable in a sack or worn", 8, 10, 0, [] {}, false},
        {"HoldsValuable in hand", 8, 10, 0, [] { SetLocation(206, kCarried); }, true},
        {"BurdenIs", 10, 4, 0, [] {}, true},  // sack 1 and jewel 3
        {"BurdenBelow", 12, 4, 0, [] {}, false},
        {"ThingReachable in an open box", 13, 202, 0, [] {}, true},
        {"ThingReachable in a closed chest", 13, 204, 0, [] {}, false},
        {"ThingReachable of a room", 13, kHall, 0, [] {}, false},
        {"ThingAt the closed chest", 19, 204, 203, [] {}, true},
        {"ThingAt the open box", 19, 202, 201, [] {}, true},
        {"ThingGone", 16, 200, 0, [] { SetLocation(200, kNowhere); }, true},
        {"ThingGone of no thing", 16, 0, 0, [] {}, false},
        {"ThingHere of a creature", 18, 300, 0, [] {}, true},
        {"ThingsShareLocation", 20, 200, 300, [] {}, true},
        {"ThingsShareLocation with no thing", 20, 0, 250, [] {}, false},
        {"ThingSwitchedOff", 22, 200, 0, [] {}, true},
        {"ThingSwitchedOff of no noun", 22, 250, 0, [] {}, false},
        {"ThingShut of a creature", 25, 300, 0, [] {}, false},
        {"CreatureFollows", 23, 300, 0, [] {}, true},
        {"CreatureFollows of a noun", 23, 200, 0, [] {}, false},
        {"NounReachable, no noun", 32, 0, 0, [] {}, false},
        {"NounGone, no noun", 35, 0, 0, [] {}, false},
        {"NounHeld", 34, 0, 0, [] { parser.command.noun_number = 205; }, true},
        {"NounAt", 38, 205, 0, [] { parser.command.noun_number = 206; }, true},
        {"NounShut", 42, 0, 0, [] { parser.command.noun_number = 203; }, true},
        {"NounWorthBelow, no noun", 51, 5, 0, [] {}, false},
        {"NounWorthAbove", 50, 5, 0, [] { parser.command.noun_number = 206; }, true},
        {"NounHeavierThan", 53, 3, 0, [] { parser.command.noun_number = 206; }, false},
        {"FlagClear", 58, 5, 0, [] {}, true},
        {"FlagSet beyond the flags", 57, 300, 0, [] {}, false},
        {"FlagClear beyond the flags", 58, -1, 0, [] {}, false},
        {"ScoreIs", 59, 17, 0, [] { world.bonus_score = 7; }, true},
        {"TypedNumberAbove", 63, 2, 0, [] { script_state.typed_number = 3; }, true},
        {"AnswerNotRight", 66, 0, 0, [] {}, true},
        {"TurnAbove", 68, 4, 0, [] { world.turn_count = 5; }, true},
        {"CounterIs", 70, 25, 0, [] {}, true},
        {"CounterIs beyond the counters", 70, 26, 0, [] {}, false},
        {"VariableBelow", 75, 3, 0, [] { world.variables[3] = -2; }, true},
        {"VariableBelowVariable", 76, 1, 2, [] { world.variables[2] = 1; }, true},
        {"VariableBelowVariable beyond", 76, 1, 26, [] {}, false},
        {"VariableBelowRandom, negative", 77, 1, 9, [] { world.variables[1] = -1; }, true},
        {"VariableBelowRandom, above", 77, 1, 9, [] { world.variables[1] = 10; }, false},
        {"AddresseeReachable", 78, 0, 0, [] { parser.command.name_number = 300; }, true},
        {"AddresseeReachable elsewhere", 78, 0, 0, [] { parser.command.name_number = 301; }, false},
        {"AddresseeReachable, anybody", 78, 0, 0, [] { parser.command.name_number = 106; }, false},
        {"AddresseeIs", 79, 107, 0, [] { parser.command.name_number = 107; }, true},
        {"ObjectNumberIs", 81, 0, 0, [] {}, true},
        {"HoldsContents of a box", 82, 201, 0, [] {}, true},
        {"HoldsContents worn", 82, kWorn, 0, [] {}, true},
        {"HoldsContents of an empty room", 82, kCellar, 0, [] {}, false},
        {"PercentChance 0", 83, 0, 0, [] {}, false},
        {"PercentChance 100", 83, 100, 0, [] {}, true},
        {"VerbIsMove", 86, 0, 0, [] { parser.command.verb_word = "SPECIAL"; }, true},
        {"VerbIsMove, not", 86, 0, 0, [] { parser.command.verb_word = "GET"; }, false},
        {"NounNamesCreature", 87, 0, 0, [] { parser.command.noun_word = "DOG"; }, true},
        {"ObjectNamesCreature", 88, 0, 0, [] { parser.command.object_word = "LAMP"; }, false},
        {"ObjectReachable, no object", 89, 0, 0, [] {}, false},
    };
    // The scan is built by hand because no Run does it here. One scan serves all the cases, while
    // the world is set up anew for each.
    ScriptScan scan;
    scan.turn = &fixture::TestTurn();
    for (const Case& c : cases) {
        // The order matters. Fresh drops what the last case moved, Furnish places the things, and
        // arrange comes last because Furnish would put the jewel back in the sack after a
        // SetLocation.
        Fresh();
        Furnish();
        c.arrange();
        // Every answer is given twenty times over, so the random ones show they never vary.
        for (int k = 0; k < 20; ++k) {
            // The world is not reset between tries, so a condition that changed what it asks about
            // would also show up here, as a later try with another answer.
            bool got = RunCondition(c.code, c.a, c.b, scan);
            if (got == c.expected) continue;
            ADD_FAILURE() << c.what << ": expected " << c.expected << ", came " << got << " (try " << k + 1
                          << ")";
            // Leaves only the tries of this case, so a wrong answer is reported once and the
            // remaining cases still run.
            break;
        }
    }
}

// The answer comes back in upper case and is not narrowed to Y or N: "maybe" gives 'M' and an
// empty line gives a space. A caller has to decide what such answers mean.
TEST_F(Conditions, AskYesNoTakesTheFirstCharacterOfTheAnswer) {
    struct Case {
        const char* keys;
        char answer;
    } cases[] = {{"y\n", 'Y'}, {"Yes\n", 'Y'}, {"yup\n", 'Y'}, {"no\n", 'N'}, {"\n", ' '}, {"maybe\n", 'M'}};
    for (const Case& c : cases) {
        Fresh(c.keys);
        EXPECT_EQ(AskYesNo(), c.answer) << c.keys;
        // The prompt is 25 characters long, with its closing space. The comparison stops there
        // because the typed answer is echoed after it.
        EXPECT_EQ(TakeMemoryOutput().substr(0, 25), "Please answer Yes or No: ") << c.keys;
    }
}

// Condition 84 takes the line "yes" and 85 the line "no", so the calls must keep this order. If 85
// reused the first answer it would be false.
TEST_F(Conditions, PlayerSaysYesAndNoEachAskAnew) {
    Fresh("yes\nno\n");
    ScriptScan scan;
    scan.turn = &fixture::TestTurn();
    EXPECT_TRUE(RunCondition(84, 0, 0, scan));
    EXPECT_TRUE(RunCondition(85, 0, 0, scan));
}

}  // namespace
}  // namespace script_test
