// What the terminal is sent to show a PcScreen: the escape sequences of its
// terminfo entry, kept to what changed since the last update (a scroll of
// the text window when the terminal can make it, the cells that differ from
// what it shows, colours and cursor only where they change, the cursor moved
// the cheapest way the terminal allows), gathered and written in one go.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "console/console.h"
#include "console/pc_screen.h"
#include "console/row_differences.h"

class TerminalWriter {
  public:
    // Reads the terminal's capabilities (curses has set the terminal up);
    // `colours` is 0 (monochrome), 8 (light colours as bold) or 16.
    void Start(bool utf8, int colours);
    // The terminal's size; what it shows is then unknown.
    void Resize(int height, int width);
    // Clears the whole terminal.
    void Clear();
    // Sends what changed on `screen` and forgets its changes.
    void Draw(PcScreen& screen);
    // Plain ASCII at a place, in the terminal's own colours (the notice of a small window).
    void Text(int row, int column, std::string_view text);
    void PlaceCursor(int row, int column);
    void SetCursor(CursorShape shape);
    void Bell() { out_ += '\a'; }
    // From the cursor to the end of its row, in the terminal's own colours.
    void EraseLine();
    // Normal colours, a visible cursor and the whole screen to scroll, as the
    // terminal is given back.
    void Normal();
    // Writes what is gathered; false (errno set) when the terminal cannot take it.
    bool Flush();
    bool IsMonochrome() const { return colours_ == 0; }

  private:
    struct ShownRow {
        std::vector<PcCell> cells = std::vector<PcCell>(PcScreen::kColumns);
        bool known = false;
    };
    bool Shows(const PcCell* cells, const ShownRow& shown) const;
    int ShiftCost(const PcScreen& screen, int top, int shift, int limit) const;
    int MatchingShift(const PcScreen& screen, int top) const;
    int AlikeShift(const PcScreen& screen, int top) const;
    void SetScrollRegion(int top);
    void WholeScreenRegion();
    bool ScrollsByCount(bool up) const;
    const std::string& ScrollByCount(bool up, int count);
    void Scroll(int top, int shift, uint8_t fill);
    void DrawRow(int row, const PcCell* cells);
    int ErasedFrom(const PcCell* cells) const;
    void PutRun(int row, int first, int end, const PcCell* cells);
    void Move(int row, int column);
    // The ways of moving the cursor one row or column or many, each by a count.
    enum Step { kUp, kDown, kLeft, kRight, kToRow, kToColumn, kSteps };
    const std::string& Stepped(Step step, int count);
    int StepCost(Step step, int count) {
        const std::vector<int>& costs = step_costs_[step];
        if (count < 0 || static_cast<std::size_t>(count) >= costs.size()) return 1 << 20;
        int cost = costs[static_cast<std::size_t>(count)];
        return cost >= 0 ? cost : FirstStepCost(step, count);
    }
    int FirstStepCost(Step step, int count);
    // The ways along a row or a column; a move is planned, then sent.
    enum Way { kStay, kFeeds, kStep, kToLine, kReturn, kBack, kOver };
    struct Plan {
        int cost = 0;
        Way way = kStay;
    };
    Plan Vertical(int from, int to, bool line_start);
    Plan Horizontal(int row, int from, int to);
    void SendVertical(int from, int to, Way way);
    void SendHorizontal(int row, int from, int to, Way way);
    int RewriteCost(int row, int from, int to) const;
    void Colours(uint8_t attribute);
    void ColoursForBlanks(uint8_t attribute);
    void Put(const char* capability);

    std::string out_;
    std::vector<ShownRow> shown_;
    int rows_ = 0, columns_ = 0;
    int colours_ = 0;
    bool erases_in_colour_ = false;  // clearing to the line's end leaves the background colour
    bool can_scroll_ = false;
    bool by_count_known_[2] = {};               // the terminal scrolls up, down by a count in one sequence
    bool down_is_line_feed_ = false;            // a line feed moves the cursor down a row
    bool line_feed_keeps_column_ = false;       // and the terminal driver adds no CR to it
    bool back_is_backspace_ = false;            // BS moves the cursor one column left
    int region_top_ = -1;                       // the scroll region's top row (to the bottom); -1: not known
    int cursor_row_ = -1, cursor_column_ = -1;  // -1: not known
    uint8_t attribute_ = 0xff;                  // the colours in force; 0xff: not known
    int shape_ = -1;
    const char* glyphs_[256] = {};
    std::string glyph_text_;  // the glyphs' UTF-8 (or ASCII), each ending in a NUL
    std::string foreground_[16], background_[8];
    std::string both_[16][8];  // a foreground and a background in one sequence where the terminal allows
    std::vector<std::string> moves_;          // the cursor address of each cell, made as needed
    std::vector<std::string> regions_;        // the scroll region from each row to the bottom, made as needed
    std::vector<std::string> steps_[kSteps];  // each step's sequence by its count, made as needed
    std::vector<int> step_costs_[kSteps];     // and its length (-1: not known yet)
    const char *up_one_ = nullptr, *right_one_ = nullptr;  // one row up (never a scroll), one column right
    int up_one_length_ = 0, right_one_length_ = 0;
    std::vector<std::string> by_count_[2];  // the scrolls up and down by a count, made as needed
    const char *normal_ = nullptr, *bold_ = nullptr, *reverse_ = nullptr, *erase_line_ = nullptr;
    const char *clear_ = nullptr, *scroll_forward_ = nullptr, *scroll_reverse_ = nullptr;
    const char* shapes_[3] = {};
};
