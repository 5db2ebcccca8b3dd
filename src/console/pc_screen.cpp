// The PC text screen of the full-screen consoles: cells, windows, wrap,
// scrolling and the rows changed since they were drawn.
#include "console/pc_screen.h"

#include <algorithm>
#include <cstring>
#include <numeric>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// The cells are filled sixteen bytes at a time as pairs of byte and attribute.
static_assert(sizeof(PcCell) == 2 && offsetof(PcCell, byte) == 0 && offsetof(PcCell, attribute) == 1);

namespace {

// `count` cells of the bytes at `bytes`, all in `attribute`: sixteen bytes
// a step, the last step going back over cells already filled rather than
// past the end; a run of fewer than eight one by one.
void FillCells(PcCell* cells, const char* bytes, std::size_t count, uint8_t attribute) {
#if defined(__SSE2__)
    const __m128i colours = _mm_set1_epi8(static_cast<char>(attribute));
    auto sixteen = [&](std::size_t at) {
        const __m128i text = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + at));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(cells + at), _mm_unpacklo_epi8(text, colours));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(cells + at + 8), _mm_unpackhi_epi8(text, colours));
    };
    auto eight = [&](std::size_t at) {
        const __m128i text = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(bytes + at));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(cells + at), _mm_unpacklo_epi8(text, colours));
    };
    if (count >= 16) {
        for (std::size_t at = 0; at + 16 < count; at += 16) sixteen(at);
        return sixteen(count - 16);
    }
    if (count >= 8) {
        eight(0);
        return eight(count - 8);
    }
#endif
    for (std::size_t i = 0; i < count; ++i) cells[i] = {static_cast<uint8_t>(bytes[i]), attribute};
}

// `count` blank cells in `attribute`, eight a step.
void FillBlanks(PcCell* cells, std::size_t count, uint8_t attribute) {
#if defined(__SSE2__)
    const __m128i blanks = _mm_set1_epi16(static_cast<short>(attribute << 8 | ' '));
    for (; count >= 8; count -= 8, cells += 8) _mm_storeu_si128(reinterpret_cast<__m128i*>(cells), blanks);
#endif
    std::fill_n(cells, count, PcCell{' ', attribute});
}

// A row's cells copied to `kept` and blanked in `attribute` in one pass, as
// the row leaving the window's top goes to the scrollback and comes back
// empty at its bottom.
void KeepAndBlank(PcCell* row, PcCell* kept, uint8_t attribute) {
    static_assert(PcScreen::kColumns % 8 == 0);
#if defined(__SSE2__)
    const __m128i blanks = _mm_set1_epi16(static_cast<short>(attribute << 8 | ' '));
#pragma GCC unroll 10
    for (int at = 0; at < PcScreen::kColumns; at += 8) {
        __m128i* cells = reinterpret_cast<__m128i*>(row + at);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(kept + at), _mm_loadu_si128(cells));
        _mm_storeu_si128(cells, blanks);
    }
#else
    std::copy_n(row, PcScreen::kColumns, kept);
    std::fill_n(row, PcScreen::kColumns, PcCell{' ', attribute});
#endif
}

bool IsLineControl(char c) { return c == '\r' || c == '\a' || c == '\n' || c == '\b'; }

#if defined(__SSE2__)
// A bit for each of the sixteen bytes at `bytes` below 14, where the line
// controls are (and a few rare glyphs).
unsigned LowBytes(const char* bytes) {
    const __m128i text = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes));
    const __m128i low = _mm_cmpeq_epi8(_mm_min_epu8(text, _mm_set1_epi8(13)), text);
    return static_cast<unsigned>(_mm_movemask_epi8(low));
}
#endif

// How many of the first `limit` bytes of `text` are cells, before a line
// control: sixteen bytes a look, the last look going back over bytes already
// looked at rather than past the end of the text, and one by one from a low
// byte on.
std::size_t CellRun(std::string_view text, std::size_t limit) {
    std::size_t n = 0;
#if defined(__SSE2__)
    if (text.size() >= 16) {
        for (;;) {
            const std::size_t at = std::min(n, text.size() - 16);
            const unsigned low = LowBytes(text.data() + at) >> (n - at);
            if (low != 0) {
                n += static_cast<std::size_t>(__builtin_ctz(low));
                break;
            }
            n = at + 16;
            if (n >= limit) return limit;
        }
    }
#endif
    while (n < limit && !IsLineControl(text[n])) ++n;
    return std::min(n, limit);
}

