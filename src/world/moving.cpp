// Moving things and creatures: the holders' contents counts kept, where a
// thing was placed forgotten, and the creatures that follow the player.
#include <algorithm>

#include "world/creature_index.h"
#include "world/world.h"

namespace {

// Moves things and creatures and marks the records it writes, so that the undo, the score and the
// creature index notice. SetLocation is the checked way in: once CanPlace agrees, a noun goes
// through MoveThing and ClearPosition, while a creature just gets its new place. MoveThing by
// itself checks only that it was given a noun, and MoveFollowers does not check the destination.
bool IsPlace(ObjectNumber place) {
    return place == kNowhere || place == kCarried || place == kWorn || IsRoom(place) || IsNoun(place) ||
           IsCreature(place);
}

}  // namespace

ObjectNumber RawLocation(ObjectNumber n) {
    if (IsNoun(n)) return Noun(n).location;
    if (IsCreature(n)) return Creature(n).location;
    return 0;
}

void MoveThing(ObjectNumber n, ObjectNumber place) {
    if (!IsNoun(n)) return;
    NounRecord& noun = Noun(n);
    // The old holder is read from the record, so its count must drop before the location is
    // overwritten.
    AdjustContentsCount(noun.location, -1);
    noun.location = place;
    MarkRecordChanged(n);
    AdjustContentsCount(place, +1);
}

void ClearPosition(ObjectNumber n) {
    if (!IsNoun(n)) return;
    NounRecord& noun = Noun(n);
    noun.position = "none";
    MarkRecordChanged(n);
    // This flag spares a pass over all the nouns, so it must be set whenever another noun's
    // position_ref names this one; otherwise that reference would outlive the move.
    if (!noun.has_positioned) return;
    for (int other = kFirstNoun; other <= world.max_noun; ++other) {
        if (Noun(other).position_ref != n) continue;
        Noun(other).position_ref = 0;
        Noun(other).position = "none";
        MarkRecordChanged(other);
    }
    noun.has_positioned = false;
}

bool CanPlace(ObjectNumber n, ObjectNumber place) {
    // Creatures are followed too, so a creature cannot be put into a bag it is holding.
    return (IsNoun(n) || IsCreature(n)) && IsPlace(place) && !WouldContain(n, place, kThroughCreatures);
}

void SetLocation(ObjectNumber n, ObjectNumber place) {
    // Only real things go to real places, and containment stays a tree.
    if (!CanPlace(n, place)) return;
    if (IsNoun(n)) {
        MoveThing(n, place);
        ClearPosition(n);
    } else {
        // No contents count changes here: only the moves of nouns adjust them.
        Creature(n).location = place;
        MarkRecordChanged(n);
    }
}

CreatureGroup CreaturesAt(ObjectNumber place) {
    CreatureGroup group;
    // The index has a set for each room number and nothing else, so other places need the scan
    // below. Both ways list the creatures by rising number.
    if (IsRoomNumber(place)) {
        CreaturesInRoom(place).ForEachUpTo(LastCreature(),
                                           [&group](ObjectNumber c) { group.numbers[group.count++] = c; });
        return group;
    }
    // Numbers beyond the records would give blank records, which are nowhere.
    const int count = LastCreature() - kFirstCreature + 1;
    for (int i = 0; i < count; ++i)
        if (world.creatures[i].location == place)
            group.numbers[group.count++] = static_cast<ObjectNumber>(kFirstCreature + i);
    return group;
}

void ForgetVisit(ObjectNumber room) {
    Room(room).visited = false;
    MarkRecordChanged(room);
}

void MoveFollowers(const CreatureGroup& at_from, ObjectNumber to) {
    // The group holds copied numbers, so changing locations does not disturb the loop.
    for (int i = 0; i < at_from.count; ++i) {
        CreatureRecord& creature = world.creatures[at_from.numbers[i] - kFirstCreature];
        if (!creature.follows_player) continue;
        creature.location = to;
        MarkRecordChanged(at_from.numbers[i]);
    }
}

void MoveFollowers(ObjectNumber from, ObjectNumber to) { MoveFollowers(CreaturesAt(from), to); }
