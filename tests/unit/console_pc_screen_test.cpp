// The PC screen model of the full-screen consoles: wrap, the status row,
// scrolling of the text window, resizing, and the changes it reports, which
// a device drawing only them must follow to the same cells.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "console/pc_screen.h"

namespace {

// Rows count from 0, the status row first. It reads the full stored width even on a narrower
// screen, and only the bytes, so colours play no part in these comparisons.
std::string RowText(const PcScreen& screen, int row) {
    std::string text;
    for (int column = 0; column < PcScreen::kColumns; ++column)
        text += static_cast<char>(screen.RowCells(row)[column].byte);
    return text;
}

// Takes at most 80 characters: a longer text would make the unsigned subtraction wrap round to a
// huge count.
std::string Padded(std::string text) { return text + std::string(80 - text.size(), ' '); }

TEST(PcScreen, Layout) {
    struct Case {
        const char* name;
        int width;
        void (*act)(PcScreen&);
        // Only the rows listed are compared, so a case can leave out what stands further down.
        std::vector<std::string> rows;  // the first rows, unpadded
    };
    const Case cases[] = {
        {"text wraps at the width",
         10,
         [](PcScreen& s) {
             // The text window starts one row down, so the ten letters that fit go to row 1 and
             // KLM starts row 2.
             s.SelectWindow(Window::kText);
             s.Write("abcdefghijKLM");
         },
         {"", "abcdefghij", "KLM"}},
        {"the status row is cut at the width",
         10,
         [](PcScreen& s) {
             // MoveTo takes the column, then the row, both counted from 1 within the selected
             // window.
             s.MoveTo(1, 1);
             s.Write("abcdefghijKLM");
             // Column 20 lies beyond a width of 10, so nothing of this text may show up in the
             // row.
             s.MoveTo(20, 1);
             s.Write("past the edge");
             s.SelectWindow(Window::kText);
             // The same position is now screen row 1. Had KLM wrapped instead of being cut, this
             // row would read xLM and not x alone.
             s.MoveTo(1, 1);
             s.Write("x");
         },
         {"abcdefghij", "x"}},
        {"CR, BS and LF",
         80,
         [](PcScreen& s) {
             s.SelectWindow(Window::kText);
             // CR goes back without erasing, so X replaces a; BS steps back onto X, and Y replaces
             // that. The b and c stay, which gives Ybc.
             s.Write("abc\rX\bY\r\nnext");
         },
         {"", "Ybc", "next"}},
        {"the text window scrolls under the status row",
         80,
         [](PcScreen& s) {
             s.MoveTo(1, 1);
             s.Write("status");
             s.SelectWindow(Window::kText);
             for (int line = 0; line < 30; ++line) s.Write("line " + std::to_string(line) + "\r\n");
         },
         {"status", "line 7", "line 8"}},
        {"a clear blanks only the window",
         80,
         [](PcScreen& s) {
             // Written through the full window, the second line lands in the row that the text
             // window has as its first, so the clear has something to remove there.
             s.Write("top\r\nsecond");
             s.SelectWindow(Window::kText);
             s.ClearWindow();
             s.Write("new");
         },
         {"top", "new", ""}},
    };
    for (const Case& c : cases) {
        PcScreen screen(25, c.width);
        c.act(screen);
        for (std::size_t row = 0; row < c.rows.size(); ++row)
            EXPECT_EQ(RowText(screen, static_cast<int>(row)), Padded(c.rows[row]))
                << c.name << ", row " << row;
    }
}

TEST(PcScreen, BellsAreCountedNotShown) {
    PcScreen screen;
    // Write returns how many bells it met. They take no cell, so a and b end up side by side.
    EXPECT_EQ(screen.Write("a\ab\a"), 2);
    EXPECT_EQ(RowText(screen, 0), Padded("ab"));
}

TEST(PcScreen, ShorterScreenKeepsTheCursorsLineAndTheStatusRow) {
    PcScreen screen(25);
    screen.Write("status");
    screen.SelectWindow(Window::kText);
    for (int line = 1; line <= 24; ++line) screen.Write("\r\nline " + std::to_string(line));
    // Nineteen rows remain for text. The cursor's line must stay, so five lines go at the top and
    // 6 to 24 are left.
    screen.Resize(20, 80);
    EXPECT_EQ(RowText(screen, 0), Padded("status"));
    EXPECT_EQ(RowText(screen, 1), Padded("line 6"));
    EXPECT_EQ(RowText(screen, 19), Padded("line 24"));
    EXPECT_EQ(screen.CursorScreenRow(), 19);
    screen.Resize(30, 80);
    EXPECT_EQ(RowText(screen, 19), Padded("line 24"));
    EXPECT_EQ(RowText(screen, 29), Padded(""));
    screen.MoveTo(1, 3);  // the cursor high in a tall screen: the rows below it go
    screen.Resize(24, 80);
    EXPECT_EQ(RowText(screen, 1), Padded("line 6"));
    EXPECT_EQ(screen.CursorScreenRow(), 3);
}

// What a device that draws only the changes shows: its own copy of the
// cells, scrolled as told, with the changed rows copied.
struct DrawnCopy {
    std::vector<std::vector<PcCell>> rows;

