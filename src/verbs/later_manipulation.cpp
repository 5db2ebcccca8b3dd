// Manipulation and conversation: still to come. The entry points exist so the dispatcher calls
// them at their places; until the family is built they do nothing.
#include "verbs/verbs.h"

void TurnThing(const Word&, const Word&, const Word&) {}
void PushThing(const Word&, const Word&, const Word&) {}
void PullThing(const Word&, const Word&, const Word&) {}
void PlayWithThing(const Word&) {}
void ChangeLocationsVerb(const Word&) {}
void SayMagicWord() {}
void TalkTo(const Word&, const Word&) {}
void AskAbout(const Word&, const Word&) {}