// The items from `first` on move up by one, and the first of them goes last.
template <typename Item>
void MoveUpByOne(std::vector<Item>& items, std::size_t first) {
    const Item moved = items[first];
    std::memmove(&items[first], &items[first + 1], (items.size() - first - 1) * sizeof(Item));
    items.back() = moved;
}

}  // namespace

PcScreen::PcScreen(int rows, int width, uint8_t colours) : attribute_(colours) { Resize(rows, width); }

int PcScreen::Write(std::string_view text) {
    int bells = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        switch (text[i]) {
            case '\a':
                ++bells;
                break;
            case '\b':
                if (x_ > 0) --x_;
                break;
            case '\n':
                LineFeed();
                break;
            case '\r':
                x_ = 0;
                break;
            default:
                // A typed key's echo is one byte: no run to look for.
                if (i + 1 == text.size()) Put(static_cast<uint8_t>(text[i]));
                else i += PutRun(text.substr(i)) - 1;
        }
    }
    return bells;
}

// The cells of a run of text up to a control byte or the row's end, at once
// (Write hands it text that starts with a cell). On the status row the run
// stops at the screen's edge, where Put drops what follows.
std::size_t PcScreen::PutRun(std::string_view text) {
    if (x_ >= width_) {
        Put(static_cast<uint8_t>(text[0]));
        return 1;
    }
    const std::size_t room = std::min(text.size(), static_cast<std::size_t>(width_ - x_));
    const std::size_t length = CellRun(text, room);
    const int row = top_ + y_;
    FillCells(Cell(row, x_), text.data(), length, attribute_);
    MarkChanged(row);
    x_ += static_cast<int>(length);
    if (x_ >= width_ && !drawing_status_) {
        x_ = 0;
        LineFeed();
    }
    return length;
}

// The status row is cut at a narrow screen's edge rather than wrapping into
// the text below it; text written where the status row's cursor was left
// past the edge goes to the next line.
void PcScreen::Put(uint8_t byte) {
    if (x_ >= width_) {
        if (drawing_status_) return;
        x_ = 0;
        LineFeed();
    }
    int row = top_ + y_;
    *Cell(row, x_) = {byte, attribute_};
    MarkChanged(row);
    if (++x_ >= width_ && !drawing_status_) {
        x_ = 0;
        LineFeed();
    }
}

// Down one row; at the bottom the window scrolls and the rows above it stay.
void PcScreen::LineFeed() {
    if (y_ + 1 < Height()) {
        ++y_;
        return;
    }
    ScrollWindow();
}

// The rows move up by one and the top one, blanked, becomes the bottom one;
// their marks, kept by storage row, go with them. Scrolls of one window are
// counted for the device to make them in one go; a scroll of another window,
// or more scrolls than the window has rows, leave every row of it marked
// instead.
void PcScreen::ScrollWindow() {
    int last = rows_ - 1;
    if (top_ >= last) return BlankRow(last);
    if (keep_scrolled_out_ > 0) KeepRowScrolledOut(top_);
    else FillBlanks(Cell(top_, 0), kColumns, attribute_);
    MoveUpByOne(order_, static_cast<std::size_t>(top_));
    MarkChanged(last);
    if (scrolls_counted_ && scrolled_ > 0 && scroll_top_ != top_) scrolls_counted_ = false;
    if (!scrolls_counted_) return MarkAllChanged();
    if (scrolled_ == 0) scroll_top_ = top_;
    if (++scrolled_ >= rows_ - top_) MarkAllChanged();
}

void PcScreen::KeepScrolledOut(std::size_t limit) {
    keep_scrolled_out_ = limit;
    scrolled_out_.assign(limit * kColumns, PcCell{});
    scrolled_out_next_ = scrolled_out_kept_ = scrolled_out_untaken_ = 0;
}

// Into the ring, over its oldest row once it is full: a long stream of text
// between two draws costs one copy of each row and no more. The row is left
// blank, for the bottom of the window.
void PcScreen::KeepRowScrolledOut(int row) {
    KeepAndBlank(Cell(row, 0), &scrolled_out_[scrolled_out_next_ * kColumns], attribute_);
    if (++scrolled_out_next_ == keep_scrolled_out_) scrolled_out_next_ = 0;
    if (scrolled_out_kept_ < keep_scrolled_out_) ++scrolled_out_kept_;
    if (scrolled_out_untaken_ < keep_scrolled_out_) ++scrolled_out_untaken_;
}

