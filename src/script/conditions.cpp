// The condition tokens (codes 0 to 89): where the player and the things are,
// their states, flags, counters, variables, score, turns and what was typed.
#include "parser/parser.h"
#include "script/tokens.h"
#include "text/text.h"

// Answers a script's condition tokens with true or false. RunCondition is the way in: it hands the
// codes about a named thing to ObjectCondition and those about the command's noun to
// NounCondition, answers many others itself, and leaves the rest to NumberCondition, where an
// unknown code comes out false. The tests read the world, the turn's command and script_state,
// through which the InputNumber and PoseQuestion actions pass the player's last number and answer
// to later conditions. Some tests do more than look: they prompt the player or draw a random
// number, so how often and in what order they are asked matters.
ScriptState script_state;

namespace {

// These two sizes guard direct indexing into the world's arrays, so neither may exceed the array
// it stands for. The actions that write flags, counters and variables check against the arrays'
// own size() instead.
constexpr int kFlagCount = 256;
constexpr int kTableSize = 26;  // counters and variables

bool IsThing(int n) { return IsNoun(n) || IsCreature(n); }

inline ObjectNumber Where(int n, ScriptScan& scan) { return WhereIs(n, scan); }
inline bool LocatedAt(int n, ObjectNumber place, ScriptScan& scan) { return ThingLocatedAt(n, place, scan); }
bool Reachable(int n) { return IsThing(n) && IsPresent(static_cast<ObjectNumber>(n)); }
// Compares the location stored in the record, without going through the scan. RawLocation gives 0
// for a number that is no thing, so without the IsThing test such a number would pass as being at
// place 0.
bool RawlyAt(int n, ObjectNumber place) {
    return IsThing(n) && RawLocation(static_cast<ObjectNumber>(n)) == place;
}
bool Exists(int n, ScriptScan& scan) { return IsThing(n) && Where(n, scan) != kNowhere; }

// A noun's field, false for a number that is no noun whichever way it is asked.
bool NounField(int n, bool NounRecord::*field, bool wanted) { return IsNoun(n) && Noun(n).*field == wanted; }

// Above and below are strict: against a limit of 10, a value of 10 is equal and neither of the
// others.
enum class Compare { kEqual, kAbove, kBelow };

bool Compared(int value, int limit, Compare how) {
    switch (how) {
        case Compare::kEqual:
            return value == limit;
        case Compare::kAbove:
            return value > limit;
        case Compare::kBelow:
            return value < limit;
    }
    // Reached only by a value outside the enumeration; each named case returns from the switch.
    return false;
}

// The member pointer picks the field, points or weight. When the command's noun number is no noun,
// equal, above and below are all false, so a failed "above" does not prove "equal or below".
bool NounWord(const ParsedCommand& command, int16_t NounRecord::*field, int16_t limit, Compare how) {
    int n = command.noun_number;
    return IsNoun(n) && Compared(Noun(n).*field, limit, how);
}

// A number outside 0 to 255 is neither set nor clear: flag 256 fails both questions.
bool FlagIs(int16_t flag, bool wanted) {
    return flag >= 0 && flag < kFlagCount && world.flags[flag] == wanted;
}

// Accepts 0 to 25. Callers must ask this before they index, since the array access itself is not
// checked here.
bool InTable(int16_t index) { return index >= 0 && index < kTableSize; }

bool CounterIs(int16_t counter, int16_t limit, Compare how) {
    return InTable(counter) && Compared(world.counters[counter], limit, how);
}

bool VariableIs(int16_t variable, int16_t limit, Compare how) {
    return InTable(variable) && Compared(world.variables[variable], limit, how);
}

// Only what is held in hand counts: not worn things, not things inside carried containers.
bool HoldsValuable(int16_t points) {
    // The threshold is included, unlike in the strict comparisons: a held noun worth 10 satisfies
    // a limit of 10. The first match ends the search.
    for (int n = kFirstNoun; n <= world.max_noun; ++n)
        if (RawLocation(static_cast<ObjectNumber>(n)) == kCarried && Noun(n).points >= points) return true;
    return false;
}

// The draw runs from 0 to the limit taken without sign, so a negative variable is always below it.
bool VariableBelowRandom(int16_t variable, int16_t limit) {
    // A bad index returns before the draw, so it uses up no random number.
    if (!InTable(variable)) return false;
    // The sum is made in int, so a limit of -1 becomes 65535 and then 65536 without wrapping. With
    // limit 5 and a variable of 3, the draws 4 and 5 out of 0 to 5 give true.
    int draw = RandomBelow(static_cast<uint16_t>(limit) + 1);
    return world.variables[variable] < draw;
}

bool AddresseeReachable(const ParsedCommand& command) {
    return IsCreature(command.name_number) && IsPresent(command.name_number);
}

// Declared here because RunCondition calls them before their bodies appear. The unnamed namespace
// reopened below is the same one within this source file, so these match the definitions there.
bool ObjectCondition(int code, int16_t a, int16_t b, ScriptScan& scan);
bool NounCondition(int code, int16_t a, ScriptScan& scan);
bool NumberCondition(int code, int16_t a, int16_t b);

}  // namespace

