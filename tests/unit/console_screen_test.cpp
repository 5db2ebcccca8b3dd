// Colours, the status line and centred lines: the colour settings a colour
// line gives, where the status line goes, and what reaches the printer.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "console/console.h"
#include "console/screen_console.h"
#include "console/stream_console.h"
#include "text/text.h"

namespace {

// The order of the fields is the order of the numbers in the tables below and, as those show, of
// the colours on a colour line.
struct Settings {
    int16_t text, input, background, status, status_background;
    bool operator==(const Settings&) const = default;
};

Settings Current() {
    return {console.text_colour, console.input_colour, console.background_colour, console.status_colour,
            console.status_background};
}

// Lets a failed comparison print the five settings by name.
std::ostream& operator<<(std::ostream& out, const Settings& s) {
    return out << "text " << s.text << ", input " << s.input << ", background " << s.background << ", status "
               << s.status << " on " << s.status_background;
}

// A screen of 80 by 25 cells with the two windows, to see where things go.
class GridScreen : public ScreenConsole {
  public:
    // Hands the base a screen of 25 rows; the overrides do nothing or give fixed answers, so a
    // test sees only what reaches the cells.
    explicit GridScreen(int width = 80) : ScreenConsole(PcScreen(25, width)) {}
    void SetCursor(CursorShape) override {}
    bool IsMonochrome() override { return false; }
    void Delay(int) override {}
    void Tone(int, int) override {}
    void Restore() override {}

    std::string Row(int row) const {
        std::string text;
        for (int column = 0; column < 80; ++column) text += static_cast<char>(Cells(row)[column].byte);
        return text;
    }
    // Row and column both count from 1 here, as they do for MoveTo. The value holds the background
    // times 16 plus the foreground.
    int Colour(int row, int column) const { return Cells(row)[column - 1].attribute; }
    int top() const { return Screen().WindowTop(); }
    int colour() const { return Screen().Attribute(); }

    int clears = 0;

  protected:
    int NextKey() override { return -1; }
    void Show() override {}
    void Bell() override {}
    void Cleared() override { ++clears; }

