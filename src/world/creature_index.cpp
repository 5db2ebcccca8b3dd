// The index of the creatures by room and by anger, brought up to date from
// the records marked changed since it last looked; checked against every
// record while the change marks are checked.
#include "world/creature_index.h"

#include <cstdio>
#include <cstdlib>

#include "world/change_marks.h"
#include "world/world.h"

namespace {

constexpr int kCreatures = kCreatureCapacity - kFirstCreature + 1;

struct CreatureIndex {
    std::array<ObjectNumber, kCreatures> place{};  // where each creature was filed
    CreatureSet angry;
    std::array<CreatureSet, kRoomCapacity + 1> in_room;
};

CreatureIndex creature_index;

void Refile(int n) {
    const int i = n - kFirstCreature;
    const CreatureRecord& creature = world.creatures[static_cast<unsigned>(i)];
    ObjectNumber& filed = creature_index.place[static_cast<unsigned>(i)];
    if (IsRoomNumber(filed)) creature_index.in_room[static_cast<unsigned>(filed)].Put(i, false);
    filed = creature.location;
    if (IsRoomNumber(filed)) creature_index.in_room[static_cast<unsigned>(filed)].Put(i, true);
    creature_index.angry.Put(i, creature.anger != 0);
}

// A creature whose place or anger changed without its mark stops the program.
void CheckAgainstRecords() {
    for (int i = 0; i < kCreatures; ++i) {
        const CreatureRecord& creature = world.creatures[static_cast<unsigned>(i)];
        if (creature_index.place[static_cast<unsigned>(i)] == creature.location &&
            creature_index.angry.Has(i) == (creature.anger != 0))
            continue;
        std::fprintf(stderr,
                     "creature index: creature %d changed its place or anger without a mark; the write "
                     "must call MarkRecordChanged\n",
                     kFirstCreature + i);
        std::abort();
    }
}

void BringUpToDate() {
    TakeCreatureIndexMarks(Refile);
    if (ChangeMarksChecked()) CheckAgainstRecords();
}

}  // namespace

const CreatureSet& CreaturesInRoom(ObjectNumber room) {
    BringUpToDate();
    return creature_index.in_room[static_cast<unsigned>(room)];
}

const CreatureSet& CreaturesWithAnger() {
    BringUpToDate();
    return creature_index.angry;
}
