// The terminal's scrollback view: the rows above the window stay, the window
// shows a run of the older lines in order with the hint below them, a page
// moves one line fewer than it shows, paging stops at the oldest line kept,
// and paging forward past the newest line is the live screen again; a resize
// while paged back keeps all of that.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "console/pc_screen.h"
#include "console/scrollback_view.h"

namespace {

std::string Cells(const PcCell* cells) {
    std::string text;
    for (int column = 0; column < PcScreen::kColumns; ++column) text += static_cast<char>(cells[column].byte);
    return text;
}

// Every line the view can show: the rows kept, then the window's rows.
std::vector<std::string> History(const PcScreen& live) {
    std::vector<std::string> lines;
    for (std::size_t row = 0; row < live.ScrolledOutRows(); ++row)
        lines.push_back(Cells(live.ScrolledOutRow(row)));
    for (int row = live.WindowTop(); row < live.Rows(); ++row) lines.push_back(Cells(live.RowCells(row)));
    return lines;
}

// The first line the view shows (counted from 0), as its hint says; -1 when
// the hint is not there or names another total.
int FirstShown(const PcScreen& view, std::size_t total) {
    std::string hint = Cells(view.RowCells(view.Rows() - 1));
    const std::string start = "-- scrollback ";
    if (hint.compare(0, start.size(), start) != 0) return -1;
    std::size_t slash = hint.find('/');
    if (std::stoul(hint.substr(slash + 1)) != total) return -1;
    return std::stoi(hint.substr(start.size())) - 1;
}

// Checks the view against the live screen; returns the first line shown.
int CheckView(ScrollbackView& scrollback, const PcScreen& live, const std::string& context) {
    const PcScreen& view = scrollback.Compose(live);
    std::vector<std::string> history = History(live);
    int first = FirstShown(view, history.size());
    EXPECT_GE(first, 0) << context << ": the hint is not on the last row";
    if (first < 0) return first;
    EXPECT_EQ(Cells(view.RowCells(0)), Cells(live.RowCells(0))) << context << ": the status row changed";
    for (int row = 1; row + 1 < view.Rows(); ++row)
        EXPECT_EQ(Cells(view.RowCells(row)), history[static_cast<std::size_t>(first + row - 1)])
            << context << ", row " << row;
    EXPECT_GE(history.size() - static_cast<std::size_t>(first), static_cast<std::size_t>(view.Rows() - 1))
        << context << ": paged past the newest line";
    return first;
}

PcScreen WrittenScreen(int rows, std::size_t limit, int lines) {
    PcScreen live(rows);
    live.KeepScrolledOut(limit);
    live.SelectWindow(Window::kFull);
    live.MoveTo(1, 1);
    live.Write("STATUS");
    live.SelectWindow(Window::kText);
    for (int line = 1; line <= lines; ++line) live.Write("line " + std::to_string(line) + "\r\n");
    return live;
}

TEST(ScrollbackView, PagesBackToTheOldestLineAndForwardToTheLiveScreen) {
    for (unsigned seed = 1; seed <= 300; ++seed) {
        std::mt19937 random(seed);
        int rows = 4 + static_cast<int>(random() % 30);
        PcScreen live = WrittenScreen(rows, 1 + random() % 60, static_cast<int>(random() % 120));
        std::string context = "seed " + std::to_string(seed);
        ScrollbackView scrollback;
        bool stored = live.ScrolledOutRows() > 0;
        ASSERT_EQ(scrollback.Page(live, PageMove::kBack), stored) << context;
        if (!stored) continue;
        int total = static_cast<int>(History(live).size()), shown = rows - 2, page = std::max(1, shown - 1);
        int expected = std::max(0, total - shown - page);
        for (int back = 1;; ++back) {
            ASSERT_EQ(CheckView(scrollback, live, context), expected) << context << ", page " << back;
            if (expected == 0) break;
            ASSERT_TRUE(scrollback.Page(live, PageMove::kBack)) << context;
            expected = std::max(0, expected - page);
        }
        ASSERT_TRUE(scrollback.Page(live, PageMove::kBack)) << context;
        ASSERT_EQ(CheckView(scrollback, live, context), 0) << context << ": paging did not stop at the top";
        for (;;) {
            expected += page;
            bool active = scrollback.Page(live, PageMove::kForward);
            ASSERT_EQ(active, expected < total - shown) << context << ", forward to " << expected;
            if (!active) break;
            ASSERT_EQ(CheckView(scrollback, live, context), expected) << context;
        }
    }
}

TEST(ScrollbackView, ResizedWhilePagedBack) {
    for (unsigned seed = 1; seed <= 200; ++seed) {
        std::mt19937 random(seed);
        PcScreen live = WrittenScreen(4 + static_cast<int>(random() % 30), 1 + random() % 60,
                                      1 + static_cast<int>(random() % 120));
        ScrollbackView scrollback;
        if (!scrollback.Page(live, PageMove::kBack)) continue;
        for (int step = 0; step < 12 && scrollback.Active(); ++step) {
            std::string context = "seed " + std::to_string(seed) + ", step " + std::to_string(step);
            switch (random() % 3) {
                case 0:
                    live.Resize(3 + static_cast<int>(random() % 40), PcScreen::kColumns);
                    break;
                case 1:
                    scrollback.Page(live, PageMove::kBack);
                    break;
                default:
                    scrollback.Page(live, PageMove::kForward);
            }
            if (scrollback.Active()) CheckView(scrollback, live, context);
        }
    }
}

}  // namespace
