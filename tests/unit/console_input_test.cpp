// Line input through the memory console: command keys, the keys with a
// meaning of their own, the 80-character limit, the RETURN pause, and the
// end of the input.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <memory>
#include <random>
#include <string>

#include "console/console.h"
#include "world/world.h"

namespace {

// The same device handing its keys over one at a time, as a device that
// cannot tell which keys wait does.
class KeyAtATime : public ConsoleDevice {
  public:
    // Takes the wrapped device over. A virtual function with no forward below falls to
    // ConsoleDevice's own version, and that is how this device differs from the one inside, so a
    // forward added for completeness can make the comparison test compare like with like.
    explicit KeyAtATime(std::unique_ptr<ConsoleDevice> inner) : inner_(std::move(inner)) {}
    void Write(std::string_view text) override { inner_->Write(text); }
    void WriteEcho(std::string_view text) override { inner_->WriteEcho(text); }
    int ReadKey() override { return inner_->ReadKey(); }
    bool KeyWaiting() override { return inner_->KeyWaiting(); }
    bool ReadLine(std::string& line) override { return inner_->ReadLine(line); }
    void SelectWindow(Window window) override { inner_->SelectWindow(window); }
    void ClearWindow() override { inner_->ClearWindow(); }
    void MoveTo(int column, int row) override { inner_->MoveTo(column, row); }
    int Column() override { return inner_->Column(); }
    int Row() override { return inner_->Row(); }
    void SetColours(int foreground, int background) override { inner_->SetColours(foreground, background); }
    void SetCursor(CursorShape shape) override { inner_->SetCursor(shape); }
    bool IsMonochrome() override { return inner_->IsMonochrome(); }
    void Delay(int milliseconds) override { inner_->Delay(milliseconds); }
    void Tone(int frequency, int milliseconds) override { inner_->Tone(frequency, milliseconds); }
    void Restore() override { inner_->Restore(); }
    ConsoleDevice& Innermost() override { return inner_->Innermost(); }

