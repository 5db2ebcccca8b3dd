// Putting things in, on and under: still to come. The entry points exist so the dispatcher calls
// them at their places; until the family is built they do nothing.
#include "verbs/verbs.h"

void PutThing(const Word&, const Word&, const Word&) {}
