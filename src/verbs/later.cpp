// Verb families still to come: each entry point exists so the dispatcher calls
// it at its place; until its family is built it does nothing.
#include "verbs/verbs.h"

void PutThing(const Word&, const Word&, const Word&) {}
void OpenThing(const Word&, const Word&, const Word&) {}
void UnlockThing(const Word&, const Word&, const Word&) {}
void LockThing(const Word&, const Word&, const Word&) {}
void CloseThing(const Word&) {}
void EatThing(const Word&) {}
void DrinkThing(const Word&) {}
void SwallowThing(const Word&) {}
void ReadThing(const Word&) {}
void ExamineThing(const Word&) {}
void LightThing(const Word&) {}
void ExtinguishThing(const Word&) {}
void TurnThing(const Word&, const Word&, const Word&) {}
void PushThing(const Word&, const Word&, const Word&) {}
void PullThing(const Word&, const Word&, const Word&) {}
void PlayWithThing(const Word&) {}
void ChangeLocationsVerb(const Word&) {}
void SayMagicWord() {}
void TalkTo(const Word&, const Word&) {}
void AskAbout(const Word&, const Word&) {}
void Attack(const Word&, const Word&, const Word&) {}
void Shoot(const Word&, const Word&, const Word&) {}
void ThrowThing(const Word&, const Word&, const Word&) {}