  private:
    const PcCell* Cells(int row) const { return Screen().RowCells(row - 1); }
};

class ScreenTest : public ::testing::Test {
  protected:
    // The console is one global shared by all tests, so it is reset on both sides of each of them.
    void SetUp() override { ResetConsole(); }
    void TearDown() override { ResetConsole(); }
};

TEST_F(ScreenTest, ColourLines) {
    struct Case {
        const char* line;
        Settings before, after;
    };
    // In odd no two values are the same, so a setting that is wrongly changed or swapped stands
    // out.
    const Settings defaults{3, 14, 0, 4, 7}, mono{7, 15, 0, 0, 7}, odd{1, 2, 3, 5, 6};
    // A short line leaves the later settings alone, and after the unknown PURPLE the background
    // stays 3 although GREEN follows. Backgrounds keep only the low three bits: LIGHTBLUE, 9,
    // gives 1, YELLOW, 14, gives 6 and DARKGRAY, 8, gives 0.
    const Case cases[] = {
        {"COLORS RED", defaults, {4, 14, 0, 4, 7}},
        {"COLORS WHITE YELLOW LIGHTBLUE BLACK LIGHTGRAY", defaults, {15, 14, 1, 0, 7}},
        {"COLORS BLUE PURPLE GREEN", odd, {1, 2, 3, 5, 6}},
        {"COLORS GREEN PURPLE GREEN", odd, {2, 2, 3, 5, 6}},
        {"COLORS", odd, odd},
        {"COLORS LIGHTRED WHITE YELLOW WHITE DARKGRAY", odd, {12, 15, 6, 15, 0}},
        {"COLORS MONO", defaults, mono},
        {"COLORS MONOCHROME", defaults, mono},
        {"COLORS RED DEFAULT", odd, defaults},
        {"COLOR YELLOW ON BLUE", defaults, {14, 14, 0, 4, 7}},  // a title file's line
        {"COLORS,RED;BLUE", defaults, {4, 1, 0, 4, 7}},
    };
    for (const Case& c : cases) {
        InstallMemoryConsole();
        // All five are set by hand for each case, since otherwise the previous case's colours
        // would carry over.
        console.text_colour = c.before.text;
        console.input_colour = c.before.input;
        console.background_colour = c.before.background;
        console.status_colour = c.before.status;
        console.status_background = c.before.status_background;
        SetColours(c.line);
        EXPECT_EQ(Current(), c.after) << c.line;
    }
}

TEST_F(ScreenTest, DefaultOnMonochromeScreenIsMono) {
    InstallMemoryConsole();
    // The same word that gives 3, 14, 0, 4, 7 on a colour screen must give the MONO settings here.
    MemoryConsole()->monochrome_ = true;
    SetColours("COLORS DEFAULT");
    EXPECT_EQ(Current(), (Settings{7, 15, 0, 0, 7}));
}

TEST_F(ScreenTest, SetColoursClearsTheWindow) {
    auto screen = std::make_unique<GridScreen>();
    // InstallConsole takes over the ownership, so a plain pointer is kept to look at the screen
    // while it is installed.
    GridScreen* grid = screen.get();
    InstallConsole(std::move(screen));
    SetColours("COLORS NOTHING");
    EXPECT_EQ(grid->clears, 1);
}

TEST(ColourNames, Table) {
    EXPECT_EQ(ColourNumber("BLACK"), 0);
    EXPECT_EQ(ColourNumber("BROWN"), 6);
    EXPECT_EQ(ColourNumber("LIGHTMAGENTA"), 13);
    EXPECT_EQ(ColourNumber("WHITE"), 15);
    // Names match in capitals only; whatever is not in the table gives -1.
    EXPECT_EQ(ColourNumber("white"), -1);
    EXPECT_EQ(ColourNumber("GREY"), -1);
    EXPECT_EQ(ColourNumber(""), -1);
}

TEST_F(ScreenTest, StatusLinePlacesNameScoreAndMovesAndNeverPrints) {
    auto screen = std::make_unique<GridScreen>();
    GridScreen* grid = screen.get();
    InstallConsole(std::move(screen));
    // The process number in the name keeps test runs at the same time from sharing a file.
    std::string paper =
        (std::filesystem::temp_directory_path() / ("status_" + std::to_string(getpid()))).string();
    std::filesystem::remove(paper);
    console.printer_path = paper;
    StartTranscript();
    UseTextWindow();
    GameWrite("What");
    // Longer in both the name and the score than the next one, so leftovers of either would show.
    DrawStatusLine(std::string(30, 'R'), 12345, 7);
    DrawStatusLine("The Hall", -5, 8);  // shorter: nothing of the first one is left
    // The name starts in column 2, SCORE: in 51 with its number in 58, and MOVE: in 66 with its
    // number in 72; blanks fill the row to 80.
    EXPECT_EQ(grid->Row(1), " The Hall" + std::string(41, ' ') + "SCORE: -5" + std::string(6, ' ') +
                                "MOVE: 8" + std::string(8, ' '));
    EXPECT_EQ(grid->Colour(1, 1), 7 * 16 + 4);
    EXPECT_EQ(grid->Colour(1, 80), 7 * 16 + 4);
    EXPECT_EQ(grid->top(), 1) << "back in the text window";
    EXPECT_EQ(grid->colour(), 0 * 16 + 3) << "in the text colours";
    // Continues the line begun before the two status lines, which works only if the cursor was put
    // back behind What.
    GameWriteLine(" Now?");
    EXPECT_EQ(grid->Row(2).substr(0, 10), "What Now? ") << "the cursor came back";
    // The transcript is closed before its file is read back.
    StopTranscript();
    std::ifstream in(paper);
    std::stringstream printed;
    printed << in.rdbuf();
    EXPECT_EQ(printed.str(), "What Now?\n");
    std::filesystem::remove(paper);
}

// The status line drawn on a screen is the template, the name, the score and
// the moves each written where it goes, as the steps of the status line say:
// for names of every byte, numbers of every width and screens of every width.
TEST_F(ScreenTest, StatusLineIsItsStepsWrittenOneByOne) {
    std::mt19937 random(7);
    for (int run = 0; run < 400; ++run) {
        const int width = static_cast<int>(1 + random() % 80);
        auto screen = std::make_unique<GridScreen>(width);
        GridScreen* grid = screen.get();
        InstallConsole(std::move(screen));
        // The reference: a bare screen of the same size, on which the steps are carried out by
        // hand.
        PcScreen steps(25, width);
        // Up to 199 letters put the cursor at many places, among them the end of a full row.
        std::string before(random() % 200, 'x'), name;
        for (std::size_t n = random() % 31; n > 0; --n)
            name +=
                random() % 8 == 0 ? "\r\n\b\a\x01\xb3"[random() % 6] : static_cast<char>('A' + random() % 26);
        // The ends of the int range are the widest numbers; the lowest is written as a subtraction
        // because its digits alone do not fit an int.
        const int numbers[] = {
            0, 7, -5, 12345, -32768, 2147483647, -2147483647 - 1, static_cast<int>(random())};
        const int score = numbers[random() % 8], moves = numbers[random() % 8];
        UseTextWindow();
        console.device->Write(before);
        steps.SelectWindow(Window::kText);
        steps.Write(before);
        // Taken before the status line is drawn, since drawing it moves the cursor; the last step
        // goes back there.
        const int column = steps.Column(), row = steps.Row();

        DrawStatusLine(name, score, moves);
        steps.SelectWindow(Window::kFull);
        steps.MoveTo(1, 1);
        steps.SetColours(console.status_colour, console.status_background);
        // The template is 50 + 6 + 9 + 5 + 10 = 80 characters and comes first, wiping the old
        // line. The order matters: a score of -2147483648 fills columns 58 to 68 and so covers the
        // MOV of MOVE:.
        steps.Write(std::string(50, ' ') + "SCORE:" + std::string(9, ' ') + "MOVE:" + std::string(10, ' '));
        steps.MoveTo(2, 1);
        steps.Write(name);
        // An absolute position, so controls in the name that moved the cursor do not shift the
        // score.
        steps.MoveTo(58, 1);
        steps.Write(std::to_string(score));
        steps.MoveTo(72, 1);
        steps.Write(std::to_string(moves));
        steps.SelectWindow(Window::kText);
        steps.MoveTo(column, row);

        // Every row is compared and not just the first, since a name may hold line breaks.
        for (int r = 0; r < 25; ++r)
            ASSERT_TRUE(std::equal(steps.RowCells(r), steps.RowCells(r) + 80, grid->Screen().RowCells(r)))
                << "run " << run << ", row " << r + 1 << ", name " << name;
        ASSERT_EQ(grid->Screen().CursorScreenRow(), steps.CursorScreenRow()) << "run " << run;
        ASSERT_EQ(grid->Screen().CursorScreenColumn(), steps.CursorScreenColumn()) << "run " << run;
    }
}

TEST_F(ScreenTest, CentredLines) {
    struct Case {
        std::string line, shown;
    };
    // The indent is half of what the line leaves of 80, rounded down: 6 letters give 37, 14 give
    // 33 and 79 give 0. Leading spaces do not count, but a line of spaces alone keeps one, hence
    // 39 and a space.
    const Case cases[] = {
        {"Castle", std::string(37, ' ') + "Castle\n"},
        {"   Castle of Doom", std::string(33, ' ') + "Castle of Doom\n"},
        {std::string(79, 'x'), std::string(79, 'x') + "\n"},
        {"", std::string(40, ' ') + "\n"},
        {"   ", std::string(39, ' ') + " \n"},
    };
    for (const Case& c : cases) {
        InstallMemoryConsole();
        console.pager.lines = 0;
        WriteCentred(c.line);
        EXPECT_EQ(TakeMemoryOutput(), c.shown) << "[" << c.line << "]";
        EXPECT_EQ(console.pager.lines, 1);
    }
}

TEST_F(ScreenTest, CentredLinePausesAfterTwentyThree) {
    // The line break given here is the input that answers the pause.
    InstallMemoryConsole("\n");
    // With 23 lines already counted, the prompt comes before the new line, and the count starts
    // again with that line as 1.
    console.pager.lines = 23;
    WriteCentred("x");
    EXPECT_EQ(TakeMemoryOutput(),
              "\n                    -- Hit <RETURN> to continue --\n\n" + std::string(39, ' ') + "x\n");
    EXPECT_EQ(console.pager.lines, 1);
}

}  // namespace

