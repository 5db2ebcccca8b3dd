// The status line's score, kept from the change marks, against the score of
// every record: the same after each of many random writes of play.
#include <gtest/gtest.h>

#include <random>

#include "fixture.h"
#include "world/change_marks.h"
#include "world/world.h"

namespace {

constexpr int kLastRoom = 12, kLastNoun = 230, kLastCreature = 320;

void RandomWorld(std::mt19937& random) {
    fixture::FreshGame();
    fixture::Size(kLastRoom, kLastNoun, kLastCreature);
    fixture::StartIn(kFirstRoom);
    for (int r = kFirstRoom; r <= kLastRoom; ++r)
        fixture::Place(r, "Room").points = static_cast<int16_t>(static_cast<int>(random() % 5) - 1);
    for (int n = kFirstNoun; n <= kLastNoun; ++n) {
        NounRecord& noun = fixture::Put(n, kFirstRoom + static_cast<int>(random() % (kLastRoom - 1)));
        noun.points = static_cast<int16_t>(static_cast<int>(random() % 7) - 2);
        noun.is_open = random() % 2;
    }
    for (int c = kFirstCreature; c <= kLastCreature; ++c)
        fixture::Being(c, "BEAST", kFirstRoom + static_cast<int>(random() % (kLastRoom - 1))).points =
            static_cast<int16_t>(random() % 3 == 0 ? 0 : random() % 30000);
    world.treasure_room = kLastRoom;
    MarkEveryRecordChanged();
}

// One write of the kinds play makes, each with its mark, as the world's own writers make them.
void RandomWrite(std::mt19937& random) {
    auto pick = [&](int first, int last) { return first + static_cast<int>(random() % (last - first + 1)); };
    switch (random() % 8) {
        case 0: {  // a thing moved: into a room, a holder, carried, worn, nowhere
            ObjectNumber n = pick(kFirstNoun, kLastNoun);
            ObjectNumber places[] = {0, kCarried, kWorn,
                                     static_cast<ObjectNumber>(pick(kFirstRoom, kLastRoom)),
                                     static_cast<ObjectNumber>(pick(kFirstNoun, kLastNoun))};
            ObjectNumber place = places[random() % 5];
            if (!WouldContain(n, place)) MoveThing(n, place);
            break;
        }
        case 1: {  // a container opened or closed
            int n = pick(kFirstNoun, kLastNoun);
            Noun(n).is_open = !Noun(n).is_open;
            MarkRecordChanged(n);
            break;
        }
        case 2: {  // a room seen or forgotten
            int r = pick(kFirstRoom, kLastRoom);
            if (random() % 3 == 0) {
                ForgetVisit(static_cast<ObjectNumber>(r));
            } else {
                Room(r).visited = true;
                MarkRecordChanged(r);
            }
            break;
        }
        case 3:
            SetLocation(static_cast<ObjectNumber>(pick(kFirstCreature, kLastCreature)),
                        static_cast<ObjectNumber>(random() % 2 ? pick(kFirstRoom, kLastRoom)
                                                               : pick(kFirstNoun, kLastNoun)));
            break;
        case 4:
            world.current_room = static_cast<ObjectNumber>(pick(kFirstRoom, kLastRoom));
            break;
        case 5:
            world.treasure_room = static_cast<ObjectNumber>(random() % 3 ? pick(kFirstRoom, kLastRoom) : 0);
            break;
        case 6: {  // what a thing or a creature is worth, written (from nothing, or to nothing)
            int n = random() % 2 ? pick(kFirstNoun, kLastNoun) : pick(kFirstCreature, kLastCreature);
            int16_t points = random() % 2 ? 0 : static_cast<int16_t>(random() % 50);
            if (n <= kLastNoun) Noun(n).points = points;
            else Creature(n).points = points;
            MarkRecordChanged(n);
            break;
        }
        default:
            world.bonus_score = Add16(world.bonus_score, static_cast<int>(random() % 20000));
    }
}

TEST(StatusScore, KeptFromTheMarksItIsTheScoreOfEveryRecord) {
    std::mt19937 random(19);
    for (int game = 0; game < 40; ++game) {
        RandomWorld(random);
        for (int step = 0; step < 300; ++step) {
            for (int writes = static_cast<int>(random() % 4); writes > 0; --writes) RandomWrite(random);
            if (random() % 5 == 0) ClearChangeMarks();  // the undo takes its marks; the score keeps its own
            ASSERT_EQ(UpdatedScore(), ComputeScore()) << "game " << game << ", step " << step;
        }
    }
}

}  // namespace
