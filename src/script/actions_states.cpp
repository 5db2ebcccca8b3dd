// The state actions: things opened, shut, locked and unlocked by a script.
#include "script/actions.h"

void SetOpenState(ObjectNumber noun, bool open) {
    if (IsNoun(noun)) Noun(noun).is_open = open;
}

void SetLockState(ObjectNumber noun, bool locked) {
    if (IsNoun(noun)) Noun(noun).is_locked = locked;
}
