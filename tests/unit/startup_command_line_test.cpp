// The command line: the game's directory and base name, the /L and /B
// switches, the usage text, missing directories and game files, and the
// GNU options in front of the game.
#include <gtest/gtest.h>
#include <unistd.h>

#include <climits>
#include <filesystem>
#include <fstream>

#include "console/console.h"
#include "driver/driver.h"

namespace fs = std::filesystem;

namespace {

// Expected in two places: from ProcessCommandLine through the memory console, and from
// ParseOptions on standard output.
const char* const kUsage =
    "\nCommand format: TALEPLAY filename\n"
    " (where \"filename\" is 1..8 characters; do not specify any file extension.)\n\n";
// The answer when the directory was found but the named game is not complete in it, as with HALF,
// which has no DA2 file.
const char* const kNotPresent =
    "\nFinal version data file not present on default drive.\n"
    "You need to compile your adventure, before playing it.\n"
    "(i.e., First \"TALEMAKE BRAMBLE\")\n"
    "TALEPLAY program terminated.\n";

class CommandLineTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The current directory belongs to the whole process, and ProcessCommandLine changes it.
        // It is saved here so that TearDown can put it back for the tests that follow.
        start_ = fs::current_path();
        // The process number keeps test programs running side by side out of each other's
        // directories.
        root_ = fs::temp_directory_path() / ("startup_" + std::to_string(getpid()));
        fs::create_directories(root_ / "games");
        // CASTLE is complete while HALF lacks its DA2, so this directory holds a playable game, an
        // incomplete one and two candidates for a bare directory name. Upper case here and lower
        // case in "one" make the lookup work in both cases. One byte of content is enough, since
        // startup is judged here by which files exist.
        for (const char* name : {"CASTLE.DA1", "CASTLE.DA2", "CASTLE.D$$", "HALF.D$$", "HALF.DA1"})
            std::ofstream(root_ / "games" / name) << "x";
        fs::create_directories(root_ / "games" / "one");
        fs::create_directories(root_ / "games" / "empty");
        for (const char* name : {"one.da1", "one.da2", "one.d$$"})
            std::ofstream(root_ / "games" / "one" / name) << "x";
        fs::current_path(root_);
    }
    void TearDown() override {
        // Leave the directory before removing it, so that the process is not left standing in a
        // directory that is gone.
        fs::current_path(start_);
        fs::remove_all(root_);
        ResetConsole();
        ResetDriver();
        driver.options = Options{};
    }
    // Starts up once as if these words had been typed. The memory console goes in after the reset,
    // and the words are stored after ResetDriver, so neither is undone before ProcessCommandLine
    // uses it. The current directory is left wherever startup moved it.
    StartupResult Run(std::vector<std::string> words) {
        ResetConsole();
        ResetDriver();
        InstallMemoryConsole();
        driver.options.words = std::move(words);
        return ProcessCommandLine();
    }
    fs::path start_, root_;
};

struct Case {
    std::vector<std::string> words;
    bool proceed;
    // Compared only when proceed is false; the 0 in the other rows is just a filler.
    int exit_status;
    const char* base_name;
    bool echo_upper_case, direct_video;
    std::string shown;
    const char* directory;  // the current directory afterwards, under the test's root
};

