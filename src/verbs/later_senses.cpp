// Eating, drinking, reading, examining and light: still to come. The entry points exist so the dispatcher calls
// them at their places; until the family is built they do nothing.
#include "verbs/verbs.h"

void EatThing(const Word&) {}
void DrinkThing(const Word&) {}
void SwallowThing(const Word&) {}
void ReadThing(const Word&) {}
void ExamineThing(const Word&) {}
void LightThing(const Word&) {}
void ExtinguishThing(const Word&) {}
