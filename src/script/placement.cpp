// Moving things and creatures with the contents counts kept, and followers.
#include "script/script.h"
#include "verbs/verbs.h"

ObjectNumber RawLocation(ObjectNumber n) {
    if (IsNoun(n)) return Noun(n).location;
    if (IsCreature(n)) return Creature(n).location;
    return 0;
}

void SetLocation(ObjectNumber n, ObjectNumber place) {
    if (IsNoun(n)) {
        // Containment stays a tree: a thing is never put inside itself.
        if (WouldContain(n, place)) return;
        NounRecord& noun = Noun(n);
        AdjustContentsCount(noun.location, -1);
        noun.location = place;
        ClearPosition(n);
        if (place != 0) AdjustContentsCount(place, +1);
    } else if (IsCreature(n)) {
        Creature(n).location = place;
    }
}

void MoveFollowers(ObjectNumber from, ObjectNumber to) {
    for (int c = kFirstCreature; c <= world.max_creature; ++c) {
        CreatureRecord& creature = Creature(c);
        if (creature.location == from && creature.follows_player) creature.location = to;
    }
}

int OppositeDirection(int index) {
    static const int kOpposite[kExitCount] = {1, 0, 3, 2, 7, 6, 5, 4, 9, 8, 11, 10};
    return index >= 0 && index < kExitCount ? kOpposite[index] : 0;
}
