// Moving things and creatures with the contents counts kept, and followers.
#include "script/script.h"
#include "verbs/verbs.h"

namespace {

// A walk up the holders (nouns and creatures alike) never takes more steps
// than there are holders, so a damaged chain cannot hang it.
constexpr int kMaxChain = (kNounCapacity - kFirstNoun + 1) + (kCreatureCapacity - kFirstCreature + 1);

bool IsPlace(ObjectNumber place) {
    return place == kNowhere || place == kCarried || place == kWorn || IsRoom(place) || IsNoun(place) ||
           IsCreature(place);
}

// True when `place` is `thing` or lies inside it, through nouns and creatures.
bool WouldEncloseItself(ObjectNumber thing, ObjectNumber place) {
    for (int step = 0; step <= kMaxChain; ++step) {
        if (place == thing) return true;
        if (!IsNoun(place) && !IsCreature(place)) return false;
        place = RawLocation(place);
    }
    return true;
}

}  // namespace

ObjectNumber RawLocation(ObjectNumber n) {
    if (IsNoun(n)) return Noun(n).location;
    if (IsCreature(n)) return Creature(n).location;
    return 0;
}

bool CanPlace(ObjectNumber n, ObjectNumber place) {
    return (IsNoun(n) || IsCreature(n)) && IsPlace(place) && !WouldEncloseItself(n, place);
}

void SetLocation(ObjectNumber n, ObjectNumber place) {
    // Only real things go to real places, and containment stays a tree.
    if (!CanPlace(n, place)) return;
    if (IsNoun(n)) {
        NounRecord& noun = Noun(n);
        AdjustContentsCount(noun.location, -1);
        noun.location = place;
        ClearPosition(n);
        if (place != kNowhere) AdjustContentsCount(place, +1);
    } else {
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