// `back` rows before the newest one.
const PcCell* PcScreen::ScrolledOutRowFromNewest(std::size_t back) const {
    std::size_t ring = (scrolled_out_next_ + keep_scrolled_out_ - 1 - back) % keep_scrolled_out_;
    return &scrolled_out_[ring * kColumns];
}

std::vector<PcCell> PcScreen::TakeScrolledOut() {
    std::vector<PcCell> rows(scrolled_out_untaken_ * kColumns);
    for (std::size_t n = 0; n < scrolled_out_untaken_; ++n)
        std::copy_n(ScrolledOutRowFromNewest(scrolled_out_untaken_ - 1 - n), kColumns, &rows[n * kColumns]);
    scrolled_out_untaken_ = 0;
    return rows;
}

std::size_t PcScreen::ScrolledOutRows() const { return scrolled_out_kept_; }

const PcCell* PcScreen::ScrolledOutRow(std::size_t row) const {
    return ScrolledOutRowFromNewest(scrolled_out_kept_ - 1 - row);
}

void PcScreen::SetRowCells(int row, const PcCell* cells) {
    std::copy_n(cells, kColumns, Cell(row, 0));
    MarkChanged(row);
}

void PcScreen::BlankRow(int row) {
    FillBlanks(Cell(row, 0), kColumns, attribute_);
    MarkChanged(row);
}

void PcScreen::MarkChanged(int row) {
    changed_[static_cast<std::size_t>(order_[row])] = 1;
    changes_ = 1;
}

void PcScreen::MarkAllChanged() {
    std::fill(changed_.begin(), changed_.end(), 1);
    changes_ = 1;
    scrolled_ = 0;
    scrolls_counted_ = false;
}

void PcScreen::ForgetChanges() {
    std::fill(changed_.begin(), changed_.end(), 0);
    changes_ = 0;
    scrolled_ = 0;
    scrolls_counted_ = true;
}

void PcScreen::SelectWindow(Window window) {
    int row = top_ + y_;
    top_ = window == Window::kFull ? 0 : std::min(1, rows_ - 1);
    y_ = std::clamp(row - top_, 0, Height() - 1);
    if (window == Window::kText) drawing_status_ = false;
}

void PcScreen::ClearWindow() {
    for (int row = top_; row < rows_; ++row) BlankRow(row);
    x_ = y_ = 0;
}

void PcScreen::MoveTo(int column, int row) {
    if (top_ == 0) drawing_status_ = true;
    x_ = std::clamp(column - 1, 0, drawing_status_ ? kColumns - 1 : width_ - 1);
    y_ = std::clamp(row - 1, 0, Height() - 1);
}

void PcScreen::SetColours(int foreground, int background) {
    attribute_ = static_cast<uint8_t>((background & 7) << 4 | (foreground & 15));
}

void PcScreen::Resize(int rows, int width) {
    rows = std::max(1, rows);
    width_ = std::clamp(width, 1, kColumns);
    int cursor_row = top_ + y_;
    if (rows < rows_ && !order_.empty()) {
        // The rows below the cursor go first, then those from below the
        // status row, so that the cursor's line and those above it stay.
        int drop = std::clamp(cursor_row - (rows - 1), 0, rows_ - rows);
        int first = std::min(1, rows_ - drop);
        std::rotate(order_.begin() + first, order_.begin() + first + drop, order_.end());
        cursor_row = std::max(top_, cursor_row - drop);
    }
    std::size_t kept = std::min(order_.size(), static_cast<std::size_t>(rows));
    std::vector<PcCell> cells(static_cast<std::size_t>(rows) * kColumns, PcCell{' ', attribute_});
    for (std::size_t row = 0; row < kept; ++row)
        std::copy_n(&cells_[static_cast<std::size_t>(order_[row]) * kColumns], kColumns,
                    &cells[row * kColumns]);
    cells_.swap(cells);
    order_.resize(static_cast<std::size_t>(rows));
    std::iota(order_.begin(), order_.end(), 0);
    changed_.assign(static_cast<std::size_t>(rows), 1);
    rows_ = rows;
    top_ = std::min(top_, rows_ - 1);
    y_ = std::clamp(cursor_row - top_, 0, Height() - 1);
    x_ = std::clamp(x_, 0, width_ - 1);
    MarkAllChanged();
}
