// RunAction: each action code of a token program, in code order, sent to the
// action that carries it out.
#include "script/actions.h"
#include "console/console.h"
#include "text/text.h"
#include "verbs/verbs.h"

namespace {

// The thing a variable names; 0 (nothing) when the variable number names none.
ObjectNumber VariableValue(int index) {
    // VariableSlot gives a null pointer for a number that names no variable, so the pointer is
    // tested before it is read.
    const int16_t* slot = VariableSlot(index);
    return slot ? *slot : 0;
}

// VariableValue returns 0 both for a missing variable and for one that holds 0; this test tells
// the two apart, so the cases below ask it before they act on the value.
bool VariableExists(int index) { return VariableSlot(index) != nullptr; }

}  // namespace

// Carries out one action. What a and b mean depends on the code: a thing, a place, a variable
// number, a message or an amount; a case that needs fewer operands ignores the rest. The scan is
// handed on only to actions that end it or read its trace setting.
void RunAction(int code, int16_t a, int16_t b, ScriptScan& scan) {
    // scan.turn must be set before the call, because it is followed without a test.
    const ParsedCommand& command = scan.turn->command;
    const ObjectNumber noun = command.noun_number;
    const ObjectNumber object = command.object_number;
    // Read once per action, so a program that moves the player and then fetches something uses the
    // new room for the second action.
    const ObjectNumber here = world.current_room;
    switch (code) {
        case kMovePlayerTo:
            MovePlayerTo(a);
            break;
        case kMovePlayerRandomly:
            MovePlayerRandomly(a, b);
            break;
        case kStoreRoomInVariable:
            StoreInVariable(a, here);
            break;
        case kStoreNounInVariable:
            StoreInVariable(a, noun);
            break;
        case kStoreObjectInVariable:
            StoreInVariable(a, object);
            break;
        case kMovePlayerToVariable:
            // The variable's value still has to name a room, or MovePlayerTo moves nobody.
            if (VariableExists(a)) MovePlayerTo(VariableValue(a));
            break;
        case kPlaceAtVariable:
            // Here the variable is b and gives the place, while a is the thing itself. Without the
            // test a missing variable would read as place 0, which takes the thing out of play.
            if (VariableExists(b)) SetLocation(a, VariableValue(b));
            break;
        case kGiveVariableThing:
            if (VariableExists(a)) SetLocation(VariableValue(a), kCarried);
            break;
        case kShowVariableMessage:
            if (VariableExists(a)) ShowMessage(VariableValue(a), command);
            break;
        case kGiveToPlayer:
            SetLocation(a, kCarried);
            break;
        case kDressPlayer:
            SetLocation(a, kWorn);
            break;
        // Three codes share one effect: a is put in the current room, wherever it was before.
        case kReleaseHere:
        case kSummonHere:
        case kFetchHere:
            SetLocation(a, here);
            break;
        case kGiveNounToPlayer:
            SetLocation(noun, kCarried);
            break;
        case kDressPlayerInNoun:
            SetLocation(noun, kWorn);
            break;
        case kReleaseNounHere:
        case kSummonNounHere:
        case kFetchNounHere:
            SetLocation(noun, here);
            break;
        case kReleaseAllHeld:
            ReleaseAllAt(kCarried);
            break;
        case kReleaseAllWorn:
            ReleaseAllAt(kWorn);
            break;
        // Also ends the scan and clears the pending command, so no built-in verb answers after the
        // death.
        case kSlayPlayer:
            SlayPlayer(scan);
            break;
        case kPlaceAt:
            SetLocation(a, b);
            break;
        case kPlaceNounAt:
            SetLocation(noun, a);
            break;
        case kPlaceAllHeldAt:
            // The comparison is "more points than", so -1 lets things worth 0 go along with the
            // valuable ones. Worn things stay, since only carried ones are looked at.
            PlaceHeldWorthAbove(a, -1);
            break;
        case kPlaceValuablesAt:
            // With b = 5 a carried thing worth 5 stays and one worth 6 goes.
            PlaceHeldWorthAbove(a, b);
            break;
        case kMoveContentsTo:
            MoveContentsTo(a, b);
            break;
        case kRemoveFromPlay:
            SetLocation(a, kNowhere);
            break;
        case kRemoveNounFromPlay:
            SetLocation(noun, kNowhere);
            break;
        case kExchangePlaces:
            ExchangePlaces(a, b);
            break;
        case kPlaceWith:
            // The companion's own holder is used: if it lies in a container, a goes into that
            // container too.
            PlaceWith(a, b);
            break;
        case kPlaceNounWith:
            PlaceWith(noun, a);
            break;
        case kMakeFollower:
            SetFollowing(a, true);
            break;
        case kDropFollower:
            SetFollowing(a, false);
            break;
        case kDispatchFollowers:
            DispatchFollowers(a);
            break;
        case kShowRandomMessage:
            // Both ends count: 10 and 12 give a span of 3, so message 10, 11 or 12.
            ShowRandomMessage(a, b, command);
            break;
        case kListHolder:
            ListContents(a, 1);
            break;
        case kSetOpen:
            SetOpenState(a, true);
            break;
        case kSetShut:
            SetOpenState(a, false);
            break;
        case kSetLocked:
            SetLockState(a, true);
            break;
        case kSetUnlocked:
            SetLockState(a, false);
            break;
        case kSetNounOpen:
            SetOpenState(noun, true);
            break;
        case kSetNounShut:
            SetOpenState(noun, false);
            break;
        case kSetNounLocked:
            SetLockState(noun, true);
            break;
        case kSetNounUnlocked:
            SetLockState(noun, false);
            break;
        case kReportScore:
            ScoreSummary();
            break;
        case kRaiseScore:
            world.bonus_score = Add16(world.bonus_score, a);
            break;
        case kLowerScore:
            world.bonus_score = Add16(world.bonus_score, -a);
            break;
        case kReportInventory:
            ShowInventory();
            break;
        case kPauseForKey:
            WaitForReturn();
            break;
        case kReportTimePassing:
            WaitTurn();
            break;
        case kPauseSeconds:
            // The wait in milliseconds wraps at 65536: 65 seconds give 65000, but 66 give 66000 -
            // 65536 = 464.
            PauseSeconds(a);
            break;
        case kBlankScreen:
            ClearScreen();
            break;
        case kShowDescription:
            ShowDescription(a, command);
            break;
        case kForceRoomDescription:
            ForceRoomDescription();
            break;
        case kShowMessage:
            ShowMessage(a, command);
            break;
        case kEmptyLine:
            // Goes through EmptyLine rather than GameBlankLine so that the pager counts the line.
            EmptyLine();
            break;
        case kSoundTone:
            SoundTone(a, b);
            break;
        case kInputNumber:
            InputNumber(a, b);
            break;
        case kPoseQuestion:
            PoseQuestion(a);
            break;
        case kAlterExit:
            AlterExit(a, b, scan.trace);
            break;
        case kRaiseFlag:
            SetFlag(a, true);
            break;
        case kLowerFlag:
            SetFlag(a, false);
            break;
        case kFlipFlag:
            FlipFlag(a);
            break;
        case kArmCounter:
            SetCounter(a, 1);
            break;
        case kDisarmCounter:
            SetCounter(a, 0);
            break;
        case kAssignVariable:
            // b is the value itself here; in the sum and difference cases below it is the number
            // of a second variable.
            StoreInVariable(a, b);
            break;
        case kIncreaseVariable:
            AddToVariable(a, b);
            break;
        case kDecreaseVariable:
            // Negation is done in int and the amount is passed as int, so b = -32768 becomes 32768
            // without overflow.
            AddToVariable(a, -b);
            break;
        case kSumVariables:
            AddVariables(a, b, +1);
            break;
        case kDiffVariables:
            AddVariables(a, b, -1);
            break;
        case kRollVariable:
            RollVariable(a, b);
            break;
        case kNounNumeral:
            // Passes the word from the scan, not the resolved noun number used by the cases above.
            StoreNumeral(a, scan.noun);
            break;
        case kObjectNumeral:
            StoreNumeral(a, scan.object);
            break;
        case kDeclareWin:
            // Only marks the current room; the scan is not touched, so later actions of the
            // program can still run.
            DeclareWin();
            break;
        case kDeclareEnd:
            DeclareEnd();
            break;
        case kSkipToNextCommand:
            // The three endings build on each other: this one clears scan.ok, StopCommandScan also
            // pulls the end back to the present position, and FinishTurn also clears the pending
            // command.
            SkipToNextCommand(scan);
            break;
        case kStopCommandScan:
            StopCommandScan(scan);
            break;
        case kFinishTurn:
            FinishTurn(scan);
            break;
        // A code without a case passes silently and changes nothing, so a new action has no effect
        // until it gets a case here.
        default:
            break;  // Reroute and the non-actions belong to the scan itself
    }
}
