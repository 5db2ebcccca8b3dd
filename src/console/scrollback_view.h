// Paging back through the text window's older lines: the rows it scrolled
// out (kept by the PcScreen) and the window itself, shown over the window
// with a hint on its last row while the rows above it (the status line) stay.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "console/pc_screen.h"

enum class PageMove { kNone, kBack, kForward };

class ScrollbackView {
  public:
    // A page back or forward over `live`; false when the view is at the live
    // screen after it (paged forward past the newest line, or nothing older
    // to show).
    bool Page(const PcScreen& live, PageMove move);
    bool Active() const { return back_ > 0; }
    void Leave() { back_ = 0; }
    // `live` as shown while paged back; it stays `live` in every row above
    // its window.
    PcScreen& Compose(const PcScreen& live);
    // Where the hint ends, for the cursor.
    int HintRow() const { return hint_row_; }
    int HintEnd() const { return hint_end_; }

  private:
    void PutHint(std::string hint, uint8_t blank_colours);

    std::size_t back_ = 0;  // lines between the newest one shown and the newest one
    int hint_row_ = 0, hint_end_ = 0;
    PcScreen view_{1};
};