// Whether the status line shows anything is asked of the device that shows:
// a recorded session's wrapper around a stream is a stream too.
TEST_F(ScreenTest, StatusLineShowsOnAStreamOnlyAsANewRoomsLine) {
    const std::string recording =
        (std::filesystem::temp_directory_path() / ("status_record_" + std::to_string(getpid()))).string();
    // A screen shows the status line whatever the other settings are; a stream does so only with
    // status_lines on and a room other than the announced one, recorded or not.
    struct Case {
        bool screen, recorded, status_lines, new_room, shows;
    } const cases[] = {
        {false, false, false, true, false}, {false, true, false, true, false},
        {false, true, true, true, true},    {false, true, true, false, false},
        {false, false, true, true, true},   {true, false, false, false, true},
        {true, true, false, false, true},
    };
    for (const Case& c : cases) {
        ResetConsole();
        if (c.screen) InstallConsole(std::make_unique<GridScreen>());
        else InstallMemoryConsole();
        if (c.recorded) {
            ASSERT_EQ(OpenRecording(recording), "");
            // The wrapper takes over the device installed just before and becomes the console's
            // device in its place.
            console.device = WithRecordedSession(std::move(console.device));
        }
        console.status_lines = c.status_lines;
        console.announced_room = "The Hall";
        EXPECT_EQ(StatusLineShows(c.new_room ? "The Cellar" : "The Hall"), c.shows)
            << c.screen << c.recorded << c.status_lines << c.new_room;
        // Closes the recording, as the next recorded case opens the same path again.
        CloseSessionFiles();
    }
    std::filesystem::remove(recording);
}
