// A tiny world in a scratch game directory for the saved-game and order-form
// tests: the test runs inside the directory, with the memory console.
#pragma once

#include <dirent.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "console/console.h"
#include "driver/driver.h"
#include "fixture.h"
#include "parser/parser.h"
#include "text/text.h"
#include "verbs/verbs.h"
#include "world/saved_games.h"
#include "world/world.h"

// Gives a test a fresh game and a scratch directory of its own, and makes that the current
// directory, so plain file names in the tests and in the game meet in the same place. SetUp enters
// the directory and TearDown leaves and deletes it. Play runs one verb against scripted keys and
// returns the screen text, and the file helpers let a test prepare or inspect the disk around it.
// SavedGamesTest builds its small world on top, with Fill to give the saved fields known values.
class GameDirectoryTest : public ::testing::Test {
  protected:
    void SetUp() override {
        fixture::FreshGame();
        std::string pattern = ::testing::TempDir() + "taleplay_saves_XXXXXX";
        // mkdtemp writes the chosen name over the six X's in the string itself, so the pattern
        // must be changeable and is read only afterwards.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        directory_ = pattern;
        old_directory_ = std::filesystem::current_path();
        std::filesystem::current_path(directory_);
    }
    void TearDown() override {
        ResetProgram();
        // Tests replace this global with made-up values, which would otherwise reach the next
        // test.
        measure_free_space = FreeSpaceK;
        // Leaves the directory before deleting it, so the program does not stay in one that is
        // gone.
        std::filesystem::current_path(old_directory_);
        std::filesystem::remove_all(directory_);
    }

    // Plays one verb with these keys typed; what the screen showed.
    std::string Play(void (*verb)(), const std::string& keys) {
        InstallMemoryConsole(keys);
        verb();
        return TakeMemoryOutput();
    }
    // Chosen by the verb's own type, for verbs that take the turn.
    std::string Play(void (*verb)(Turn&), const std::string& keys) {
        InstallMemoryConsole(keys);
        verb(fixture::TestTurn());
        return TakeMemoryOutput();
    }

    static void WriteFile(const std::string& name, const std::string& text) {
        // Binary mode keeps CR LF and the end mark byte for byte.
        std::FILE* file = std::fopen(name.c_str(), "wb");
        // The ASSERT macros return from the function without a value, so this helper has to be
        // void.
        ASSERT_NE(file, nullptr) << name;
        std::fwrite(text.data(), 1, text.size(), file);
        std::fclose(file);
    }
    static std::string ReadFile(const std::string& name) {
        std::string text;
        if (std::FILE* file = std::fopen(name.c_str(), "rb")) {
            // c is an int so that the byte 0xFF is not mistaken for EOF.
            for (int c; (c = std::fgetc(file)) != EOF;) text.push_back(static_cast<char>(c));
            std::fclose(file);
        }
        // A file that cannot be opened gives an empty text and no failure.
        return text;
    }
    // The names in the game directory, sorted.
    static std::vector<std::string> Files() {
        std::vector<std::string> names;
        // Directories and links are listed as well, which the tests with blockers and links depend
        // on.
        for (const auto& entry : std::filesystem::directory_iterator("."))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    static std::string Joined(const std::vector<std::string>& lines, const char* end) {
        std::string text;
        // The end follows the last line too, so a list joined with "|" also ends in "|".
        for (const std::string& line : lines) text += line + end;
        return text;
    }

  private:
    std::string directory_;
    std::filesystem::path old_directory_;
};

// Rooms 2 to 4, nouns 200 to 202, creatures 300 and 301, and a description
// file with one line for each room.
class SavedGamesTest : public GameDirectoryTest {
  protected:
    void SetUp() override {
        // Must come first: it resets the game and enters the directory in which the description
        // file is written below.
        GameDirectoryTest::SetUp();
        world.game_identity = "CASTLE.DAT";
        fixture::Size(4, 202, 301);
        const char* rooms[] = {"A bare hall.", "A damp cellar.", "A dusty loft."};
        for (int r = kFirstRoom; r <= 4; ++r) {
            fixture::Place(r, "Room");
            RoomTextsOf(r).room_descr = DescriptionRef{static_cast<int16_t>(r - 1), 1};
        }
        fixture::WriteDescriptionLines("CASTLE.D$$", {rooms[0], rooms[1], rooms[2]});
        ASSERT_TRUE(OpenDescriptionFile("CASTLE.D$$"));
        Noun(200).short_description = "a brass lamp";
        Noun(201).short_description = "an oak chest";
        Noun(202).short_description = "a silver key";
        Creature(300).short_description = "a troll";
        Creature(301).short_description = "a black cat";
        // Enough room that a save does not ask for another disk unless a test sets its own
        // measure.
        measure_free_space = [] { return 1000.0; };
    }

