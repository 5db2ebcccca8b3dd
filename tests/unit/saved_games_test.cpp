// Saved games written and read back: every saved field survives the round
// trip, and a file that is not right in every line changes nothing.
#include "saved_games_world.h"

namespace saved_games_test {
namespace {

using SavedGames = SavedGamesTest;

// Fills the world from one seed, saves it or writes its lines to a file by hand, fills it from
// another seed and restores, so that a field left out shows up as a difference. SavedGameLines
// gives the lines a save would write at that moment and serves as both the expected file and a
// picture of the whole state. The fixed indexes depend on the fixture's sizes: 321 lines come
// first, then 14 for a room, 8 for a noun and 5 for a creature.
TEST_F(SavedGames, EverySavedFieldSurvivesTheRoundTrip) {
    Fill(1);
    std::vector<std::string> saved = SavedGameLines();
    ASSERT_EQ(saved.size(), 321u + 14 * 3 + 8 * 3 + 5 * 2);
    EXPECT_EQ(Play(SaveGame, "game1\n"), "Name to save under (1-8 characters, CR to abort): GAME1\n");
    // Fill(1) sets 3. The lines taken before the save hold 4 already, because they count the save
    // about to be made.
    EXPECT_EQ(world.save_count, 4);
    EXPECT_EQ(ReadFile("GAME1.$AV"), Joined(saved, "\r\n"));

    Fill(2);
    EXPECT_EQ(Play(RestoreGame, "GAME1\n"),
              "Saved files on this disk: GAME1\n\n"
              "Name saved under (1-8 characters, CR to abort): GAME1\n\n"
              "A damp cellar.\n  a troll\n  a black cat\n");
    EXPECT_EQ(world.save_count, 4);     // the file counts the save that wrote it
    EXPECT_EQ(world.restore_count, 6);  // one more than the file holds
    std::vector<std::string> restored = SavedGameLines();
    // The restored world has 4 saves and 6 restores; its next save would write 5 and 6.
    saved[3] = "5";  // the lines of a next save count it and the restore
    saved[4] = "6";
    EXPECT_EQ(Joined(restored, "\n"), Joined(saved, "\n"));
    EXPECT_EQ(world.variables[0], -5);
    EXPECT_EQ(Noun(200).position, "under the table");
    EXPECT_EQ(Noun(202).location, 201);
}

TEST_F(SavedGames, TheFileReadsLikeTheGameItHolds) {
    Fill(2);
    std::vector<std::string> lines = SavedGameLines();
    std::vector<std::string> head(lines.begin(), lines.begin() + 16);
    // With seed 2 the turn count is 201 and the save count 6, written as 7. Flags 0, 1 and 2 give
    // TRUE, FALSE, FALSE, as multiples of 3 are set.
    EXPECT_EQ(Joined(head, "|"), "CASTLE.DAT|4|201|7|10|-14|3|252|2|4|3|brief|4|TRUE|FALSE|FALSE|");
    std::vector<std::string> first_noun(lines.begin() + 363, lines.begin() + 371);
    // For noun 200 the shots are 200 - 600 = -400, the location is 4 and the contents 200 % 7 + 2
    // = 6. The blanks around the position text are kept.
    EXPECT_EQ(Joined(first_noun, "|"), "open|off|unlocked|cant_shoot|-400|4|6| on a shelf |");
    std::vector<std::string> last_creature(lines.end() - 5, lines.end());
    EXPECT_EQ(Joined(last_creature, "|"), "2|3|305|-602|FALSE|");
}

TEST_F(SavedGames, ReadingAcceptsBareLineFeedsAndAnEndOfFileMark) {
    Fill(1);
    std::vector<std::string> saved = SavedGameLines();
    // What follows the end mark must be ignored, or the extra text would count as damage.
    WriteFile("OLD.$AV", Joined(saved, "\n") + "\x1a" + "garbage");
    Fill(2);
    Play(RestoreGame, "OLD\n");
    EXPECT_EQ(world.turn_count, 101);
    // Index 1 is creature 301, since this array starts at the first creature.
    EXPECT_EQ(world.creatures[1].anger, -301);
}

TEST_F(SavedGames, ADamagedOrForeignFileChangesNothing) {
    struct Case {
        const char* what;
        // Changes the lines of a good save in place. The indexes follow the layout above: 363 + 8
        // + 5 is the chest's location, and setting it to 202 closes a loop, as the key 202 already
        // lies in the chest.
        void (*damage)(std::vector<std::string>& lines);
        const char* said;
    } cases[] = {
        {"another game", [](auto& l) { l[0] = "OTHER.DAT"; },
         "Saved from game \"OTHER.DAT\" - can't restore"},
        {"a rebuilt description file", [](auto& l) { l[1] = "5"; },
         "File changed since this game was saved - can't restore"},
        {"a count equal only in 16 bits", [](auto& l) { l[1] = std::to_string(4 + 65536); },
         "File changed since this game was saved - can't restore"},
        {"a line missing", [](auto& l) { l.pop_back(); }, "Saved game GAME1.$AV is damaged - can't restore"},
        {"a line too many", [](auto& l) { l.push_back("0"); },
         "Saved game GAME1.$AV is damaged - can't restore"},
        {"a number past 16 bits", [](auto& l) { l[2] = "32768"; },
         "Saved game GAME1.$AV is damaged - can't restore"},
        {"a number that is none", [](auto& l) { l[300] = "12a"; },
         "Saved game GAME1.$AV is damaged - can't restore"},
        {"a fault in the last number", [](auto& l) { l[l.size() - 2] = ""; },
         "Saved game GAME1.$AV is damaged - can't restore"},
        {"a current room that is no room", [](auto& l) { l[12] = "5"; },
         "Saved game GAME1.$AV is damaged - can't restore"},
        {"a chest inside its own key", [](auto& l) { l[363 + 8 + 5] = "202"; },
         "Saved game GAME1.$AV is damaged - can't restore"},
        {"an empty file", [](auto& l) { l.clear(); }, "Saved game GAME1.$AV is damaged - can't restore"},
        {"verbose changed to another word", [](auto& l) { l[11] = "Verbose"; },
         "Saved game GAME1.$AV is damaged - can't restore"},
        {"a flag that is neither", [](auto& l) { l[13] = "YES"; },
         "Saved game GAME1.$AV is damaged - can't restore"},
        {"a room's visit word changed", [](auto& l) { l[321] = "had"; },
         "Saved game GAME1.$AV is damaged - can't restore"},
        {"a noun's open word changed", [](auto& l) { l[363] = "ajar"; },
         "Saved game GAME1.$AV is damaged - can't restore"},
        {"a creature's follow word changed", [](auto& l) { l[l.size() - 1] = "true"; },
         "Saved game GAME1.$AV is damaged - can't restore"},
    };
    for (const Case& c : cases) {
        Fill(1);
        std::vector<std::string> lines = SavedGameLines();
        c.damage(lines);
        WriteFile("GAME1.$AV", Joined(lines, "\r\n"));
        Fill(2);
        // Taken from seed 2 while the file holds seed 1, so even a single field set before the
        // fault was found would show.
        std::vector<std::string> before = SavedGameLines();
        std::string shown = Play(RestoreGame, "GAME1\n");
        EXPECT_EQ(shown.substr(shown.rfind('\n', shown.size() - 2) + 1), std::string(c.said) + "\n")
            << c.what;
        EXPECT_EQ(Joined(SavedGameLines(), "\n"), Joined(before, "\n")) << c.what;
    }
}

TEST_F(SavedGames, LineEndsInsideATextCannotSplitTheFile) {
    Fill(1);
    // The literal is split because "b" is a hex digit and would otherwise be read as part of \x1a.
    Noun(201).position =
        "in\r\nthe\x1a"
        "box";
    std::vector<std::string> lines = SavedGameLines();
    EXPECT_EQ(lines.size(), SavedGameLineCount());
    EXPECT_EQ(lines[363 + 8 + 7], "in  the box");
}

}  // namespace
}  // namespace saved_games_test
