// What a compiled game's files hold: the records of B.DA2..B.DA5 and the items
// of the main file B.DA1, as the loader reads them and the authoring tool writes them.
#pragma once

#include <array>
#include <cstdint>

#include "base/fixed_string.h"
#include "format/records.h"

// The items of the main file, by their meaning.
struct MainFileItems {
    ObjectNumber start_room = 0;
    ObjectNumber treasure_room = 0;
    ObjectNumber resurrection_room = 0;
    int16_t max_lives = 0;
    int16_t max_score = 0;
    int16_t max_room = 0, max_noun = 0, max_creature = 0;
    int16_t command_count = 0;
    int16_t carried_count = 0;
    int16_t worn_count = 0;
    DescriptionRef intro;
    std::array<Line, kQuestionCount + 1> questions{};  // 1..25; "NONE" means none
    std::array<Line, kQuestionCount + 1> answers{};
    Word script_marker;  // the script line as written: only exactly "TRUE" switches the scripts on
    bool has_scripts = false;
    std::array<int16_t, kCommandIndexSize> command_start{};
    std::array<int16_t, kCommandIndexSize> command_end{};
    std::array<Line, kLastVerbNumber + 1> verb_synonyms{};
    std::array<DescriptionRef, kMessageCount + 1> messages{};  // 1..250
    std::array<RoomTexts, kRoomCapacity + 1> room_texts{};
    std::array<NounTexts, kNounCapacity - kFirstNoun + 1> noun_texts{};
    std::array<DescriptionRef, kCreatureCapacity - kFirstCreature + 1> creature_texts{};
};

// The main file's items and the records of the four record files.
struct GameFileContents : MainFileItems {
    std::array<RoomRecord, kRoomCapacity + 1> rooms{};                               // 2..199
    std::array<NounRecord, kNounCapacity - kFirstNoun + 1> nouns{};                  // 200..299
    std::array<CreatureRecord, kCreatureCapacity - kFirstCreature + 1> creatures{};  // 300..399
    std::array<CommandRecord, kCommandCapacity + 1> commands{};                      // 1..400
};

// The journal talebuild keeps beside a game (BASE.JNL, its first line this
// mark) while it replaces the game's files: a game that has one is half
// built, and the next build finishes it.
constexpr const char* kBuildJournalExtension = ".JNL";
constexpr const char* kBuildJournalMark = "talebuild journal";
