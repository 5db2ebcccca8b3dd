// The moving actions: the player, things and creatures, and the followers.
#include "script/actions.h"

namespace {

bool IsThing(ObjectNumber n) { return IsNoun(n) || IsCreature(n); }

}  // namespace

void MovePlayerTo(int room) {
    // The player is always in a room: a number that names none moves nobody.
    if (!IsRoom(room)) return;
    MoveFollowers(world.current_room, static_cast<ObjectNumber>(room));
    world.current_room = static_cast<ObjectNumber>(room);
}

// A number drawn from first..last other than the current room, each equally
// likely, as drawing again until it differs would give; a number that is no
// room moves nobody, and a range with no other number leaves the player where he is.
void MovePlayerRandomly(int16_t first, int16_t last) {
    const int here = world.current_room;
    int others = static_cast<int>(last) - first + 1;
    if (others < 1) return;
    if (here >= first && here <= last) --others;
    if (others < 1) return;
    int room = first + RandomBelow(others);
    if (here >= first && room >= here) ++room;
    MovePlayerTo(room);
}

// Things inside a carried or worn container stay in it; only the things held
// or worn themselves are put down.
void ReleaseAllAt(ObjectNumber location) { MoveContentsTo(location, world.current_room); }

void PlaceHeldWorthAbove(ObjectNumber place, int points_above) {
    for (int n = kFirstNoun; n <= world.max_noun; ++n)
        if (RawLocation(static_cast<ObjectNumber>(n)) == kCarried && Noun(n).points > points_above)
            SetLocation(static_cast<ObjectNumber>(n), place);
}

void MoveContentsTo(ObjectNumber holder, ObjectNumber place) {
    for (int n = kFirstNoun; n <= world.max_noun; ++n)
        if (RawLocation(static_cast<ObjectNumber>(n)) == holder)
            SetLocation(static_cast<ObjectNumber>(n), place);
}

// Both move or neither: an exchange that would put one inside the other is
// refused whole rather than done by half.
void ExchangePlaces(ObjectNumber a, ObjectNumber b) {
    if (!IsThing(a) || !IsThing(b)) return;
    ObjectNumber la = RawLocation(a), lb = RawLocation(b);
    if (!CanPlace(a, lb) || !CanPlace(b, la)) return;
    SetLocation(a, lb);
    SetLocation(b, la);
}

void PlaceWith(ObjectNumber thing, ObjectNumber companion) {
    if (IsThing(companion)) SetLocation(thing, RawLocation(companion));
}

void SetFollowing(ObjectNumber creature, bool follows) {
    if (!IsCreature(creature)) return;
    Creature(creature).follows_player = follows;
    MarkRecordChanged(creature);
}

// Followers sent away go to a room, or out of play with 0.
void DispatchFollowers(ObjectNumber room) {
    if (IsRoom(room) || room == kNowhere) MoveFollowers(world.current_room, room);
}