  private:
    std::unique_ptr<ConsoleDevice> inner_;
};

struct KeyCase {
    const char* keys;
    bool command_keys;
    const char* line;
    const char* shown;  // after the prompt "What Now? "
};

class LineInputTest : public ::testing::Test {
  protected:
    void SetUp() override { ResetConsole(); }
    void TearDown() override { ResetConsole(); }
    // The prompt is written before the read, which is why each expected screen text begins with
    // it. Keys that the read does not use stay unread.
    Line Read(const std::string& keys, bool command_keys) {
        InstallMemoryConsole(keys);
        console.command_keys_enabled = command_keys;
        GameWrite("What Now? ");
        return ReadCommandLine();
    }
};

TEST_F(LineInputTest, Keys) {
    // A key that acts at once ends the line without Enter and replaces what was typed, though the
    // screen keeps both: get x-ray stops at the minus, gives UP and shows GET XUP. F1 differs, as
    // it puts GET and a space into the line for typing to go on. Plus works even with command keys
    // off, while ESC is then typed into the line as a character. The string in the F8 row is split
    // because \x1bB would be read as one hex escape.
    const KeyCase cases[] = {
        {"get lamp\n", true, "GET LAMP", "What Now? GET LAMP\n"},
        {"\x1b;lamp\n", true, "GET LAMP", "What Now? GET LAMP\n"},  // F1, then the noun
        {"\x1bH", true, "NORTH", "What Now? NORTH\n"},              // cursor up
        {"take\x1b"
         "B",
         true, "LOOK", "What Now? TAKELOOK\n"},    // F8 after typing
        {"\x1bzn\n", true, "N", "What Now? N\n"},  // no such key
        {"get x-ray\n", true, "UP", "What Now? GET XUP\n"},
        {"+", false, "DOWN", "What Now? DOWN\n"},
        {"\x1bH\n", false, "\x1bH", "What Now? ←H\n"},  // no command keys
        {"\b\bab\x7f\n", true, "A", "What Now? A\n"},   // Backspace, DEL
        {"\n", true, "", "What Now? \n"},
        {"go\r\nx\n", true, "GO", "What Now? GO\n"},  // CR LF is one Enter
    };
    for (const KeyCase& c : cases) {
        Line line = Read(c.keys, c.command_keys);
        EXPECT_EQ(line.view(), c.line) << "keys: " << c.keys;
        EXPECT_EQ(TakeMemoryOutput(), c.shown) << "keys: " << c.keys;
    }
}

TEST_F(LineInputTest, EchoAsTypedWithSlashL) {
    // Changes the echo alone: the line returned is still upper case.
    console.echo_upper_case = false;
    Line line = Read("Get Lamp\n", true);
    EXPECT_EQ(line.view(), "GET LAMP");
    EXPECT_EQ(TakeMemoryOutput(), "What Now? Get Lamp\n");
}

TEST_F(LineInputTest, EightyFirstCharacterShownNotKept) {
    std::string typed(81, 'a');
    Line line = Read(typed + "\n", true);
    EXPECT_EQ(line.view(), std::string(80, 'A'));
    EXPECT_EQ(TakeMemoryOutput(), "What Now? " + std::string(81, 'A') + "\n");
}

TEST_F(LineInputTest, QuestionMarkShowsKeyScreenAndGivesLook) {
    // Static, so that the lambda can count without a capture; set to 0 again for when the test is
    // repeated in one process.
    static int follow_ups = 0;
    follow_ups = 0;
    SetAfterKeyScreen([] { ++follow_ups; });
    // The question mark drops GET and acts even with command keys off; the newline after it is
    // left to answer the pause at the end of the key screen.
    Line line = Read("get?\n", false);
    // Taken off before the checks, so that no later key screen calls back into this test.
    SetAfterKeyScreen(nullptr);
    EXPECT_EQ(line.view(), "LOOK");
    EXPECT_EQ(follow_ups, 1);  // once the screen is read, the caller describes the room afresh
    std::string shown = TakeMemoryOutput();
    // The 30 characters are the prompt's 10, GETEXPLAIN KEYS with 15, three newlines and the first
    // two letters of the text.
    EXPECT_EQ(shown.substr(0, 30), "What Now? GETEXPLAIN KEYS\n\n\nYo") << shown;
    EXPECT_NE(shown.find("\n    │INVENTORY│  LOOK   │     │  ENTER  │  EXIT   │\n"), std::string::npos)
        << shown;
    EXPECT_NE(shown.find("    └─────────┴─────────┘\n\n\n"
                         "                    -- Hit <RETURN> to continue --\n\n"),
              std::string::npos)
        << shown;
}

TEST_F(LineInputTest, WaitForReturnEchoesTheLine) {
    InstallMemoryConsole("anything\nnext\n");
    GameWrite("text");
    WaitForReturn();
    EXPECT_EQ(TakeMemoryOutput(), "text\n                    -- Hit <RETURN> to continue --anything\n\n");
    EXPECT_EQ(ReadCommandLine().view(), "NEXT") << "type-ahead is kept";
}

TEST_F(LineInputTest, WaitForReturnShowsALongLineInFull) {
    // The 80-character limit of a command line does not hold here: 90 typed less one Backspace
    // leaves 89 shown.
    InstallMemoryConsole(std::string(90, 'x') + "\b\n");
    WaitForReturn();
    EXPECT_EQ(TakeMemoryOutput(),
              "\n                    -- Hit <RETURN> to continue --" + std::string(89, 'x') + "\n\n");
}

TEST_F(LineInputTest, EndOfInputEndsTheLineAndEveryLaterRead) {
    Line line = Read("look", true);
    EXPECT_EQ(line.view(), "LOOK");
    EXPECT_TRUE(console.input_ended);
    GameWrite("Sure? ");
    // With the input over, a read returns an empty line instead of waiting for keys, and still
    // ends the line on the screen.
    EXPECT_EQ(ReadCommandLine().view(), "");
    WaitForReturn();
    EXPECT_EQ(TakeMemoryOutput(),
              "What Now? LOOK\nSure? \n\n                    -- Hit <RETURN> to continue --\n\n");
}

// Keys waiting in a run are taken together: the lines read and everything
// shown are those of the same keys taken one at a time.
TEST_F(LineInputTest, WaitingKeysReadAsOneAtATime) {
    const std::string alphabet = "abcdefgh ijklmnop qrstuvwxyz AZ09.,'?-+\b\x7f\r\n\x1b;H";
    std::mt19937 rng(25);
    auto play = [](const std::string& keys, bool one_at_a_time, bool command_keys, bool upper) {
        InstallMemoryConsole(keys);
        // The old device is moved into the wrapper before the assignment happens, so the memory
        // console stays alive inside.
        if (one_at_a_time) console.device = std::make_unique<KeyAtATime>(std::move(console.device));
        console.command_keys_enabled = command_keys;
        console.echo_upper_case = upper;
        std::string lines;
        // A session has at most 199 keys; the bound stops the loop should the end of the input
        // never be reported.
        for (int read = 0; read < 200 && !console.input_ended; ++read) {
            GameWrite("What Now? ");
            // The bar is not in the alphabet, so lines split at different places cannot join to
            // the same text.
            lines += ReadCommandLine() + "|";
        }
        return lines + TakeMemoryOutput();
    };
    for (int session = 0; session < 300; ++session) {
        std::string keys(rng() % 200, ' ');
        for (char& key : keys) key = alphabet[rng() % alphabet.size()];
        bool command_keys = rng() % 2 == 0, upper = rng() % 2 == 0;
        EXPECT_EQ(play(keys, false, command_keys, upper), play(keys, true, command_keys, upper))
            << "keys: " << keys;
    }
}

TEST_F(LineInputTest, TypingAheadShowsAndPrintsAsTypedKeyByKey) {
    // Keys that are all there at once: the screen and the paper still get
    // every key, the Backspaces and the keys that act at once in their place.
    std::string paper = ::testing::TempDir() + "line_input_" + std::to_string(getpid()) + ".prn";
    std::remove(paper.c_str());
    console.printer_path = paper;
    // Backspace turns LOOX into LOOK, three DELs take back the space, A and T, and the minus after
    // NORTH gives UP at once. X Y is left for the second read.
    InstallMemoryConsole("loox\bk at\x7f\x7f\x7fnorth-x y\n");
    StartTranscript();
    GameWrite("What Now? ");
    EXPECT_EQ(ReadCommandLine().view(), "UP");
    GameWrite("What Now? ");
    EXPECT_EQ(ReadCommandLine().view(), "X Y");
    StopTranscript();
    EXPECT_EQ(TakeMemoryOutput(), "What Now? LOOKNORTHUP\nWhat Now? X Y\n");
    std::FILE* file = std::fopen(paper.c_str(), "rb");
    ASSERT_NE(file, nullptr);
    char printed[200] = {};
    std::size_t size = std::fread(printed, 1, sizeof printed - 1, file);
    std::fclose(file);
    // Removed before the comparison, so a failed one leaves no file behind.
    std::remove(paper.c_str());
    EXPECT_EQ(std::string(printed, size), "What Now? LOOKNORTHUP\nWhat Now? X Y\n");
}

}  // namespace
