// The token interpreter's inner interface: one scan of a block of commands,
// the conditions and the actions that run inside it.
#pragma once

#include <cstdint>

#include "format/tokens.h"
#include "script/script.h"
#include "verbs/verbs.h"
#include "world/location_memo.h"

// The state of one RunScripts call that the tokens can steer.
struct ScriptScan {
    Turn* turn = nullptr;  // the turn the call serves: its command and what it decides
    Word* verb = nullptr;  // the words passed to RunScripts, rewritten by a redirection
    Word* noun = nullptr;
    Word* object = nullptr;
    int p = 0;           // the command being run
    int end = 0;         // the last command of the block; an ending token sets it to p
    bool ok = true;      // false ends this command's program
    bool trace = false;  // flag 0 was set when the call began
    // Where things are, remembered between the call's actions; none outside a call.
    LocationMemo* locations = nullptr;
};

// Where a thing is, as ObjectLocation answers it, from the scan's memo when the call keeps one.
inline ObjectNumber WhereIs(int n, ScriptScan& scan) {
    auto thing = static_cast<ObjectNumber>(n);
    return scan.locations ? scan.locations->Of(thing) : ObjectLocation(thing);
}
// Location tests look at things and creatures only; any other number names nothing there.
inline bool ThingLocatedAt(int n, ObjectNumber place, ScriptScan& scan) {
    return (IsNoun(n) || IsCreature(n)) && WhereIs(n, scan) == place;
}

// A condition (codes 0..89): its truth. May ask the player (PlayerSaysYes, PlayerSaysNo).
bool RunCondition(int code, int16_t a, int16_t b, ScriptScan& scan);
// A condition that asks the player nothing and draws no random number: asked
// twice in a row, it answers the same and leaves no trace.
inline bool ConditionOnlyLooks(int code) {
    return code != kPlayerSaysYes && code != kPlayerSaysNo && code != kPercentChance &&
           code != kVariableBelowRandom;
}
// An action (codes 92..171 except Reroute, 127, which the scan itself handles).
void RunAction(int code, int16_t a, int16_t b, ScriptScan& scan);

// The globals that the question actions set and the conditions read.
struct ScriptState {
    int16_t typed_number = 0;
    bool answer_correct = false;
};
extern ScriptState script_state;
