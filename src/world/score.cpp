// The score and the tallies of the summary: what the world is worth now and
// what it could be worth.
#include "world/world.h"

namespace {

bool Named(const Word& name) { return !(name == "none"); }

}  // namespace

int16_t RoomsSeen() {
    int16_t seen = 0;
    for (int r = kFirstRoom; r <= world.max_room; ++r)
        if (Room(r).visited) seen = Add16(seen, 1);
    return seen;
}

int16_t RoomsNamed() {
    int16_t total = 0;
    for (int r = kFirstRoom; r <= world.max_room; ++r)
        if (!(Room(r).name == "none")) total = Add16(total, 1);
    return total;
}

int16_t PossibleScore() {
    if (world.max_score > 0) return world.max_score;
    int16_t possible = 0;
    for (int r = kFirstRoom; r <= world.max_room; ++r)
        if (!(Room(r).name == "none")) possible = Add16(possible, Room(r).points);
    for (int n = kFirstNoun; n <= world.max_noun; ++n)
        if (Named(Noun(n).name)) possible = Add16(possible, Noun(n).points);
    if (world.max_creature >= kFirstCreature)
        for (int c = kFirstCreature; c <= world.max_creature; ++c)
            if (Named(Creature(c).name)) possible = Add16(possible, Creature(c).points);
    return possible;
}

int16_t ComputeScore() {
    int16_t score = world.bonus_score;
    for (int r = kFirstRoom; r <= world.max_room; ++r)
        if (Room(r).visited) score = Add16(score, Room(r).points);
    for (int n = kFirstNoun; n <= world.max_noun; ++n) {
        // In the treasure room, or within reach (carried, worn or here). A game
        // without a treasure room does not score the things that are nowhere.
        ObjectNumber at = ObjectLocation(static_cast<ObjectNumber>(n));
        bool in_treasure_room = at == world.treasure_room && world.treasure_room != kNowhere;
        if (in_treasure_room || at == kCarried || at == kWorn || at == world.current_room)
            score = Add16(score, Noun(n).points);
    }
    if (world.max_creature >= kFirstCreature)
        for (int c = kFirstCreature; c <= world.max_creature; ++c)
            if (IsPresent(static_cast<ObjectNumber>(c))) score = Add16(score, Creature(c).points);
    return score;
}