    // Brings the copy up to date from the screen's report alone, then clears that report, which is
    // why the screen is not const.
    void Follow(PcScreen& screen) {
        rows.resize(static_cast<std::size_t>(screen.Rows()), std::vector<PcCell>(80));
        // The scrolls come before the changed rows, because those are copied by where they stand
        // now; the other way round, fresh rows would be moved away from their places.
        for (int n = 0; n < screen.Scrolled(); ++n) {
            // Rows above ScrollTop stay put. One row is removed and one added at the end, so the
            // number of rows holds.
            rows.erase(rows.begin() + screen.ScrollTop());
            rows.emplace_back(80, PcCell{'?', 0x7f});  // what a scroll brings in is not known
        }
        for (int row = 0; row < screen.Rows(); ++row)
            if (screen.RowChanged(row)) rows[row].assign(screen.RowCells(row), screen.RowCells(row) + 80);
        // Without this the next call would apply the same scrolls a second time.
        screen.ForgetChanges();
    }
    // Compares whole cells and not just their text, so a missed change of colour fails too.
    bool Matches(const PcScreen& screen) const {
        for (int row = 0; row < screen.Rows(); ++row)
            if (rows[row] != std::vector<PcCell>(screen.RowCells(row), screen.RowCells(row) + 80))
                return false;
        return true;
    }
};

// Does one random action. About half the draws fall to the default and write a short text; clears
// and resizes are kept rare so that content can build up between them.
void RandomStep(PcScreen& screen, std::mt19937& random) {
    static const char* const kTexts[] = {"\r\n", "word ", "\b", "\r", "\a", "a longer run of text", "\n\n\n"};
    switch (random() % 12) {
        case 0:
            screen.SelectWindow(random() % 3 == 0 ? Window::kFull : Window::kText);
            break;
        case 1:
            // Columns 0 to 81 and rows 0 to 26 reach past both edges of an 80 by 25 screen, so
            // positions out of range are tried as well.
            screen.MoveTo(static_cast<int>(random() % 82), static_cast<int>(random() % 27));
            break;
        case 2:
            if (random() % 4 == 0) screen.ClearWindow();
            break;
        case 3:
            screen.SetColours(static_cast<int>(random() % 16), static_cast<int>(random() % 8));
            break;
        case 4:
            if (random() % 20 == 0) screen.Resize(static_cast<int>(20 + random() % 10), 80);
            break;
        case 5:
            // Up to 199 letters, enough to wrap over more than two full rows in one write.
            screen.Write(std::string(random() % 200, static_cast<char>('A' + random() % 26)));
            break;
        default:
            screen.Write(kTexts[random() % std::size(kTexts)]);
    }
}

TEST(PcScreen, DrawingOnlyTheChangesGivesTheSameCells) {
    for (unsigned seed = 1; seed <= 300; ++seed) {
        std::mt19937 random(seed);
        PcScreen screen(25, 80, kDeviceColours);
        // One copy serves all twenty draws of a seed, so a change once left unreported can still
        // show up in a later comparison.
        DrawnCopy copy;
        for (int draw = 0; draw < 20; ++draw) {
            // Up to 39 steps pile up in one report, mixing scrolls, edits and resizes; with none
            // at all, the copy must already match.
            for (int steps = static_cast<int>(random() % 40); steps > 0; --steps) RandomStep(screen, random);
            copy.Follow(screen);
            ASSERT_TRUE(copy.Matches(screen)) << "seed " << seed << ", draw " << draw;
        }
    }
}

// Text of every kind of byte: plain letters in runs of any length, the PC's
// glyphs, and the controls among them.
std::string RandomText(std::mt19937& random) {
    static const char kControls[] = {'\a', '\b', '\n', '\r', '\x01', '\x0c', '\x0e', '\x1b', '\x7f'};
    std::string text;
    // Counts down to 0 inclusive, so there are one to six pieces. A run of letters may have length
    // 0, so the text can still be empty.
    for (int pieces = static_cast<int>(random() % 6); pieces >= 0; --pieces) {
        switch (random() % 4) {
            case 0:
                text += kControls[random() % std::size(kControls)];
                break;
            case 1:
                text += static_cast<char>(128 + random() % 128);
                break;
            default:
                // Codes 32 to 126, in runs of up to 119, longer than the widest row, so that one
                // run has to wrap.
                for (int n = static_cast<int>(random() % 120); n > 0; --n)
                    text += static_cast<char>(32 + random() % 95);
        }
    }
    return text;
}

// Text written as one run lands in the same cells, with the cursor and the
// bells the same, as the same bytes written one at a time; a screen that
// keeps the rows scrolled out blanks the rows it scrolls in as one that
// keeps none.
TEST(PcScreen, TextWrittenWholeIsTextWrittenByteByByte) {
    for (unsigned seed = 1; seed <= 300; ++seed) {
        std::mt19937 random(seed);
        // Two rows leave a text window of a single row, and a width of 1 wraps at every letter:
        // the extremes where a fast path for runs is most easily wrong.
        const int rows = static_cast<int>(2 + random() % 26), width = static_cast<int>(1 + random() % 80);
        PcScreen whole(rows, width), bytes(rows, width);
        // Only one of the two screens keeps rows, 0 to 2 of them, so that keeping them can be seen
        // to change nothing on the screen.
        whole.KeepScrolledOut(random() % 3);
        for (int step = 0; step < 60; ++step) {
            std::string text = RandomText(random);
            switch (random() % 6) {
                case 0: {
                    // Drawn once and given to both screens; two separate draws would send them
                    // different commands.
                    Window window = random() % 3 == 0 ? Window::kFull : Window::kText;
                    whole.SelectWindow(window);
                    bytes.SelectWindow(window);
                    break;
                }
                case 1: {
                    int column = static_cast<int>(random() % 82), row = static_cast<int>(random() % 27);
                    whole.MoveTo(column, row);
                    bytes.MoveTo(column, row);
                    break;
                }
                case 2: {
                    int foreground = static_cast<int>(random() % 16),
                        background = static_cast<int>(random() % 8);
                    whole.SetColours(foreground, background);
                    bytes.SetColours(foreground, background);
                    break;
                }
                default: {
                    int bells = 0;
                    // Each byte is a write of its own, so the bells have to be added up before
                    // they can be compared with the single count of the whole write.
                    for (char byte : text) bells += bytes.Write(std::string_view(&byte, 1));
                    ASSERT_EQ(whole.Write(text), bells) << "seed " << seed << ", step " << step;
                }
            }
            // Checked after every step and over all stored columns, so cells written beyond a
            // narrow width are noticed and the failing step is named.
            for (int row = 0; row < rows; ++row)
                ASSERT_TRUE(std::equal(whole.RowCells(row), whole.RowCells(row) + PcScreen::kColumns,
                                       bytes.RowCells(row)))
                    << "seed " << seed << ", step " << step << ", row " << row;
            ASSERT_EQ(whole.CursorScreenRow(), bytes.CursorScreenRow())
                << "seed " << seed << ", step " << step;
            ASSERT_EQ(whole.CursorScreenColumn(), bytes.CursorScreenColumn())
                << "seed " << seed << ", step " << step;
        }
    }
}

// The rows that leave the text window at its top, for a scrollback: the
// newest of them up to the limit, in order, each handed out once and still
// there to be read in place.
TEST(PcScreen, KeepsTheRowsThatScrollOut) {
    struct Case {
        std::size_t limit;
        // Of the 40 lines written below, 17 leave the window, so a limit of 5 keeps 13 to 17,
        // while 17 and 100 both keep them all.
        int first, last;  // the lines handed out, or none when first > last
    } const cases[] = {{0, 1, 0}, {100, 1, 17}, {5, 13, 17}, {17, 1, 17}};
    for (const Case& c : cases) {
        PcScreen screen(25);
        screen.KeepScrolledOut(c.limit);
        screen.SelectWindow(Window::kText);
        // The last break leaves an empty row at the bottom, so 23 lines stay visible, 18 to 40,
        // and 1 to 17 have scrolled out.
        for (int line = 1; line <= 40; ++line) screen.Write("line " + std::to_string(line) + "\r\n");
        std::vector<std::string> read, rows, expected;
        // Read before the rows are taken, so that both ways of getting at them can be held against
        // the same expected lines.
        for (std::size_t row = 0; row < screen.ScrolledOutRows(); ++row) {
            const PcCell* cells = screen.ScrolledOutRow(row);
            std::string text;
            for (std::size_t n = 0; n < PcScreen::kColumns; ++n) text += static_cast<char>(cells[n].byte);
            read.push_back(text);
        }
        // The rows come as one flat run of cells, oldest first, each row kColumns long.
        std::vector<PcCell> cells = screen.TakeScrolledOut();
        for (std::size_t at = 0; at < cells.size(); at += PcScreen::kColumns) {
            std::string row;
            for (std::size_t n = 0; n < PcScreen::kColumns; ++n) row += static_cast<char>(cells[at + n].byte);
            rows.push_back(row);
        }
        for (int line = c.first; line <= c.last; ++line)
            expected.push_back(Padded("line " + std::to_string(line)));
        EXPECT_EQ(rows, expected) << "limit " << c.limit;
        EXPECT_EQ(read, expected) << "limit " << c.limit << ", read in place";
        EXPECT_TRUE(screen.TakeScrolledOut().empty()) << "limit " << c.limit;
        // Taking the rows hands them out but does not drop them: a second take is empty, yet as
        // many can still be read in place.
        EXPECT_EQ(screen.ScrolledOutRows(), read.size()) << "limit " << c.limit << ": taken rows not kept";
        EXPECT_EQ(RowText(screen, 1), Padded("line 18")) << "limit " << c.limit;
    }
}

}  // namespace
