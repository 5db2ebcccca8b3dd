// The score and the tallies of the summary: what the world is worth now and
// what it could be worth.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <span>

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

// What the things (or the creatures) at each place that can score are
// worth: a room, a holder, carried or worn. Summed again whenever one of
// them was written, so that a step into another room adds up a few places;
// one worth points at any other place (a damaged game) leaves the sums
// unused, and every one is looked at instead.
struct PointsByPlace {
    std::array<int16_t, kCreatureCapacity + 2> at{};
    bool whole = true;  // every one worth points is in `at`

    static int Slot(ObjectNumber place) {
        if (place >= 0 && place <= kCreatureCapacity) return place;
        return place == kWorn ? kCreatureCapacity + 1 : -1;
    }
    void Clear() {
        at.fill(0);
        whole = true;
    }
    void Add(ObjectNumber place, int16_t points) {
        if (points == 0) return;
        const int slot = Slot(place);
        if (slot < 0) whole = false;
        else at[static_cast<std::size_t>(slot)] = Add16(at[static_cast<std::size_t>(slot)], points);
    }
    // What is at the places, each counted once however often it is named.
    int16_t Sum(std::span<const ObjectNumber> places) const {
        int16_t sum = 0;
        for (std::size_t i = 0; i < places.size(); ++i) {
            const int slot = Slot(places[i]);
            const bool named_before =
                std::find(places.begin(), places.begin() + static_cast<std::ptrdiff_t>(i), places[i]) !=
                places.begin() + static_cast<std::ptrdiff_t>(i);
            if (slot >= 0 && !named_before) sum = Add16(sum, at[static_cast<std::size_t>(slot)]);
        }
        return sum;
    }
};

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
    PointsByPlace thing_points, creature_points;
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
    parts.creature_points.Clear();
    for (int c = kFirstCreature; c <= world.max_creature; ++c) {
        const ObjectNumber at = ObjectLocation(static_cast<ObjectNumber>(c));
        parts.creature_at[CreatureSlot(c)] = at;
        parts.creature_points.Add(at, Creature(c).points);
    }
}

const NounRecord& ThingOfSlot(std::size_t k) { return Noun(kFirstNoun + static_cast<int>(k)); }

// `things_moved`: a thing was written, so what each place holds is summed again.
int16_t NounsPartOfPlaces(bool things_moved) {
    std::span<const ObjectNumber> at = ThingPlaces();
    if (things_moved) {
        parts.thing_points.Clear();
        for (std::size_t k = 0; k < at.size(); ++k) parts.thing_points.Add(at[k], ThingOfSlot(k).points);
    }
    if (parts.thing_points.whole) {
        const ObjectNumber places[] = {kCarried, kWorn, world.current_room, world.treasure_room};
        return parts.thing_points.Sum(std::span(places, world.treasure_room != kNowhere ? 4 : 3));
    }
    int16_t part = 0;
    for (std::size_t k = 0; k < at.size(); ++k)
        if (NounScores(at[k])) part = Add16(part, ThingOfSlot(k).points);
    return part;
}

int16_t CreaturesPartOfPlaces() {
    if (parts.creature_points.whole) {
        const ObjectNumber places[] = {kCarried, kWorn, world.current_room};
        return parts.creature_points.Sum(places);
    }
    int16_t part = 0;
    for (int c = kFirstCreature; c <= world.max_creature; ++c)
        if (CreatureScores(parts.creature_at[CreatureSlot(c)])) part = Add16(part, Creature(c).points);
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
