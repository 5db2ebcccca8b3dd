// The condition tokens (codes 0 to 89): where the player and the things are,
// their states, flags, counters, variables, score, turns and what was typed.
#include "parser/parser.h"
#include "script/tokens.h"
#include "text/text.h"

ScriptState script_state;

namespace {

constexpr int kFlagCount = 256;
constexpr int kTableSize = 26;  // counters and variables

bool IsThing(int n) { return IsNoun(n) || IsCreature(n); }

// Location tests look at things and creatures only; any other number names nothing there.
bool LocatedAt(int n, ObjectNumber place) { return IsThing(n) && ObjectLocation(static_cast<ObjectNumber>(n)) == place; }
bool Reachable(int n) { return IsThing(n) && IsPresent(static_cast<ObjectNumber>(n)); }
bool RawlyAt(int n, ObjectNumber place) { return IsThing(n) && RawLocation(static_cast<ObjectNumber>(n)) == place; }
bool Exists(int n) { return IsThing(n) && ObjectLocation(static_cast<ObjectNumber>(n)) != kNowhere; }

// A noun's field, false for a number that is no noun whichever way it is asked.
bool NounField(int n, bool NounRecord::*field, bool wanted) { return IsNoun(n) && Noun(n).*field == wanted; }

enum class Compare { kEqual, kAbove, kBelow };

bool Compared(int value, int limit, Compare how) {
    switch (how) {
    case Compare::kEqual: return value == limit;
    case Compare::kAbove: return value > limit;
    case Compare::kBelow: return value < limit;
    }
    return false;
}

bool NounWord(int16_t NounRecord::*field, int16_t limit, Compare how) {
    int n = parser.command.noun_number;
    return IsNoun(n) && Compared(Noun(n).*field, limit, how);
}

bool FlagIs(int16_t flag, bool wanted) { return flag >= 0 && flag < kFlagCount && world.flags[flag] == wanted; }

bool InTable(int16_t index) { return index >= 0 && index < kTableSize; }

bool CounterIs(int16_t counter, int16_t limit, Compare how) {
    return InTable(counter) && Compared(world.counters[counter], limit, how);
}

bool VariableIs(int16_t variable, int16_t limit, Compare how) {
    return InTable(variable) && Compared(world.variables[variable], limit, how);
}

// Only what is held in hand counts: not worn things, not things inside carried containers.
bool HoldsValuable(int16_t points) {
    for (int n = kFirstNoun; n <= world.max_noun; ++n)
        if (RawLocation(static_cast<ObjectNumber>(n)) == kCarried && Noun(n).points >= points) return true;
    return false;
}

// The draw runs from 0 to the limit taken without sign, so a negative variable is always below it.
bool VariableBelowRandom(int16_t variable, int16_t limit) {
    if (!InTable(variable)) return false;
    int draw = RandomBelow(static_cast<uint16_t>(limit) + 1);
    return world.variables[variable] < draw;
}

bool AddresseeReachable() { return IsCreature(parser.command.name_number) && IsPresent(parser.command.name_number); }

bool ObjectCondition(int code, int16_t a, int16_t b);
bool NounCondition(int code, int16_t a);
bool NumberCondition(int code, int16_t a, int16_t b);

}  // namespace

bool RunCondition(int code, int16_t a, int16_t b, ScriptScan&) {
    const ObjectNumber here = world.current_room;
    switch (code) {
    case 0: return here == a;
    case 1: return here > a;
    case 2: return here < a;
    case 3: return world.first_visit;
    case 4: return world.fresh_start;
    case 5: return world.carried_count > 0;
    case 6: return world.carried_count < 1;
    case 7: return world.worn_count > 0;
    case 8: return HoldsValuable(a);
    case 9: return world.worn_count < 1;
    case 10: return CarriedWeight() == a;
    case 11: return CarriedWeight() > a;
    case 12: return CarriedWeight() < a;
    case 55: return RoomIsLit();
    case 56: return Room(here).light > 0;
    case 78: return AddresseeReachable();
    case 79: return parser.command.name_number == a;
    case 80: return parser.command.noun_number == a;
    case 81: return parser.command.object_number == a;
    case 82: return ContentsCount(a) > 0;
    case 83: return a > RandomBelow(100);
    case 84: return AskYesNo() == 'Y';
    case 85: return AskYesNo() == 'N';
    case 86: return IsDirectionWord(parser.command.verb_word.view());
    case 87: return IsCreatureWord(parser.command.noun_word.view());
    case 88: return IsCreatureWord(parser.command.object_word.view());
    case 89: return Reachable(parser.command.object_number);
    default: break;
    }
    if (code >= 13 && code <= 31) return ObjectCondition(code, a, b);
    if (code >= 32 && code <= 54) return NounCondition(code, a);
    return NumberCondition(code, a, b);
}

