// The window's text kept as written, cut at line ends, rendered at the end.
#include "console/kept_text.h"

#include <algorithm>

#include "console/screen_lines.h"

namespace {

// Where the last `count` lines ending in LF begin, counting the unfinished
// text after the last LF apart; 0 when there are no more lines than that.
std::size_t StartOfLastLines(std::string_view text, std::size_t count) {
    std::size_t start = text.size();
    for (std::size_t lines = 0; lines <= count; ++lines) {
        if (start == 0) return 0;
        std::size_t end = text.rfind('\n', start - 1);
        if (end == std::string_view::npos) return 0;
        start = end;
    }
    return start + 1;
}

}  // namespace

// What goes before a line end can no longer change what the lines after it
// show, so the text is cut just after one. The next cut waits until as much
// again has been written, so that a long unfinished line is not searched at
// every write.
void KeptText::DropOldLines() {
    text_.erase(0, StartOfLastLines(text_, lines_));
    cut_at_ = text_.size() + std::max(batch_, text_.size());
}

void KeptText::Clear() {
    text_.clear();
    cut_at_ = batch_;
}

KeptLines KeptText::Last(std::size_t count, bool ascii) const {
    ScreenLines screen_lines;
    screen_lines.UseAscii(ascii);
    std::string_view text = text_;
    screen_lines.Put(text.substr(StartOfLastLines(text, std::min(count, lines_))));
    KeptLines kept;
    kept.finished = screen_lines.Take(false);
    kept.pending = screen_lines.Take(true);
    return kept;
}
