// The scrollback's view: which older lines a page shows, and the screen
// made of them.
#include "console/scrollback_view.h"

#include <algorithm>
#include <string>

namespace {

constexpr uint8_t kHintColours = 0x70;  // black on light grey, reverse where there are no colours

// The lines a view pages through: the rows kept and then the window's rows.
struct Lines {
    std::size_t stored, total;
    std::size_t shown;      // window rows showing lines, the last one holding the hint
    std::size_t page;       // a page moves one line fewer than it shows
    std::size_t most_back;  // back this far, the oldest line is at the top

    explicit Lines(const PcScreen& live) {
        stored = live.ScrolledOutRows();
        auto window = static_cast<std::size_t>(live.WindowRows());
        total = stored + window;
        shown = window - 1;
        page = shown > 1 ? shown - 1 : 1;
        most_back = total - shown;
    }
};

const PcCell* LineCells(const PcScreen& live, const Lines& lines, std::size_t line) {
    if (line < lines.stored) return live.ScrolledOutRow(line);
    return live.RowCells(live.WindowTop() + static_cast<int>(line - lines.stored));
}

std::string HintText(std::size_t first, std::size_t total) {
    return "-- scrollback " + std::to_string(first) + "/" + std::to_string(total) +
           ": Shift+PgUp/PgDn or Ctrl-B/F, any other key returns --";
}

}  // namespace

bool ScrollbackView::Page(const PcScreen& live, PageMove move) {
    Lines lines(live);
    if (move == PageMove::kBack && (lines.stored > 0 || back_ > 0))
        back_ = std::min(back_ + lines.page, lines.most_back);
    else if (move == PageMove::kForward) back_ = back_ > lines.page ? back_ - lines.page : 0;
    return back_ > 0;
}

PcScreen& ScrollbackView::Compose(const PcScreen& live) {
    if (view_.Rows() != live.Rows() || view_.Width() != live.Width()) view_.Resize(live.Rows(), live.Width());
    Lines lines(live);
    back_ = std::clamp<std::size_t>(back_, 1, std::max<std::size_t>(1, lines.most_back));
    std::size_t first = lines.total - back_ - lines.shown;
    int top = live.WindowTop();
    for (int row = 0; row < top; ++row) view_.SetRowCells(row, live.RowCells(row));
    for (std::size_t n = 0; n < lines.shown; ++n)
        view_.SetRowCells(top + static_cast<int>(n), LineCells(live, lines, first + n));
    hint_row_ = top + static_cast<int>(lines.shown);
    PutHint(HintText(first + 1, lines.total), live.Attribute());
    return view_;
}

// The hint in reverse on the window's last row, the rest of the row blank.
void ScrollbackView::PutHint(std::string hint, uint8_t blank_colours) {
    hint.resize(std::min(hint.size(), static_cast<std::size_t>(std::max(0, view_.Width() - 1))));
    PcCell cells[PcScreen::kColumns];
    std::fill_n(cells, PcScreen::kColumns, PcCell{' ', blank_colours});
    for (std::size_t n = 0; n < hint.size(); ++n) cells[n] = {static_cast<uint8_t>(hint[n]), kHintColours};
    view_.SetRowCells(hint_row_, cells);
    hint_end_ = static_cast<int>(hint.size());
}
