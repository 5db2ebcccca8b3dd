// The index of the creatures by room and by anger against a walk over every
// record, through random moves, angers and whole worlds written anew.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "fixture.h"
#include "world/change_marks.h"
#include "world/creature_index.h"
#include "world/world.h"

namespace {

// The expected answer, in rising order of creature number. The condition is a plain function
// pointer, which a lambda with captures cannot become, so the room is handed through as an
// argument.
std::vector<int> Walked(bool (*wanted)(const CreatureRecord&, int), int room) {
    std::vector<int> found;
    for (int c = kFirstCreature; c <= LastCreature(); ++c)
        if (wanted(Creature(c), room)) found.push_back(c);
    return found;
}

// The lists are compared element by element, so the set must visit its creatures in rising order
// and each one once.
std::vector<int> Listed(const CreatureSet& set) {
    std::vector<int> found;
    set.ForEachUpTo(LastCreature(), [&found](ObjectNumber c) { found.push_back(c); });
    return found;
}

TEST(CreatureIndex, SaysWhatAWalkOverTheRecordsSays) {
    fixture::FreshGame();
    fixture::Size(12, 205, 320);
    // A fixed seed repeats the same moves in every run, so a failing step number can be
    // reproduced.
    std::mt19937 random(7);
    auto pick = [&random](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    for (int step = 0; step < 3000; ++step) {
        const int c = kFirstCreature + pick(21);
        switch (pick(6)) {
            case 0:
            case 1:
                SetLocation(static_cast<ObjectNumber>(c),
                            static_cast<ObjectNumber>(pick(14)));  // rooms, nowhere, carried
                break;
            case 2:
                // Locations 200 to 205 are nouns, so the creature is then in no room's list.
                SetLocation(static_cast<ObjectNumber>(c), static_cast<ObjectNumber>(200 + pick(6)));
                break;
            case 3:
                // A direct write to a record must be followed by its mark; the index relies on it
                // to notice the change.
                Creature(c).anger = static_cast<int16_t>(pick(3));
                MarkRecordChanged(c);
                break;
            case 4:  // a whole world written at once, as a restore does
                Creature(c).location = static_cast<ObjectNumber>(2 + pick(11));
                MarkEveryRecordChanged();
                break;
            default:
                break;
        }
        // The index is asked after every step, also after those that change nothing, so the first
        // wrong answer points at the step that caused it.
        const int room = 2 + pick(11);
        ASSERT_EQ(Listed(CreaturesInRoom(static_cast<ObjectNumber>(room))),
                  Walked([](const CreatureRecord& r, int at) { return r.location == at; }, room))
            << "step " << step;
        ASSERT_EQ(Listed(CreaturesWithAnger()),
                  Walked([](const CreatureRecord& r, int) { return r.anger != 0; }, 0))
            << "step " << step;
    }
}

TEST(CreatureIndex, ACreatureMovedWithoutItsMarkStopsTheTests) {
    fixture::FreshGame();
    fixture::Size(12, 205, 305);
    // This first question brings the index up to date with creature 303 still unmoved, so the
    // unmarked write below contradicts what it holds.
    CreaturesInRoom(2);
    Creature(303).location = 4;
    EXPECT_DEATH(CreaturesInRoom(4),
                 "creature index: creature 303 changed its place or anger without a mark");
}

}  // namespace
