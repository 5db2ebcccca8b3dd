// Combat: still to come. The entry points exist so the dispatcher calls
// them at their places; until the family is built they do nothing.
#include "verbs/verbs.h"

void Attack(const Word&, const Word&, const Word&) {}
void Shoot(const Word&, const Word&, const Word&) {}
void ThrowThing(const Word&, const Word&, const Word&) {}
