// The words Tab completes to: the verbs and directions, and of the things and
// creatures only those the player has seen, by what the parser knows them by.
#include <gtest/gtest.h>

#include <algorithm>

#include "driver/driver.h"
#include "fixture.h"
#include "format/verbs.h"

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

}  // namespace
