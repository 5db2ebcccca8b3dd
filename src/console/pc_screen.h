// The PC text screen the full-screen consoles show: cells of PC bytes and
// colours 80 columns wide, the status row and the text window below it,
// wrap, scrolling of the window, the cursor, and which rows changed since
// they were last drawn, so that a device draws only those.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "console/console.h"

// A cell's colours: background << 4 | foreground, in PC colour numbers, or
// the device's own colours before the game has set any.
constexpr uint8_t kDeviceColours = 0x80;

struct PcCell {
    uint8_t byte = ' ';
    uint8_t attribute = kDeviceColours;
    bool operator==(const PcCell&) const = default;
};

class PcScreen {
  public:
    static constexpr int kColumns = 80;

    // `width` columns of the 80 are shown: text wraps there. Blank in
    // `colours` (an attribute, or kDeviceColours) until colours are set.
    explicit PcScreen(int rows = 25, int width = kColumns, uint8_t colours = 0x07);

    // PC text at the cursor in the current colours: CR to column 1, LF one
    // row down (scrolling the window at its bottom), BS one column left;
    // every other byte is a cell. Returns how many bells (BEL) it held.
    int Write(std::string_view text);
    void SelectWindow(Window window);
    void ClearWindow();
    // On the status row a column past a narrow screen's edge stays there, so
    // what is written from it is not shown; elsewhere it is clamped.
    void MoveTo(int column, int row);
    int Column() const { return x_ + 1; }  // within the window, from 1
    int Row() const { return y_ + 1; }
    void SetColours(int foreground, int background);
    uint8_t Attribute() const { return attribute_; }
    // Since the status row was moved to, until the text window is selected.
    bool DrawingStatus() const { return drawing_status_; }

    int Rows() const { return rows_; }
    int Width() const { return width_; }
    // To a new size: a shorter screen loses the rows below the cursor, then
    // the text window's first lines; a taller one gains empty rows at the
    // bottom. Every row counts as changed.
    void Resize(int rows, int width);
    int WindowTop() const { return top_; }  // the window's first screen row, from 0
    int WindowRows() const { return Height(); }
    int CursorScreenRow() const { return top_ + y_; }
    int CursorScreenColumn() const { return x_; }
    const PcCell* RowCells(int row) const {
        return &cells_[static_cast<std::size_t>(order_[row]) * kColumns];
    }

    // What changed since ForgetChanges: first the window below ScrollTop()
    // scrolled up by Scrolled() rows (0: no scroll to make), then the rows
    // that RowChanged() differ from what they showed after that scroll.
    int Scrolled() const { return scrolled_; }
    int ScrollTop() const { return scroll_top_; }
    bool RowChanged(int row) const { return changed_[static_cast<std::size_t>(order_[row])] != 0; }
    bool AnyChange() const { return scrolled_ > 0 || changes_ > 0; }
    void MarkAllChanged();
    void ForgetChanges();

    // For a device that shows a scrollback: the rows that left the window at
    // its top, kColumns cells a row, oldest first; the newest `limit` rows
    // are kept (none while `limit` is 0, as at the start), and each is taken
    // once.
    void KeepScrolledOut(std::size_t limit);
    std::vector<PcCell> TakeScrolledOut();
    // The rows kept, taken or not, read where they are (the terminal's
    // scrollback): the newest `limit` at most, oldest first.
    std::size_t ScrolledOutRows() const;
    const PcCell* ScrolledOutRow(std::size_t row) const;
    // A row's kColumns cells set at once (a view made of other rows).
    void SetRowCells(int row, const PcCell* cells);

  private:
    int Height() const { return rows_ - top_ > 1 ? rows_ - top_ : 1; }
    PcCell* Cell(int row, int column) {
        return &cells_[static_cast<std::size_t>(order_[row]) * kColumns + static_cast<std::size_t>(column)];
    }
    void Put(uint8_t byte);
    std::size_t PutRun(std::string_view text);
    void LineFeed();
    void ScrollWindow();
    void KeepRowScrolledOut(int row);
    const PcCell* ScrolledOutRowFromNewest(std::size_t back) const;
    void BlankRow(int row);
    void MarkChanged(int row);

    std::vector<PcCell> cells_;  // kColumns a row, in the rows' storage order
    std::vector<int> order_;     // the storage row of each screen row
    // By storage row, so that a scroll moves the marks with the rows.
    std::vector<uint8_t> changed_;
    int changes_ = 0;  // rows marked in changed_, roughly: 0 only when none is
    int rows_ = 25, width_ = kColumns;
    int top_ = 0;        // the window's first screen row
    int x_ = 0, y_ = 0;  // the cursor within the window
    uint8_t attribute_;
    bool drawing_status_ = false;
    int scrolled_ = 0, scroll_top_ = 0;
    bool scrolls_counted_ = true;  // false once the changed rows hold every scroll
    std::size_t keep_scrolled_out_ = 0;
    std::vector<PcCell> scrolled_out_;   // a ring of keep_scrolled_out_ rows
    std::size_t scrolled_out_next_ = 0;  // the ring's row the next one goes to
    std::size_t scrolled_out_kept_ = 0, scrolled_out_untaken_ = 0;
};
