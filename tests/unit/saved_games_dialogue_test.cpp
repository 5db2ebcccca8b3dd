// The SAVE and RESTORE dialogues: file names, overwriting, failed saves, the
// disk-space and disk-swap prompts, the list of saved games.
#include "saved_games_world.h"

#include <signal.h>
#include <sys/resource.h>

namespace saved_games_dialogue_test {
namespace {

using SaveDialogue = SavedGamesTest;

// Drives the save and restore dialogues with scripted keys and compares the full screen text, then
// looks at the scratch directory and the save and restore counters to see what really happened.
// The prompts below are shared by the expected texts, so a change of wording is made once. The
// fixture gives plenty of free space; the test of a full disk puts its own measure in place of
// that. CASTLE.D$$ turns up in the file lists because the fixture writes it as the description
// file.
constexpr const char* kSavePrompt = "Name to save under (1-8 characters, CR to abort): ";
constexpr const char* kRestorePrompt = "Name saved under (1-8 characters, CR to abort): ";
constexpr const char* kGameDisk =
    "\nPlease re-insert the Adventure Game Disk now.\n\nHit RETURN when ready to proceed \n";

// The name is what stands before the first dot, cut to eight characters: MY.GAME gives MY, and
// ABCDEFGHIJ gives ABCDEFGH. Blanks around it are dropped, but one inside makes it bad. A blank
// line counts as nothing typed, while ".." counts as typed but bad, since nothing stands before
// its dot.
TEST(SaveFileNames, TypedNamesAreTrimmedCutAndChecked) {
    struct Case {
        const char* typed;
        bool typed_any, valid;
        const char* name;
    } cases[] = {
        {"MY.GAME", true, true, "MY.$AV"},
        {"ABCDEFGHIJ", true, true, "ABCDEFGH.$AV"},
        {"  CASTLE1  ", true, true, "CASTLE1.$AV"},
        {"!#$%&'()", true, true, "!#$%&'().$AV"},
        {"@^_{}~", true, true, "@^_{}~.$AV"},
        {"", false, false, ""},
        {"    ", false, false, ""},
        {"..", true, false, ""},
        {"../../ETC", true, false, ""},
        {".HIDDEN", true, false, ""},
        {"A/B", true, false, ""},
        {"MY GAME", true, false, ""},
        {"A*", true, false, ""},
        {"\xc3\x89T\xc3\x89", true, false, ""},
    };
    for (const Case& c : cases) {
        SaveFileName file = FormSaveFileName(c.typed);
        EXPECT_EQ(file.typed, c.typed_any) << c.typed;
        EXPECT_EQ(file.valid, c.valid) << c.typed;
        EXPECT_EQ(file.name, c.name) << c.typed;
    }
}

// A bad name ends the dialogue at once instead of asking again. KEEP.$AV holds no real save and is
// listed all the same, since the list goes by file name.
TEST_F(SaveDialogue, AnEmptyOrBadNameWritesAndReadsNothing) {
    WriteFile("KEEP.$AV", "old");
    EXPECT_EQ(Play(SaveGame, "\n"), std::string(kSavePrompt) + "\n");
    EXPECT_EQ(
        Play(SaveGame, "../X\n"),
        std::string(kSavePrompt) + "../X\nCan't use that name - a file name is 1-8 letters and digits.\n");
    EXPECT_EQ(Play(RestoreGame, "A B\n"),
              "Saved files on this disk: KEEP\n\n" + std::string(kRestorePrompt) +
                  "A B\n\nCan't use that name - a file name is 1-8 letters and digits.\n");
    EXPECT_EQ(Files(), (std::vector<std::string>{"CASTLE.D$$", "KEEP.$AV"}));
    EXPECT_EQ(world.save_count, 0);
}

TEST_F(SaveDialogue, OverwritingAsksAndKeepsTheNameOnDisk) {
    // The name on disk is in small letters while the typed one is shown in capitals, so the
    // existing file must be found without regard to case and no second GAME1.$AV may appear.
    WriteFile("game1.$av", "old");
    EXPECT_EQ(Play(SaveGame, "GAME1\nN\n"),
              std::string(kSavePrompt) + "GAME1\nFile exists. Overwrite (y/n)?N\n");
    EXPECT_EQ(ReadFile("game1.$av"), "old");
    EXPECT_EQ(Play(SaveGame, "GAME1\nyes\n"),
              std::string(kSavePrompt) + "GAME1\nFile exists. Overwrite (y/n)?YES\n");
    // Twelve characters are the ten of CASTLE.DAT and its line end, enough to tell a real save
    // from "old".
    EXPECT_EQ(ReadFile("game1.$av").substr(0, 12), "CASTLE.DAT\r\n");
    EXPECT_EQ(Files(), (std::vector<std::string>{"CASTLE.D$$", "game1.$av"}));
    // The attempt answered with N is not counted.
    EXPECT_EQ(world.save_count, 1);
}

TEST_F(SaveDialogue, AFailedSaveSaysSoAndKeepsTheOldFile) {
    struct Case {
        const char* what;
        const char* blocker;  // a directory in the way
        // A save is longer than 100 bytes, so this limit makes the write itself fail.
        rlim_t file_size;     // the largest file the disk takes
        const char* keys;
        const char* said;
    } cases[] = {
        {"the new file cannot be written", nullptr, 100, "GAME1\nY\n",
         "Can't save the game: File too large\n"},
        {"it cannot be renamed into place", "GAME2.$AV", RLIM_INFINITY, "GAME2\n",
         "Can't save the game: Is a directory\n"},
    };
    WriteFile("GAME1.$AV", "old");
    rlimit unlimited{};
    getrlimit(RLIMIT_FSIZE, &unlimited);
    // Passing the file size limit raises SIGXFSZ, which would end the test program; ignored, it
    // lets the write fail with an error the game can report.
    signal(SIGXFSZ, SIG_IGN);
    for (const Case& c : cases) {
        // A file cannot be renamed over a directory, so the save fails in its last step, after the
        // new file was written.
        if (c.blocker) std::filesystem::create_directory(c.blocker);
        rlimit limit = unlimited;
        // The soft limit may not be above the hard one, or setrlimit refuses it. The hard limit is
        // left alone, so the old value can be put back without special rights.
        limit.rlim_cur = std::min(c.file_size, unlimited.rlim_max);
        setrlimit(RLIMIT_FSIZE, &limit);
        std::string shown = Play(SaveGame, c.keys);
        setrlimit(RLIMIT_FSIZE, &unlimited);
        // Picks the last line: the search starts before the closing line end, and when no earlier
        // one is found, npos + 1 is 0 and the whole text is taken.
        EXPECT_EQ(shown.substr(shown.rfind('\n', shown.size() - 2) + 1), c.said) << c.what;
        EXPECT_EQ(world.save_count, 0) << c.what;
    }
    signal(SIGXFSZ, SIG_DFL);
    EXPECT_EQ(ReadFile("GAME1.$AV"), "old");
    // No half-written file is left over; GAME2.$AV is the blocking directory.
    EXPECT_EQ(Files(), (std::vector<std::string>{"CASTLE.D$$", "GAME1.$AV", "GAME2.$AV"}));
}

// The new file is made under a name of its own, exclusively: a link or a file
// waiting under any fixed name is never written through, and a stale one is
// neither listed nor in the way.
TEST_F(SaveDialogue, TheNewFileIsNeverWrittenThroughALinkOrALeftover) {
    WriteFile("CASTLE.DA1", "the game's main file\n");
    // A hard link is the same file under a second name, so writing into A.$AV.new would change the
    // main file.
    ASSERT_EQ(link("CASTLE.DA1", "A.$AV.new"), 0);
    std::filesystem::create_symlink("CASTLE.DA1", "B.$AV.new");
    WriteFile("A.$AV.tmp000000", "left by a killed save");
    for (const char* name : {"A", "B"}) {
        Play(SaveGame, std::string(name) + "\n");
        EXPECT_EQ(ReadFile(std::string(name) + ".$AV").substr(0, 12), "CASTLE.DAT\r\n") << name;
    }
    EXPECT_EQ(world.save_count, 2);
    EXPECT_EQ(ReadFile("CASTLE.DA1"), "the game's main file\n");
    // The killed save's leftover is removed by the next save of that name.
    EXPECT_EQ(Files(), (std::vector<std::string>{"A.$AV", "A.$AV.new", "B.$AV", "B.$AV.new", "CASTLE.D$$",
                                                 "CASTLE.DA1"}));
    // The .new names are still on the disk but do not end in .$AV, so they are not listed.
    EXPECT_EQ(SavedGameNames(), (std::vector<std::string>{"A", "B"}));
}

// The free space the tests' disk reports, one value a measurement.
std::vector<double> free_space;
// Gives the values in turn and repeats the last one for good. The list must not be empty, as
// front() needs a value.
double TestDisk() {
    double free = free_space.front();
    if (free_space.size() > 1) free_space.erase(free_space.begin());
    return free;
}

TEST_F(SaveDialogue, AFullDiskAsksOnceForAFreshOne) {
    // With 20 K needed and 20 K free the prompt still comes, so equal is not enough.
    const std::string fresh_disk =
        "\nSave files require approximately    20 K bytes of disk space.\n"
        "There are currently    20 K bytes free on your disk.\n"
        "\nPlease insert a fresh disk (already FORMATed).\n\nHit RETURN when ready to proceed \n";
    struct Case {
        const char* what;
        bool old_file;
        std::vector<double> free;
        // What the screen shows after the echoed name.
        std::string after_name;
        bool saved;
    } cases[] = {
        {"room enough", false, {30}, "", true},
        {"still full",
         false,
         {20, 20},
         fresh_disk + "There is still not enough space on your disk - game not saved.\n" + kGameDisk + "\n",
         false},
        {"freed", false, {20, 100}, fresh_disk + kGameDisk + "\n", true},
        {"overwriting needs little", true, {1}, "File exists. Overwrite (y/n)?Y\n", true},
    };
    measure_free_space = TestDisk;
    for (const Case& c : cases) {
        // A file saved by the row before would bring up the overwrite question and use up the
        // wrong keys.
        std::filesystem::remove("GAME1.$AV");
        if (c.old_file) WriteFile("GAME1.$AV", "old");
        free_space = c.free;
        // The two extra returns answer the fresh-disk and game-disk prompts; when there is room
        // enough they stay unread.
        EXPECT_EQ(Play(SaveGame, c.old_file ? "GAME1\nY\n" : "GAME1\n\n\n"),
                  kSavePrompt + std::string("GAME1\n") + c.after_name)
            << c.what;
        // A missing file reads as empty and the old one has three bytes, so a size over 100 means
        // that a save was written.
        EXPECT_EQ(ReadFile("GAME1.$AV").size() > 100, c.saved) << c.what;
    }
}

TEST_F(SaveDialogue, TheListShowsRestorableSavesSortedByName) {
    for (const char* name :
         {"b.$av", "A.$AV", "NOTES.TXT", "X.Y.$AV", "TOOLONGNAME.$AV", "MY GAME.$AV", "C.$AVX"})
        WriteFile(name, "");
    // A directory with a fitting name must not be offered as a save.
    std::filesystem::create_directory("D.$AV");
    EXPECT_EQ(SavedGameNames(), (std::vector<std::string>{"A", "b"}));
    InstallMemoryConsole();
    EXPECT_TRUE(ListSavedGames());
    EXPECT_EQ(TakeMemoryOutput(), "Saved files on this disk: A b\n\n");
}

TEST_F(SaveDialogue, RestoreWithoutSavesWaitsOnceAndGivesUp) {
    const std::string none = "No saved files on this disk.  Please insert another disk and try again.\n";
    // The first return leads to a second look at the disk, and the second answers the request for
    // the game disk.
    EXPECT_EQ(Play(RestoreGame, "\n\n"),
              none + "\n                    -- Hit <RETURN> to continue --\n\n" + none + kGameDisk);
}

TEST_F(SaveDialogue, AMissingFileOffersAnotherDisk) {
    // An empty file is enough to get past the list to the name prompt.
    WriteFile("A.$AV", "");
    const std::string asked = "Saved files on this disk: A\n\n" + std::string(kRestorePrompt) +
                              "NOPE\n\nFile not found, can't restore NOPE.$AV\n"
                              "Does File exists on another disk (y/n)? ";
    EXPECT_EQ(Play(RestoreGame, "NOPE\nN\n"), asked + "N\n");
    // Y allows one more try with the same name; its failure leads to the game disk prompt and not
    // to the question again.
    EXPECT_EQ(Play(RestoreGame, "NOPE\nY\n\n\n"),
              asked +
                  "Y\n\nPlease insert the disk with the saved game on it now.\n\n"
                  "Hit RETURN when ready to proceed \nFile not found, can't restore NOPE.$AV\n" +
                  kGameDisk);
    EXPECT_EQ(world.restore_count, 0);
}

}  // namespace
}  // namespace saved_games_dialogue_test
