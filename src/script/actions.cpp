// RunAction: each action code of a token program, in code order, sent to the
// action that carries it out.
#include "console/console.h"
#include "parser/parser.h"
#include "script/actions.h"
#include "text/text.h"
#include "verbs/verbs.h"

namespace {

// The thing a variable names; 0 (nothing) when the variable number names none.
ObjectNumber VariableValue(int index) {
    const int16_t* slot = VariableSlot(index);
    return slot ? *slot : 0;
}

bool VariableExists(int index) { return VariableSlot(index) != nullptr; }

}  // namespace

void RunAction(int code, int16_t a, int16_t b, ScriptScan& scan) {
    const ObjectNumber noun = parser.command.noun_number;
    const ObjectNumber object = parser.command.object_number;
    const ObjectNumber here = world.current_room;
    switch (code) {
    case 92: MovePlayerTo(a); break;
    case 93: MovePlayerRandomly(a, b); break;
    case 94: StoreInVariable(a, here); break;
    case 95: StoreInVariable(a, noun); break;
    case 96: StoreInVariable(a, object); break;
    case 97: if (VariableExists(a)) MovePlayerTo(VariableValue(a)); break;
    case 98: if (VariableExists(b)) SetLocation(a, VariableValue(b)); break;
    case 99: if (VariableExists(a)) SetLocation(VariableValue(a), kCarried); break;
    case 100: if (VariableExists(a)) ShowMessage(VariableValue(a)); break;
    case 101: SetLocation(a, kCarried); break;
    case 102: SetLocation(a, kWorn); break;
    case 103: case 104: case 112: SetLocation(a, here); break;
    case 105: SetLocation(noun, kCarried); break;
    case 106: SetLocation(noun, kWorn); break;
    case 107: case 108: case 114: SetLocation(noun, here); break;
    case 109: ReleaseAllAt(kCarried); break;
    case 110: ReleaseAllAt(kWorn); break;
    case 111: SlayPlayer(scan); break;
    case 113: SetLocation(a, b); break;
    case 115: SetLocation(noun, a); break;
    case 116: PlaceHeldWorthAbove(a, -1); break;
    case 117: PlaceHeldWorthAbove(a, b); break;
    case 118: MoveContentsTo(a, b); break;
    case 119: SetLocation(a, kNowhere); break;
    case 120: SetLocation(noun, kNowhere); break;
    case 121: ExchangePlaces(a, b); break;
    case 122: PlaceWith(a, b); break;
    case 123: PlaceWith(noun, a); break;
    case 124: SetFollowing(a, true); break;
    case 125: SetFollowing(a, false); break;
    case 126: DispatchFollowers(a); break;
    case 128: ShowRandomMessage(a, b); break;
    case 129: ListContents(a, 1); break;
    case 130: SetOpenState(a, true); break;
    case 131: SetOpenState(a, false); break;
    case 132: SetLockState(a, true); break;
    case 133: SetLockState(a, false); break;
    case 134: SetOpenState(noun, true); break;
    case 135: SetOpenState(noun, false); break;
    case 136: SetLockState(noun, true); break;
    case 137: SetLockState(noun, false); break;
    case 138: ScoreSummary(); break;
    case 139: world.bonus_score = Add16(world.bonus_score, a); break;
    case 140: world.bonus_score = Add16(world.bonus_score, -a); break;
    case 141: ShowInventory(); break;
    case 142: WaitForReturn(); break;
    case 143: WaitTurn(); break;
    case 144: PauseSeconds(a); break;
    case 145: ClearScreen(); break;
    case 146: ShowDescription(a); break;
    case 147: ForceRoomDescription(); break;
    case 148: ShowMessage(a); break;
    case 149: EmptyLine(); break;
    case 150: SoundTone(a, b); break;
    case 151: InputNumber(a, b); break;
    case 152: PoseQuestion(a); break;
    case 153: AlterExit(a, b, scan.trace); break;
    case 154: SetFlag(a, true); break;
    case 155: SetFlag(a, false); break;
    case 156: FlipFlag(a); break;
    case 157: SetCounter(a, 1); break;
    case 158: SetCounter(a, 0); break;
    case 159: StoreInVariable(a, b); break;
    case 160: AddToVariable(a, b); break;
    case 161: AddToVariable(a, -b); break;
    case 162: AddVariables(a, b, +1); break;
    case 163: AddVariables(a, b, -1); break;
    case 164: RollVariable(a, b); break;
    case 165: StoreNumeral(a, scan.noun); break;
    case 166: StoreNumeral(a, scan.object); break;
    case 167: DeclareWin(); break;
    case 168: DeclareEnd(); break;
    case 169: SkipToNextCommand(scan); break;
    case 170: StopCommandScan(scan); break;
    case 171: FinishTurn(scan); break;
    default: break;  // Reroute and the non-actions belong to the scan itself
    }
}