// Gives the plain answer of the condition. It is not told of a Not before the token, so the caller
// has to apply that. Operands a code does not use are ignored.
bool RunCondition(int code, int16_t a, int16_t b, ScriptScan& scan) {
    // The tests of a named thing and of the command's noun come first: scripts ask them most.
    if (code >= kThingReachable && code <= kThingMovable) return ObjectCondition(code, a, b, scan);
    // Both range tests rely on the codes of a group lying next to each other. A code added inside
    // a range never reaches the switch below, and without a case in the group's own function it is
    // false.
    if (code >= kNounReachable && code <= kNounLighterThan) return NounCondition(code, a, scan);
    const ObjectNumber here = world.current_room;
    switch (code) {
        case kPlayerInRoom:
            return here == a;
        case kPlayerRoomAbove:
            return here > a;
        case kPlayerRoomBelow:
            return here < a;
        case kRoomIsNew:
            return world.first_visit;
        case kJustStarted:
            return world.fresh_start;
        case kHoldsAnything:
            return world.carried_count > 0;
        case kHoldsNothing:
            return world.carried_count < 1;
        case kWearsAnything:
            return world.worn_count > 0;
        case kHoldsValuable:
            return HoldsValuable(a);
        case kWearsNothing:
            return world.worn_count < 1;
        case kBurdenIs:
            return CarriedWeight() == a;
        case kBurdenAbove:
            return CarriedWeight() > a;
        case kBurdenBelow:
            return CarriedWeight() < a;
        case kRoomVisible:
            return RoomIsLit();
        case kRoomWantsLight:
            return Room(here).light > 0;
        case kAddresseeReachable:
            return AddresseeReachable(scan.turn->command);
        case kAddresseeIs:
            // During the every-turn pass RunScriptPasses sets this number to 0, so a test for a
            // particular creature sees nobody addressed even if the player named one.
            return scan.turn->command.name_number == a;
        case kNounNumberIs:
            return scan.turn->command.noun_number == a;
        case kObjectNumberIs:
            return scan.turn->command.object_number == a;
        case kHoldsContents:
            return ContentsCount(a) > 0;
        case kPercentChance:
            // The draw is 0 to 99, so 30 succeeds on 0 to 29, 0 or less never does and 100 or more
            // always does. Each evaluation draws afresh.
            return a > RandomBelow(100);
        case kPlayerSaysYes:
            // Each evaluation prompts again, so testing yes and then no asks the player twice. An
            // empty answer comes back as a blank and satisfies neither, so No is not the opposite
            // of Yes.
            return AskYesNo() == 'Y';
        case kPlayerSaysNo:
            return AskYesNo() == 'N';
        case kVerbIsMove:
            // Read from the turn's command and not from the scan's words: in the every-turn pass
            // those are ANY, while the command still holds the player's verb.
            return IsDirectionWord(scan.turn->command.verb_word.view());
        case kNounNamesCreature:
            return IsCreatureWord(scan.turn->command.noun_word.view());
        case kObjectNamesCreature:
            return IsCreatureWord(scan.turn->command.object_word.view());
        case kObjectReachable:
            return Reachable(scan.turn->command.object_number);
        default:
            break;
    }
    return NumberCondition(code, a, b);
}

