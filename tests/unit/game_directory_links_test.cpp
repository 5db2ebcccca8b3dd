// Symlinks that came with a game's directory: the printer's paper, the saved
// games and the order form beside the game are never taken through them.
#include "saved_games_world.h"

namespace game_directory_links_test {
namespace {

// Puts symlinks into a game's directory and checks that printing, restoring and the order form
// leave the files behind them alone. A file in a made-up home directory stands for the player's
// own, and its contents are compared after the printing tests. The counterpart is checked too: a
// regular paper beside the game works, and so does a link that the player named as the printer.
constexpr const char* kNotReady = " *** Printer is not ready to Print ***\n";

class GameDirectoryLinks : public GameDirectoryTest {
  protected:
    void SetUp() override {
        GameDirectoryTest::SetUp();
        world.game_identity = "CASTLE.DAT";
        std::filesystem::create_directory("home");
        WriteFile("home/.bashrc", "root:x:0:0:the player's own file\n");
    }
    // The default paper beside the game, as start-up names it.
    static void PaperBesideTheGame(const std::string& name) {
        // The flag below marks this path as the default one, and it decides whether a link is
        // refused; the printer option's test clears it.
        console.printer_path = (std::filesystem::current_path() / name).string();
        console.printer_beside_game = true;
    }
    static void Link(const char* target, const char* name) { std::filesystem::create_symlink(target, name); }
};

TEST_F(GameDirectoryLinks, APrinterFileThatIsASymlinkIsNotReady) {
    Link("home/.bashrc", "CASTLE.PRN");
    // Nothing exists at this target, so opening the paper for writing would create the file
    // instead of changing one.
    Link("home/.profile", "DANGLING.PRN");
    WriteFile("ORDERFRM.YFG", "echo owned >> ~/.bashrc\nEND OF FILE\n");
    for (const char* paper : {"CASTLE.PRN", "DANGLING.PRN"}) {
        PaperBesideTheGame(paper);
        InstallMemoryConsole();
        EXPECT_FALSE(PrinterReady()) << paper;
        StartTranscript();
        EXPECT_FALSE(console.transcript_on) << paper;
        PrintOrderForm();
        // The transcript and the order form are both refused the paper, which gives two notices,
        // and the form's text is then shown on the console instead.
        EXPECT_EQ(TakeMemoryOutput(),
                  std::string(kNotReady) + kNotReady + "echo owned >> ~/.bashrc\nEND OF FILE\n")
            << paper;
    }
    EXPECT_EQ(ReadFile("home/.bashrc"), "root:x:0:0:the player's own file\n");
    // The dangling link must not have brought its target into being.
    EXPECT_FALSE(std::filesystem::exists("home/.profile"));
}

TEST_F(GameDirectoryLinks, ARegularPaperBesideTheGameAndAPrinterOptionStillPrint) {
    PaperBesideTheGame("CASTLE.PRN");
    StartTranscript();
    GameWriteLine("beside the game");
    StopTranscript();
    EXPECT_EQ(ReadFile("CASTLE.PRN"), "beside the game\n");
    // A --printer file is the player's choice, a link included.
    Link("home/.bashrc", "CHOSEN.PRN");
    console.printer_path = "CHOSEN.PRN";
    console.printer_beside_game = false;
    StartTranscript();
    GameWriteLine("chosen");
    StopTranscript();
    // The new line stands behind the old contents: the transcript appends to a file that already
    // exists.
    EXPECT_EQ(ReadFile("home/.bashrc"), "root:x:0:0:the player's own file\nchosen\n");
}

TEST_F(GameDirectoryLinks, ASavedGameThatIsASymlinkIsNeitherListedNorRead) {
    Link("home/.bashrc", "PASSWD.$AV");
    // An empty file is enough to be listed, so only the link explains why PASSWD is absent from
    // the names.
    WriteFile("REAL.$AV", "");
    EXPECT_EQ(SavedGameNames(), (std::vector<std::string>{"REAL"}));
    // The first key line names the link, the second declines to look on another disk, which ends
    // the restore.
    std::string shown = Play(RestoreGame, "PASSWD\nN\n");
    EXPECT_EQ(shown,
              "Saved files on this disk: REAL\n\n"
              "Name saved under (1-8 characters, CR to abort): PASSWD\n\n"
              "File not found, can't restore PASSWD.$AV\n"
              "Does File exists on another disk (y/n)? N\n");
    // The refusal must come before anything is counted as restored.
    EXPECT_EQ(world.restore_count, 0);
}

TEST_F(GameDirectoryLinks, AnOrderFormThatIsASymlinkIsNotOnTheDisk) {
    Link("home/.bashrc", "ORDERFRM.YFG");
    InstallMemoryConsole();
    PrintOrderForm();
    EXPECT_EQ(TakeMemoryOutput(),
              "THE ORDER FORM FILE (ORDERFRM.YFG) IS NOT ON THE DISK.\n"
              "Write or call Brindlecove for information on ordering the\n"
              "Yarnforge (YFG) and its associated Adventure games.\n");
}

}  // namespace
}  // namespace game_directory_links_test