TEST_F(CommandLineTest, Table) {
    // Switches are taken in either case, with or without the slash and with blanks around them: L
    // turns echo_upper_case off, B turns direct_video off. In the row with three switches the
    // first two have already taken effect when the third brings up the usage text. Asking for help
    // ends with status 0, wrong words with 2, and a missing directory or game with 1. If the
    // directory exists but the game is incomplete, the base name is set and the directory already
    // changed, as the HALF row shows.
    const Case cases[] = {
        {{"games/castle", "/l", "/b"}, true, 0, "CASTLE", false, false, "", "games"},
        {{"games/castle", "B", "L"}, true, 0, "CASTLE", false, false, "", "games"},
        {{"games/Castle "}, true, 0, "CASTLE", true, true, "", "games"},
        {{"games/castle", " /B "}, true, 0, "CASTLE", true, false, "", "games"},
        {{"games/castle", "extra"}, false, 2, "", true, true, kUsage, ""},
        {{"games/castle", "/L", "/B", "/L"}, false, 2, "", false, false, kUsage, ""},
        {{}, false, 2, "", true, true, kUsage, ""},
        {{"?"}, false, 0, "", true, true, kUsage, ""},
        {{"help"}, false, 0, "", true, true, kUsage, ""},
        {{"nowhere/castle"}, false, 1, "", true, true, "Cannot find directory: nowhere\n", ""},
        {{"games/half"}, false, 1, "HALF", true, true, kNotPresent, "games"},
        {{"games/none"}, false, 1, "NONE", true, true, kNotPresent, "games"},
        // A directory names the one game in it; one with none or several says so.
        {{"games/"}, false, 1, "", true, true, "Several games in directory games/: CASTLE HALF\n", ""},
        {{"games/one"}, true, 0, "ONE", true, true, "", "games/one"},
        {{"games/one/", "/L"}, true, 0, "ONE", false, true, "", "games/one"},
        {{"games/empty"}, false, 1, "", true, true, "No game in directory: games/empty\n", ""},
        // One of the game's files names the game, in any case.
        {{"games/castle.da1"}, true, 0, "CASTLE", true, true, "", "games"},
        {{"games/Castle.D$$", "B"}, true, 0, "CASTLE", true, false, "", "games"},
        {{"games/one/ONE.Ins"}, true, 0, "ONE", true, true, "", "games/one"},
        {{"games/castle.txt"}, false, 1, "CASTLE.TXT", true, true, kNotPresent, "games"},
    };
    for (const Case& c : cases) {
        std::string words;
        // The brackets show where each word begins and ends in a failure message, which matters
        // for words such as " /B " with blanks of their own.
        for (const std::string& w : c.words) words += "[" + w + "]";
        // The row before may have moved into "games", and the relative paths in the table only
        // make sense from the root.
        fs::current_path(root_);
        StartupResult result = Run(c.words);
        EXPECT_EQ(result.proceed, c.proceed) << words;
        if (!c.proceed) {
            EXPECT_EQ(result.exit_status, c.exit_status) << words;
        }
        EXPECT_EQ(driver.base_name.view(), c.base_name) << words;
        EXPECT_EQ(console.echo_upper_case, c.echo_upper_case) << words;
        EXPECT_EQ(console.direct_video, c.direct_video) << words;
        EXPECT_EQ(TakeMemoryOutput(), c.shown) << words;
        // The system reports the current directory with symbolic links resolved, and the temporary
        // directory may be reached through one, so the expected path is resolved too. This also
        // drops the slash left when c.directory is empty.
        EXPECT_EQ(fs::current_path(), fs::canonical(root_ / c.directory)) << words;
    }
}

TEST_F(CommandLineTest, NamesAndPrinter) {
    ASSERT_TRUE(Run({"games/castle"}).proceed);
    EXPECT_TRUE(driver.game_files_present);
    EXPECT_EQ(driver.game_directory, "games");
    // The identity is the base name with .DAT added, although the game has no file of that name
    // here.
    EXPECT_EQ(world.game_identity, "CASTLE.DAT");
    EXPECT_EQ(driver.title_file_name, "CASTLE.TTL");
    EXPECT_EQ(driver.description_file_name, "CASTLE.D$$");
    EXPECT_EQ(driver.instructions_file_name, "CASTLE.INS");
    // Only the directory goes through canonical, which throws for a path that does not exist; the
    // printer file has not been created yet.
    EXPECT_EQ(fs::path(console.printer_path), fs::canonical(root_ / "games") / "CASTLE.PRN");

    // The first startup left the process in "games", where "games/castle" would not be found a
    // second time.
    fs::current_path(root_);
    driver.options.words = {"games/castle"};
    driver.options.printer_file = "paper.txt";  // from where the program started
    ASSERT_TRUE(ProcessCommandLine().proceed);
    EXPECT_EQ(fs::path(console.printer_path), fs::canonical(root_) / "paper.txt");
}

TEST_F(CommandLineTest, LongBaseNameIsCutOnlyInTheIdentity) {
    Run({"games/abcdefghijklmnopqrstuvwxyz"});
    // Of the 26 letters typed, the first 22 are kept, A to V. The identity holds the same 22, so
    // nothing of .DAT shows in it. The result is not checked, because the names are set even
    // though there is no such game.
    EXPECT_EQ(driver.base_name, "ABCDEFGHIJKLMNOPQRSTUV");
    EXPECT_EQ(world.game_identity, "ABCDEFGHIJKLMNOPQRSTUV");
}