namespace {

// Codes 13 to 31: a thing or creature named by its number.
bool ObjectCondition(int code, int16_t a, int16_t b, ScriptScan& scan) {
    switch (code) {
        case kThingReachable:
            return Reachable(a);
        case kThingWorn:
            return LocatedAt(a, kWorn, scan);
        case kThingHeld:
            return LocatedAt(a, kCarried, scan);
        case kThingGone:
            return LocatedAt(a, kNowhere, scan);
        case kThingExists:
            return Exists(a, scan);
        case kThingHere:
            return LocatedAt(a, world.current_room, scan);
        case kThingAt:
            // Here b is the place; it is compared with the stored location, as in RawlyAt.
            return RawlyAt(a, b);
        case kThingsShareLocation:
            // Both numbers must be things before their places are compared. Two things that are
            // both nowhere count as sharing a location.
            return IsThing(a) && IsThing(b) && Where(a, scan) == Where(b, scan);
        case kThingSwitchedOn:
            return NounField(a, &NounRecord::is_on, true);
        case kThingSwitchedOff:
            // Not simply the reverse of the case above: a creature or an unknown number is neither
            // on nor off. The same holds for open and shut, locked and unlocked.
            return NounField(a, &NounRecord::is_on, false);
        case kCreatureFollows:
            return IsCreature(a) && Creature(a).follows_player;
        case kThingOpen:
            return NounField(a, &NounRecord::is_open, true);
        case kThingShut:
            return NounField(a, &NounRecord::is_open, false);
        case kThingLocked:
            return NounField(a, &NounRecord::is_locked, true);
        case kThingUnlocked:
            return NounField(a, &NounRecord::is_locked, false);
        case kThingEdible:
            return NounField(a, &NounRecord::edible, true);
        case kThingDrinkable:
            return NounField(a, &NounRecord::drinkable, true);
        case kThingPoisonous:
            return NounField(a, &NounRecord::poisonous, true);
        case kThingMovable:
            return NounField(a, &NounRecord::movable, true);
        default:
            return false;
    }
}

// Codes 32 to 54: the noun of the command.
bool NounCondition(int code, int16_t a, ScriptScan& scan) {
    // Taken from the command at the moment of asking. A Reroute whose target noun is OBJECT has by
    // then put the old object's number here, so the new block tests that thing.
    const int noun = scan.turn->command.noun_number;
    switch (code) {
        case kNounReachable:
            return Reachable(noun);
        case kNounWorn:
            return LocatedAt(noun, kWorn, scan);
        case kNounHeld:
            return LocatedAt(noun, kCarried, scan);
        case kNounGone:
            return LocatedAt(noun, kNowhere, scan);
        case kNounExists:
            return Exists(noun, scan);
        case kNounHere:
            return LocatedAt(noun, world.current_room, scan);
        case kNounAt:
            // The noun comes from the command, which frees the first operand to be the place.
            return RawlyAt(noun, a);
        case kNounSwitchedOn:
            return NounField(noun, &NounRecord::is_on, true);
        case kNounSwitchedOff:
            return NounField(noun, &NounRecord::is_on, false);
        case kNounOpen:
            return NounField(noun, &NounRecord::is_open, true);
        case kNounShut:
            return NounField(noun, &NounRecord::is_open, false);
        case kNounLocked:
            return NounField(noun, &NounRecord::is_locked, true);
        case kNounUnlocked:
            return NounField(noun, &NounRecord::is_locked, false);
        case kNounEdible:
            return NounField(noun, &NounRecord::edible, true);
        case kNounDrinkable:
            return NounField(noun, &NounRecord::drinkable, true);
        case kNounPoisonous:
            return NounField(noun, &NounRecord::poisonous, true);
        case kNounMovable:
            return NounField(noun, &NounRecord::movable, true);
        case kNounWorthIs:
            return NounWord(scan.turn->command, &NounRecord::points, a, Compare::kEqual);
        case kNounWorthAbove:
            return NounWord(scan.turn->command, &NounRecord::points, a, Compare::kAbove);
        case kNounWorthBelow:
            return NounWord(scan.turn->command, &NounRecord::points, a, Compare::kBelow);
        case kNounWeighs:
            return NounWord(scan.turn->command, &NounRecord::weight, a, Compare::kEqual);
        case kNounHeavierThan:
            return NounWord(scan.turn->command, &NounRecord::weight, a, Compare::kAbove);
        case kNounLighterThan:
            return NounWord(scan.turn->command, &NounRecord::weight, a, Compare::kBelow);
        default:
            return false;
    }
}

// Codes 57 to 77: flags, score, typed numbers and answers, turns, counters, variables.
bool NumberCondition(int code, int16_t a, int16_t b) {
    switch (code) {
        case kFlagSet:
            return FlagIs(a, true);
        case kFlagClear:
            return FlagIs(a, false);
        case kScoreIs:
            return Compared(ComputeScore(), a, Compare::kEqual);
        case kScoreAbove:
            return Compared(ComputeScore(), a, Compare::kAbove);
        case kScoreBelow:
            return Compared(ComputeScore(), a, Compare::kBelow);
        case kTypedNumberIs:
            // Holds the number from the last InputNumber, which can lie outside the range asked
            // for when the input ended.
            return Compared(script_state.typed_number, a, Compare::kEqual);
        case kTypedNumberAbove:
            return Compared(script_state.typed_number, a, Compare::kAbove);
        case kTypedNumberBelow:
            return Compared(script_state.typed_number, a, Compare::kBelow);
        case kAnswerRight:
            return script_state.answer_correct;
        case kAnswerNotRight:
            // PoseQuestion clears the result before it checks the question, so this is also true
            // after a question number out of range or a question whose text is NONE.
            return !script_state.answer_correct;
        case kTurnIs:
            return Compared(world.turn_count, a, Compare::kEqual);
        case kTurnAbove:
            return Compared(world.turn_count, a, Compare::kAbove);
        case kTurnBelow:
            return Compared(world.turn_count, a, Compare::kBelow);
        case kCounterIs:
            return CounterIs(a, b, Compare::kEqual);
        case kCounterAbove:
            return CounterIs(a, b, Compare::kAbove);
        case kCounterBelow:
            return CounterIs(a, b, Compare::kBelow);
        case kVariableIs:
            return VariableIs(a, b, Compare::kEqual);
        case kVariableAbove:
            return VariableIs(a, b, Compare::kAbove);
        case kVariableBelow:
            return VariableIs(a, b, Compare::kBelow);
        case kVariableBelowVariable:
            // The second index is checked here because its value is read to serve as the limit;
            // VariableIs checks only the first. With variables of 4 and 7 the test is 4 < 7, and
            // equal values fail.
            return InTable(b) && VariableIs(a, world.variables[b], Compare::kBelow);
        case kVariableBelowRandom:
            return VariableBelowRandom(a, b);
        default:
            return false;
    }
}

}  // namespace
