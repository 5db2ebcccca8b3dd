// The main prompt's line history and word completion: what Ctrl-P, Ctrl-N and
// Tab do on a screen, and that a stream, and every other question, reads
// these keys as it always did.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "console/console.h"
#include "console/line_history.h"
#include "console/screen_console.h"
#include "console/word_completion.h"

namespace {

// A screen that types the keys it is given, one byte a key.
class TypingScreen : public ScreenConsole {
  public:
    explicit TypingScreen(std::string keys) : ScreenConsole(PcScreen(25)), keys_(std::move(keys)) {}
    void SetCursor(CursorShape) override {}
    bool IsMonochrome() override { return false; }
    void Delay(int) override {}
    void Tone(int, int) override {}
    void Restore() override {}

    // The text window's rows that hold anything, without their trailing blanks.
    std::vector<std::string> Rows() const {
        std::vector<std::string> rows;
        for (int row = 1; row < 25; ++row) {
            std::string text;
            for (int column = 0; column < 80; ++column)
                text += static_cast<char>(Screen().RowCells(row)[column].byte);
            // In a blank row find_last_not_of gives npos, and npos + 1 wraps to 0, so the whole
            // row is erased and then skipped.
            text.erase(text.find_last_not_of(' ') + 1);
            if (!text.empty()) rows.push_back(text);
        }
        return rows;
    }

  protected:
    // The cast keeps bytes above 127 from turning negative, where one could pass for the -1 that
    // ends the input.
    int NextKey() override { return next_ < keys_.size() ? static_cast<unsigned char>(keys_[next_++]) : -1; }
    void Show() override {}
    void Bell() override {}

  private:
    std::string keys_;
    std::size_t next_ = 0;
};

// INV begins INVENTORY and LAMP stands twice, so that the tests meet a word that is also a prefix,
// and a repeat.
const CompletionWords kWords = [] {
    return std::vector<std::string>{"INVENTORY",  "INV",   "EXAMINE", "EXIT",
                                    "EXTINGUISH", "NORTH", "LAMP",    "LAMP"};
};

class LineAidsTest : public ::testing::Test {
  protected:
    void SetUp() override { ResetConsole(); }
    void TearDown() override { ResetConsole(); }