namespace {

// Codes 13 to 31: a thing or creature named by its number.
bool ObjectCondition(int code, int16_t a, int16_t b) {
    switch (code) {
    case 13: return Reachable(a);
    case 14: return LocatedAt(a, kWorn);
    case 15: return LocatedAt(a, kCarried);
    case 16: return LocatedAt(a, kNowhere);
    case 17: return Exists(a);
    case 18: return LocatedAt(a, world.current_room);
    case 19: return RawlyAt(a, b);
    case 20: return IsThing(a) && IsThing(b) && ObjectLocation(a) == ObjectLocation(b);
    case 21: return NounField(a, &NounRecord::is_on, true);
    case 22: return NounField(a, &NounRecord::is_on, false);
    case 23: return IsCreature(a) && Creature(a).follows_player;
    case 24: return NounField(a, &NounRecord::is_open, true);
    case 25: return NounField(a, &NounRecord::is_open, false);
    case 26: return NounField(a, &NounRecord::is_locked, true);
    case 27: return NounField(a, &NounRecord::is_locked, false);
    case 28: return NounField(a, &NounRecord::edible, true);
    case 29: return NounField(a, &NounRecord::drinkable, true);
    case 30: return NounField(a, &NounRecord::poisonous, true);
    case 31: return NounField(a, &NounRecord::movable, true);
    default: return false;
    }
}

// Codes 32 to 54: the noun of the command.
bool NounCondition(int code, int16_t a) {
    const int noun = parser.command.noun_number;
    switch (code) {
    case 32: return Reachable(noun);
    case 33: return LocatedAt(noun, kWorn);
    case 34: return LocatedAt(noun, kCarried);
    case 35: return LocatedAt(noun, kNowhere);
    case 36: return Exists(noun);
    case 37: return LocatedAt(noun, world.current_room);
    case 38: return RawlyAt(noun, a);
    case 39: return NounField(noun, &NounRecord::is_on, true);
    case 40: return NounField(noun, &NounRecord::is_on, false);
    case 41: return NounField(noun, &NounRecord::is_open, true);
    case 42: return NounField(noun, &NounRecord::is_open, false);
    case 43: return NounField(noun, &NounRecord::is_locked, true);
    case 44: return NounField(noun, &NounRecord::is_locked, false);
    case 45: return NounField(noun, &NounRecord::edible, true);
    case 46: return NounField(noun, &NounRecord::drinkable, true);
    case 47: return NounField(noun, &NounRecord::poisonous, true);
    case 48: return NounField(noun, &NounRecord::movable, true);
    case 49: return NounWord(&NounRecord::points, a, Compare::kEqual);
    case 50: return NounWord(&NounRecord::points, a, Compare::kAbove);
    case 51: return NounWord(&NounRecord::points, a, Compare::kBelow);
    case 52: return NounWord(&NounRecord::weight, a, Compare::kEqual);
    case 53: return NounWord(&NounRecord::weight, a, Compare::kAbove);
    case 54: return NounWord(&NounRecord::weight, a, Compare::kBelow);
    default: return false;
    }
}

// Codes 57 to 77: flags, score, typed numbers and answers, turns, counters, variables.
bool NumberCondition(int code, int16_t a, int16_t b) {
    switch (code) {
    case 57: return FlagIs(a, true);
    case 58: return FlagIs(a, false);
    case 59: return Compared(ComputeScore(), a, Compare::kEqual);
    case 60: return Compared(ComputeScore(), a, Compare::kAbove);
    case 61: return Compared(ComputeScore(), a, Compare::kBelow);
    case 62: return Compared(script_state.typed_number, a, Compare::kEqual);
    case 63: return Compared(script_state.typed_number, a, Compare::kAbove);
    case 64: return Compared(script_state.typed_number, a, Compare::kBelow);
    case 65: return script_state.answer_correct;
    case 66: return !script_state.answer_correct;
    case 67: return Compared(world.turn_count, a, Compare::kEqual);
    case 68: return Compared(world.turn_count, a, Compare::kAbove);
    case 69: return Compared(world.turn_count, a, Compare::kBelow);
    case 70: return CounterIs(a, b, Compare::kEqual);
    case 71: return CounterIs(a, b, Compare::kAbove);
    case 72: return CounterIs(a, b, Compare::kBelow);
    case 73: return VariableIs(a, b, Compare::kEqual);
    case 74: return VariableIs(a, b, Compare::kAbove);
    case 75: return VariableIs(a, b, Compare::kBelow);
    case 76: return InTable(b) && VariableIs(a, world.variables[b], Compare::kBelow);
    case 77: return VariableBelowRandom(a, b);
    default: return false;
    }
}

}  // namespace