TEST_F(CommandLineTest, RootDirectoryKeepsItsSlash) {
    // Cutting the word at its last slash leaves nothing in front of it, yet the directory must
    // come out as "/" and not as empty.
    Run({"/castle"});
    EXPECT_EQ(driver.game_directory, "/");
    EXPECT_EQ(fs::current_path(), fs::path("/"));
}

struct OptionCase {
    std::vector<const char*> argv;
    bool proceed;
    int exit_status;
};

TEST(Options, GnuOptionsBeforeTheGame) {
    // The temporary vector lives until the end of this full expression, so the pointers stay valid
    // throughout the call. The 6 counts the program name, four options and the game.
    ParseOptions(6, const_cast<char**>(std::vector<const char*>{"taleplay", "--plain", "--no-delay",
                                                                "--printer=p.txt", "--seed=42", "castle"}
                                           .data()));
    EXPECT_TRUE(driver.options.plain);
    EXPECT_TRUE(driver.options.no_delay);
    // The option has to reach the console as well as the driver's own record.
    EXPECT_TRUE(console.no_delay);
    EXPECT_EQ(driver.options.printer_file, "p.txt");
    EXPECT_TRUE(driver.options.seed_given);
    EXPECT_EQ(driver.options.seed, 42u);
    EXPECT_EQ(driver.options.words, (std::vector<std::string>{"castle"}));

    // The first row shows that a switch after the game is not taken for a wrong option. A value
    // that cannot be used, as in --seed=x, is treated like an unknown option.
    const OptionCase cases[] = {
        {{"taleplay", "castle", "/L"}, true, 0},
        {{"taleplay", "--version"}, false, 0},
        {{"taleplay", "--help"}, false, 0},
        {{"taleplay", "-h"}, false, 0},
        {{"taleplay", "--seed=x", "castle"}, false, 2},
        {{"taleplay", "--colour", "castle"}, false, 2},
    };
    for (const OptionCase& c : cases) {
        std::vector<const char*> argv = c.argv;
        // ParseOptions writes to the real streams, not to the memory console. Both captures are
        // fetched again before the next round, because googletest allows only one active capture
        // per stream.
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        StartupResult result = ParseOptions(static_cast<int>(argv.size()), const_cast<char**>(argv.data()));
        std::string printed = testing::internal::GetCapturedStdout();
        std::string complaint = testing::internal::GetCapturedStderr();
        EXPECT_EQ(result.proceed, c.proceed) << argv[1];
        EXPECT_EQ(result.exit_status, c.exit_status) << argv[1];
        if (c.exit_status == 2) {
            EXPECT_EQ(printed, kUsage) << argv[1];
            // The complaint repeats the whole argument, value included: "taleplay: wrong option
            // --seed=x".
            EXPECT_EQ(complaint, std::string("taleplay: wrong option ") + argv[1] + "\n");
        }
    }
    // These tests do not use the fixture above, so they clear up for themselves; otherwise the
    // seed and the plain setting would carry over into later tests.
    ResetConsole();
    driver.options = Options{};
}

TEST(Options, HelpListsEveryOptionThePlayerCommandsAndTheExitStatuses) {
    for (const char* asked : {"-h", "--help"}) {
        std::vector<const char*> argv = {"taleplay", asked};
        testing::internal::CaptureStdout();
        ParseOptions(2, const_cast<char**>(argv.data()));
        std::string help = testing::internal::GetCapturedStdout();
        for (const std::string& line : OptionLines()) {
            EXPECT_NE(help.find("\n  " + line + "\n"), std::string::npos) << line;
            // The 2 is the indent the help adds, so a line may have up to 78 characters and still
            // fit a screen of 80 columns.
            EXPECT_LE(line.size() + 2, 80u) << line;
        }
        for (const std::string& line : PlayerCommandUsages())
            EXPECT_NE(help.find("  " + line + "\n"), std::string::npos);
        // The newline and two blanks in the search make sure the option starts a line of its own
        // and is not merely mentioned in another one's text.
        for (const char* option : {"--plain", "--no-delay", "--no-color", "--no-pause", "--status-lines",
                                   "--printer=", "--save-dir=", "--seed=", "--version", "/L", "/B"})
            EXPECT_NE(help.find("\n  " + std::string(option)), std::string::npos) << option;
        EXPECT_NE(help.find("Exit status:\n  0  "), std::string::npos);
        EXPECT_NE(help.find("\n  2  "), std::string::npos);
    }
    ResetConsole();
    driver.options = Options{};
}

}  // namespace