    // The console owns the screen once installed; the reference holds until another device is
    // installed or the console is reset.
    TypingScreen& Screen(const std::string& keys) {
        auto screen = std::make_unique<TypingScreen>(keys);
        TypingScreen& shown = *screen;
        InstallConsole(std::move(screen));
        return shown;
    }
    // Lines read at the main prompt until the keys run out.
    std::vector<std::string> ReadPrompted() {
        std::vector<std::string> lines;
        while (!console.input_ended) {
            GameWrite("What Now? ");
            Line line = ReadMainCommandLine("What Now? ", kWords);
            // The end of the keys also yields an empty line, which nobody entered, so it is left
            // out. An empty line ended by Enter is kept, and so is text cut off by the end.
            if (!(console.input_ended && line.empty())) lines.push_back(std::string(line.view()));
        }
        return lines;
    }
};

TEST(LineHistory, KeepsTheNewestLinesAndStepsThroughThem) {
    LineHistory history;
    EXPECT_EQ(history.Older(), nullptr);
    EXPECT_EQ(history.Newer().view(), "");
    // 130 lines go in and 100 are kept: 129 down to 30. The repeated 129 and the empty line take
    // no place, or the oldest left would be another.
    for (int n = 0; n < 130; ++n) history.Add(Line(std::to_string(n)));
    history.Add(Line("129"));  // a repeat of the newest
    history.Add(Line(""));
    history.Rewind();
    std::vector<std::string> back;
    while (const Line* line = history.Older()) back.push_back(std::string(line->view()));
    ASSERT_EQ(back.size(), LineHistory::kMostLines);
    EXPECT_EQ(back.front(), "129");
    EXPECT_EQ(back.back(), "30");
    EXPECT_EQ(history.Older(), nullptr) << "the recall stays at the oldest";
    EXPECT_EQ(history.Newer().view(), "31");
    history.Rewind();
    EXPECT_EQ(history.Newer().view(), "") << "past the newest comes an empty line";
}

TEST(WordCompletion, CompletesAsFarAsTheChoicesAgree) {
    struct Case {
        const char* line;
        const char* added;
        std::vector<std::string> choices;
    };
    const Case cases[] = {
        {"INV", "ENTORY", {"INVENTORY"}},  // a longer word than the one typed
        {"GET LA", "MP", {"LAMP"}},        // the last word, a repeat counted once
        {"GO EX", "", {"EXAMINE", "EXIT", "EXTINGUISH"}},
        {"GO EXT", "INGUISH", {"EXTINGUISH"}},
        {"I", "NV", {"INV", "INVENTORY"}},
        {"LAMP", "", {}},
        {"GET ", "", {}},
        {"", "", {}},
        {"XYZ", "", {}},
    };
    for (const Case& c : cases) {
        Completion completion = CompleteWord(c.line, kWords());
        EXPECT_EQ(completion.added, c.added) << c.line;
        EXPECT_EQ(completion.choices, c.choices) << c.line;
    }
    EXPECT_EQ(ListOfChoices({"EXAMINE", "EXIT"}), "EXAMINE  EXIT");
}

TEST_F(LineAidsTest, OnAScreenTheKeysRecallAndComplete) {
    struct Case {
        const char* keys;
        std::vector<std::string> lines;
    };
    // \x10 steps to an older line and \x0e to a newer one. Three steps back over two lines stay at
    // LOOK, and two forward from there pass N to an empty line. After go ex, the first Tab adds
    // nothing, the second lists the choices, and the letter t leaves EXTINGUISH alone for the
    // third. The last row has no Enter, as its key acts at once.
    const Case cases[] = {
        {"look\rn\r\x10\r", {"LOOK", "N", "N"}},
        {"look\rn\r\x10\x10\x10\r", {"LOOK", "N", "LOOK"}},
        {"look\rn\r\x10\x10\x0e\x0e\r", {"LOOK", "N", ""}},
        {"look\rget lamp\x10\r", {"LOOK", "LOOK"}},  // the typed line replaced
        {"\x10\x0e\r", {""}},
        {"inv\t\r", {"INVENTORY"}},
        {"get la\t\r", {"GET LAMP"}},
        {"go ex\t\tt\t\r", {"GO EXTINGUISH"}},
        {"xyz\t\t\r", {"XYZ"}},
        {"\x1b\x48", {"NORTH"}},  // the command keys as before
    };
    for (const Case& c : cases) {
        // A history left from the row before would change the recall, so each row starts afresh.
        ResetConsole();
        Screen(c.keys);
        console.command_keys_enabled = true;
        EXPECT_EQ(ReadPrompted(), c.lines) << "keys: " << c.keys;
    }
}

TEST_F(LineAidsTest, ASecondTabListsTheChoicesAndShowsTheLineAgain) {
    TypingScreen& screen = Screen("look\rgo ex\t\t");
    ReadPrompted();
    std::vector<std::string> rows = screen.Rows();
    ASSERT_GE(rows.size(), 3u);
    EXPECT_EQ(std::vector<std::string>(rows.end() - 3, rows.end()),
              (std::vector<std::string>{"What Now? GO EX", "EXAMINE  EXIT  EXTINGUISH", "What Now? GO EX"}));
}

TEST_F(LineAidsTest, OtherQuestionsTypeTheKeysIntoTheLine) {
    // LOOK is entered first so that there is a line to recall; the keys after it must still go
    // into the answer as characters.
    Screen("look\r\x10\t\r");
    GameWrite("What Now? ");
    EXPECT_EQ(ReadMainCommandLine("What Now? ", kWords).view(), "LOOK");
    GameWrite("(y/n) ");
    EXPECT_EQ(ReadCommandLine().view(), "\x10\t");
}

// A stream reads the main prompt exactly as every other question, for any keys.
TEST_F(LineAidsTest, AStreamReadsTheKeysAsTheyStand) {
    const std::string alphabet = "ainvx \t\x10\x0e\b\x7f\n-+\x1bH;";
    std::mt19937 random(23);
    for (int round = 0; round < 300; ++round) {
        std::string keys;
        for (int n = std::uniform_int_distribution<int>(0, 24)(random); n > 0; --n)
            keys += alphabet[std::uniform_int_distribution<std::size_t>(0, alphabet.size() - 1)(random)];
        std::string shown[2];
        std::vector<std::string> lines[2];
        // Pass 0 reads as any other question and pass 1 as the main prompt; the number also picks
        // the slot for the results.
        for (int prompted = 0; prompted < 2; ++prompted) {
            ResetConsole();
            InstallMemoryConsole(keys);
            console.command_keys_enabled = true;
            while (!console.input_ended) {
                GameWrite("What Now? ");
                Line line = prompted ? ReadMainCommandLine("What Now? ", kWords) : ReadCommandLine();
                lines[prompted].push_back(std::string(line.view()));
            }
            shown[prompted] = TakeMemoryOutput();
        }
        EXPECT_EQ(lines[1], lines[0]) << "keys: " << keys;
        EXPECT_EQ(shown[1], shown[0]) << "keys: " << keys;
    }
}

}  // namespace