    // Sets every saved field from `seed`, so two seeds differ everywhere.
    static void Fill(int seed) {
        const int s = seed;
        world.turn_count = static_cast<int16_t>(100 * s + 1);
        world.save_count = static_cast<int16_t>(3 * s);
        world.restore_count = static_cast<int16_t>(5 * s);
        world.bonus_score = static_cast<int16_t>(-7 * s);
        world.treasure_room = static_cast<int16_t>(1 + s);
        world.max_score = static_cast<int16_t>(250 + s);
        world.lives_used = static_cast<int16_t>(s);
        world.carried_count = static_cast<int16_t>(2 * s);
        world.worn_count = static_cast<int16_t>(s + 1);
        world.verbose = s % 2 == 1;
        // Stays within rooms 2 to 4: seed 1 gives 3 and seed 2 gives 4.
        world.current_room = static_cast<ObjectNumber>(2 + s % 3);
        // Seed 1 sets the even flags, seed 2 the multiples of 3.
        for (int i = 0; i < 256; ++i) world.flags[i] = i % (s + 1) == 0;
        for (int i = 0; i < 26; ++i) {
            world.counters[i] = static_cast<int16_t>(i * s - 5);
            // With seed 1 the values run from -5 to 24995, which fits 16 bits; seed 2 reaches
            // 49990 and no longer does.
            world.variables[i] = static_cast<int16_t>(-5 * s + i * 1000 * s);
        }
        for (int r = kFirstRoom; r <= world.max_room; ++r) {
            Room(r).visited = (r + s) % 2 == 0;
            Room(r).contents_count = static_cast<int16_t>(r * s);
            // Seed 1 gives 1040 for room 2's first exit and 1060 for room 3's, so an exit restored
            // to the wrong room or slot is noticed. The numbers lie beyond the last room, and a
            // restore has to take them as they are.
            for (int e = 0; e < kExitCount; ++e)
                Room(r).exits[e] = static_cast<int16_t>(s * 1000 + r * 20 + e);
        }
        for (int n = kFirstNoun; n <= world.max_noun; ++n) {
            NounRecord& noun = Noun(n);
            noun.is_open = (n + s) % 2 == 0;
            noun.is_on = (n + s) % 3 == 0;
            noun.is_locked = (n + s) % 2 == 1;
            noun.can_shoot = s == 1;
            noun.shots = static_cast<int16_t>(n - 300 * s);
            noun.contents_count = static_cast<int16_t>(n % 7 + s);
            // The outer blanks of the second text show whether a save trims what it writes.
            noun.position = s == 1 ? "under the table" : " on a shelf ";
        }
        // Seed 1: the key in the chest, the chest in the hall, the lamp carried.
        Noun(200).location = s == 1 ? kCarried : 4;
        Noun(201).location = s == 1 ? 2 : kWorn;
        // With seed 1 the key lies in the chest, so a damaged file can close a loop by moving the
        // chest into the key.
        Noun(202).location = s == 1 ? 201 : 4;
        for (int c = kFirstCreature; c <= world.max_creature; ++c) {
            CreatureRecord& creature = Creature(c);
            // With seed 1 both creatures stand in room 3, the current room, so they appear when
            // the restored room is described.
            creature.location = static_cast<ObjectNumber>(s == 1 ? 3 : 2);
            creature.contents_count = static_cast<int16_t>(c - 300 + s);
            creature.provocations = static_cast<int16_t>(2 * s + c);
            // Negative for both seeds, such as -602 for creature 301 with seed 2, so the sign is
            // tested too.
            creature.anger = static_cast<int16_t>(-s * c);
            creature.follows_player = (c + s) % 2 == 0;
        }
    }
};
