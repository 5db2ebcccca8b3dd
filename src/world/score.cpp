// The score and the tallies of the summary: what the world is worth now and
// what it could be worth.
#include <array>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "world/change_marks.h"
#include "world/thing_places.h"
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

namespace {

int16_t RoomPoints(int r) { return Room(r).visited ? Room(r).points : 0; }

int16_t RoomsPart() {
    int16_t part = 0;
    for (int r = kFirstRoom; r <= world.max_room; ++r) part = Add16(part, RoomPoints(r));
    return part;
}

// In the treasure room, or within reach (carried, worn or here). A game
// without a treasure room does not score the things that are nowhere.
bool NounScores(ObjectNumber at) {
    bool in_treasure_room = at == world.treasure_room && world.treasure_room != kNowhere;
    return in_treasure_room || at == kCarried || at == kWorn || at == world.current_room;
}

bool CreatureScores(ObjectNumber at) { return at == kCarried || at == kWorn || at == world.current_room; }

int16_t NounsPart() {
    int16_t part = 0;
    for (int n = kFirstNoun; n <= world.max_noun; ++n)
        if (NounScores(ObjectLocation(static_cast<ObjectNumber>(n)))) part = Add16(part, Noun(n).points);
    return part;
}

int16_t CreaturesPart() {
    int16_t part = 0;
    if (world.max_creature >= kFirstCreature)
        for (int c = kFirstCreature; c <= world.max_creature; ++c)
            if (IsPresent(static_cast<ObjectNumber>(c))) part = Add16(part, Creature(c).points);
    return part;
}

// The parts of the score as last worked out, and the places and counts they
// were worked out for.
struct ScoreParts {
    bool known = false;
    int16_t rooms = 0, nouns = 0, creatures = 0;
    ObjectNumber current_room = 0, treasure_room = 0;
    int max_room = 0, max_noun = 0, max_creature = 0;
    std::array<int16_t, kRoomCapacity + 1> room_points{};  // what each room adds to `rooms`
    // Where each creature is (ObjectLocation, as ThingPlaces for the
    // things): walked again only when a thing or creature was written, so
    // that a step into another room costs one look at each.
    std::array<ObjectNumber, kCreatureCapacity - kFirstCreature + 1> creature_at{};
    // The things and creatures worth any points, by their slots in the
    // places, found again whenever one of them was written: a step into
    // another room looks only at them.
    std::vector<std::size_t> scoring_things, scoring_creatures;
};

ScoreParts parts;

// Rooms are written at almost every turn (seen again), each on its own.
void CountRooms(bool all) {
    if (all) {
        parts.rooms = 0;
        for (int r = kFirstRoom; r <= world.max_room; ++r) {
            parts.room_points[static_cast<std::size_t>(r)] = RoomPoints(r);
            parts.rooms = Add16(parts.rooms, RoomPoints(r));
        }
        return;
    }
    ForEachScoreMark(kFirstRoom, world.max_room, [](int r) {
        int16_t& counted = parts.room_points[static_cast<std::size_t>(r)];
        parts.rooms = Add16(parts.rooms, RoomPoints(r) - counted);
        counted = RoomPoints(r);
    });
}

std::size_t CreatureSlot(int c) { return static_cast<std::size_t>(c - kFirstCreature); }

void FindCreatures() {
    parts.scoring_creatures.clear();
    for (int c = kFirstCreature; c <= world.max_creature; ++c) {
        parts.creature_at[CreatureSlot(c)] = ObjectLocation(static_cast<ObjectNumber>(c));
        if (Creature(c).points != 0) parts.scoring_creatures.push_back(CreatureSlot(c));
    }
}

const NounRecord& ThingOfSlot(std::size_t k) { return Noun(kFirstNoun + static_cast<int>(k)); }

// `find_scoring`: a thing was written, so which of them score is looked at again.
int16_t NounsPartOfPlaces(bool find_scoring) {
    std::span<const ObjectNumber> at = ThingPlaces();
    if (find_scoring) {
        parts.scoring_things.clear();
        for (std::size_t k = 0; k < at.size(); ++k)
            if (ThingOfSlot(k).points != 0) parts.scoring_things.push_back(k);
    }
    int16_t part = 0;
    for (std::size_t k : parts.scoring_things)
        if (NounScores(at[k])) part = Add16(part, ThingOfSlot(k).points);
    return part;
}

int16_t CreaturesPartOfPlaces() {
    int16_t part = 0;
    for (std::size_t slot : parts.scoring_creatures)
        if (CreatureScores(parts.creature_at[slot]))
            part = Add16(part, Creature(kFirstCreature + static_cast<int>(slot)).points);
    return part;
}

[[noreturn]] void ReportStaleScore(int16_t kept, int16_t walked) {
    std::fprintf(stderr,
                 "score marks: the score kept from the marks is %d, every record gives %d; a write "
                 "must call MarkRecordChanged\n",
                 kept, walked);
    std::abort();
}

}  // namespace

// The sums wrap at 16 bits, so the parts add up to the same score in any order.
int16_t ComputeScore() {
    return Add16(Add16(Add16(world.bonus_score, RoomsPart()), NounsPart()), CreaturesPart());
}

// Where a thing is follows its holders, so a written thing may move every
// thing and creature inside it: where they are is worked out again whole.
// A step into another room moves none of them.
int16_t UpdatedScore() {
    if (world.max_room > kRoomCapacity || world.max_noun > kNounCapacity ||
        world.max_creature > kCreatureCapacity) {
        parts.known = false;  // counts beyond the records: no marks to follow
        return ComputeScore();
    }
    bool counts_moved = !parts.known || parts.max_room != world.max_room ||
                        parts.max_noun != world.max_noun || parts.max_creature != world.max_creature;
    bool things_moved = counts_moved || AnyScoreMark(kFirstNoun, kNounCapacity);
    bool creatures_moved = things_moved || AnyScoreMark(kFirstCreature, kCreatureCapacity);
    bool here_moved = counts_moved || parts.current_room != world.current_room;
    CountRooms(counts_moved);
    if (creatures_moved) FindCreatures();
    if (things_moved || here_moved || parts.treasure_room != world.treasure_room)
        parts.nouns = NounsPartOfPlaces(things_moved);
    if (creatures_moved || here_moved) parts.creatures = CreaturesPartOfPlaces();
    TakeScoreMarks();
    parts.known = true;
    parts.current_room = world.current_room;
    parts.treasure_room = world.treasure_room;
    parts.max_room = world.max_room;
    parts.max_noun = world.max_noun;
    parts.max_creature = world.max_creature;
    int16_t score = Add16(Add16(Add16(world.bonus_score, parts.rooms), parts.nouns), parts.creatures);
    if (ChangeMarksChecked() && score != ComputeScore()) ReportStaleScore(score, ComputeScore());
    return score;
}
