// Opening, closing, locking and unlocking: still to come. The entry points exist so the dispatcher calls
// them at their places; until the family is built they do nothing.
#include "verbs/verbs.h"

void OpenThing(const Word&, const Word&, const Word&) {}
void UnlockThing(const Word&, const Word&, const Word&) {}
void LockThing(const Word&, const Word&, const Word&) {}
void CloseThing(const Word&) {}
