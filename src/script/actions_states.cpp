// The state actions: things opened, shut, locked and unlocked by a script.
#include "script/actions.h"

void SetOpenState(ObjectNumber noun, bool open) {
    if (!IsNoun(noun)) return;
    Noun(noun).is_open = open;
    MarkRecordChanged(noun);
}

void SetLockState(ObjectNumber noun, bool locked) {
    if (!IsNoun(noun)) return;
    Noun(noun).is_locked = locked;
    MarkRecordChanged(noun);
}
