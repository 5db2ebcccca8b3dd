// Where things are: holders followed through open containers, reach, loads, counts.
#include "format/containment.h"
#include "world/world.h"

namespace {

// Works out where things are from the direct holder each record stores, and keeps the holders'
// contents counts. ObjectLocation climbs from that holder for as long as IsLookedThrough lets it;
// IsPresent compares its answer with the player and the current room. UltimateHolder repeats it
// past the nouns and creatures where it stops, and the carried sums rest on that.
ObjectNumber StoredLocation(ObjectNumber n) {
    if (IsNoun(n)) return world.nouns[n - kFirstNoun].location;
    if (IsCreature(n)) return world.creatures[n - kFirstCreature].location;
    return 0;
}

}  // namespace

ObjectNumber ObjectLocation(ObjectNumber n) {
    if (n == 0) return 0;
    ObjectNumber h = StoredLocation(n);
    // The step limit ends the walk when holders form a cycle; the answer is then whichever noun it
    // had reached.
    for (int step = 0; step < kMaxHolderChain && IsLookedThrough(h); ++step)
        h = world.nouns[h - kFirstNoun].location;
    return h;
}

bool IsPresent(ObjectNumber n) {
    ObjectNumber h = ObjectLocation(n);
    return h == kCarried || h == kWorn || h == world.current_room;
}

ObjectNumber UltimateHolder(ObjectNumber n) {
    for (int step = 0; step < kMaxHolderChain && n >= kFirstNoun && n != kWorn; ++step) {
        if (!IsNoun(n) && !IsCreature(n)) return 0;
        n = ObjectLocation(n);
    }
    return n;
}

namespace {

int16_t CarriedSum(int16_t NounRecord::*field) {
    int16_t total = 0;
    // A thing in a closed bag the player carries still counts, but worn things, and what is inside
    // them, end at kWorn and are left out.
    for (int n = kFirstNoun; n <= world.max_noun; ++n)
        if (UltimateHolder(static_cast<ObjectNumber>(n)) == kCarried) total = Add16(total, Noun(n).*field);
    return total;
}

int16_t* CountOf(ObjectNumber location) {
    if (location == kWorn) return &world.worn_count;
    if (location == kCarried) return &world.carried_count;
    if (IsRoom(location)) return &Room(location).contents_count;
    if (IsNoun(location)) return &Noun(location).contents_count;
    if (IsCreature(location)) return &Creature(location).contents_count;
    return nullptr;
}

}  // namespace

int16_t CarriedWeight() { return CarriedSum(&NounRecord::weight); }
int16_t CarriedSize() { return CarriedSum(&NounRecord::size); }

void AdjustContentsCount(ObjectNumber location, int delta) {
    // A location without a count is passed over here, and ContentsCount gives 0 for it.
    if (int16_t* count = CountOf(location)) *count = Add16(*count, delta);
    MarkRecordChanged(location);
}

int16_t ContentsCount(ObjectNumber location) {
    const int16_t* count = CountOf(location);
    return count ? *count : 0;
}

bool WouldContain(ObjectNumber thing, ObjectNumber holder, Through through) {
    auto holder_of = [through](ObjectNumber h) -> std::optional<ObjectNumber> {
        // The stored holder is followed, so closed containers do not hide a cycle. Without
        // kThroughCreatures the chain goes no further than a creature.
        if (IsNoun(h) || (through == kThroughCreatures && IsCreature(h))) return RawLocation(h);
        return std::nullopt;
    };
    // A chain that goes round a cycle above counts as one: the move would be no safer.
    return WalkHolders(thing, holder, holder_of) != HolderWalk::kLeaves;
}
