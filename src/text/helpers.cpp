// The names of things and creatures as messages show them.
#include "text/text.h"

Word ObjectName(int number) {
    if (number == kCarried || number == kWorn || number == kNowhere) return Word();
    if (number < kFirstNoun) return LowerCased(Room(number).name.view());
    if (number < kFirstCreature) return LowerCased(Noun(number).name.view());
    return LowerCased(Creature(number).name.view());
}

Word AdjectiveOf(int number) {
    Word adjective;
    if (IsNoun(number)) adjective = Noun(number).adjective;
    else if (IsCreature(number)) adjective = Creature(number).adjective;
    if (adjective == " ") return Word();
    return LowerCased(adjective.view());
}
