// The words Tab completes to: the verbs and directions, and of the things and
// creatures only those the player has seen, by what the parser knows them by.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>

#include "driver/driver.h"
#include "fixture.h"
#include "format/verbs.h"
#include "text/text.h"
#include "world/change_marks.h"

namespace {

bool Offers(const std::vector<std::string>& words, const std::string& word) {
    return std::find(words.begin(), words.end(), word) != words.end();
}

void ExpectOffered(const std::vector<std::string>& offered, std::initializer_list<const char*> words,
                   bool yes) {
    for (const char* word : words) EXPECT_EQ(Offers(offered, word), yes) << word;
}

TEST(CompletionWords, OnlyWhatThePlayerHasSeen) {
    fixture::FreshGame();
    fixture::Size(4, 206, 301);
    fixture::EveryNounNamed("none");
    fixture::EveryCreatureNamed("none");
    fixture::Place(2, "Hall");
    fixture::Place(3, "Cellar");
    fixture::Place(4, "Dark Hole").light = 1;
    fixture::StartIn(2);
    fixture::Thing(200, "LAMP", 2).adjective = "BRASS";
    fixture::Thing(201, "SWORD", 3);
    fixture::Thing(202, "COIN", kCarried);
    fixture::Thing(203, "CHEST", 2);
    fixture::Thing(204, "RING", 203);  // in the chest, which is shut
    fixture::Thing(205, "ROCK", 2);
    fixture::Synonyms(205, "STONE PEBBLE");
    fixture::Thing(206, "SKULL", 4);
    fixture::Being(300, "DWARF", 2);
    fixture::Being(301, "TROLL", 3);
    fixture::VerbSynonyms(VerbNumber("DUMMY_VERB1"), "DANCE JIG");

    NoteSeenThings();
    std::vector<std::string> words = CompletionWordsOfGame();
    ExpectOffered(words, {"LAMP", "BRASS", "COIN", "CHEST", "STONE", "PEBBLE", "DWARF"}, true);
    ExpectOffered(words, {"NORTH", "UP", "EXIT", "INVENTORY", "EXAMINE", "DANCE", "JIG"}, true);
    ExpectOffered(words, {"SWORD", "TROLL", "RING", "ROCK", "SKULL"}, false);
    ExpectOffered(words, {"DUMMY_VERB1", "CHANGE_LOCATIONS", "SPECIAL", "ANY", "none", ""}, false);

    fixture::StartIn(3);
    NoteSeenThings();
    fixture::StartIn(4);  // in the dark nothing more is seen
    NoteSeenThings();
    words = CompletionWordsOfGame();
    ExpectOffered(words, {"LAMP", "SWORD", "TROLL"}, true);
    ExpectOffered(words, {"RING", "SKULL"}, false);

    ResetProgram();
    fixture::FreshGame();
    ExpectOffered(CompletionWordsOfGame(), {"LAMP", "SWORD"}, false);
}

// A random turn's writes to what the player can see, each marked as play marks it.
void RandomSightChange(std::mt19937& random, int last_room, int last_noun) {
    auto pick = [&](int first, int last) { return first + static_cast<int>(random() % (last - first + 1)); };
    const int n = pick(kFirstNoun, last_noun);
    switch (random() % 6) {
        case 0: {
            const ObjectNumber places[] = {kNowhere, kCarried, kWorn,
                                           static_cast<ObjectNumber>(pick(2, last_room)),
                                           static_cast<ObjectNumber>(pick(kFirstNoun, last_noun))};
            const ObjectNumber place = places[random() % 5];
            if (!WouldContain(static_cast<ObjectNumber>(n), place))
                MoveThing(static_cast<ObjectNumber>(n), place);
            break;
        }
        case 1:
            Noun(n).is_open = !Noun(n).is_open;
            MarkRecordChanged(n);
            break;
        case 2:
            Noun(n).is_on = !Noun(n).is_on;
            MarkRecordChanged(n);
            break;
        case 3: {  // lit by day, dark, or by a lamp of its own
            const int room = pick(2, last_room);
            const int16_t lights[] = {0, 1, 1, static_cast<int16_t>(pick(kFirstNoun, last_noun))};
            Room(room).light = lights[random() % 4];
            MarkRecordChanged(room);
            break;
        }
        default:
            world.current_room = static_cast<ObjectNumber>(pick(2, last_room));
    }
}

// Noting what is seen only when the room, its light or a thing has changed
// sees what a look at every prompt would: over many random turns of moves,
// lamps lit and put out, containers opened and shut, rooms made dark.
TEST(CompletionWords, SeenAsByALookAtEveryPrompt) {
    constexpr int kLastRoom = 6, kLastNoun = 230;
    std::mt19937 random(5);
    for (int game = 0; game < 30; ++game) {
        ResetProgram();
        fixture::FreshGame();
        fixture::Size(kLastRoom, kLastNoun, 300);
        fixture::EveryCreatureNamed("none");
        for (int r = 2; r <= kLastRoom; ++r)
            fixture::Place(r, "Room").light = static_cast<int16_t>(random() % 2);
        for (int n = kFirstNoun; n <= kLastNoun; ++n) {
            NounRecord& noun =
                fixture::Thing(n, ("T" + std::to_string(n)).c_str(), 2 + static_cast<int>(random() % 5));
            noun.light_source = random() % 3 == 0;
            noun.is_on = random() % 2 == 0;
            noun.is_open = random() % 2 == 0;
        }
        fixture::StartIn(2);
        std::vector<bool> looked(kLastNoun + 1);
        for (int turn = 0; turn < 100; ++turn) {
            for (int writes = static_cast<int>(random() % 3); writes > 0; --writes)
                RandomSightChange(random, kLastRoom, kLastNoun);
            NoteSeenThings();
            const bool lit = RoomIsLit();
            for (int n = kFirstNoun; n <= kLastNoun; ++n) {
                const ObjectNumber at = ObjectLocation(static_cast<ObjectNumber>(n));
                if (at == kCarried || at == kWorn || (lit && at == world.current_room)) looked[n] = true;
            }
            const std::vector<std::string> words = CompletionWordsOfGame();
            for (int n = kFirstNoun; n <= kLastNoun; ++n)
                ASSERT_EQ(Offers(words, "T" + std::to_string(n)), looked[n])
                    << "game " << game << ", turn " << turn << ", thing " << n;
        }
    }
}

}  // namespace
