// The text written to a screen's window since it was last cleared, kept as
// it was written and rendered only when its last lines are wanted (the copy
// a terminal leaves behind after the game).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

struct KeptLines {
    std::string finished;  // whole lines, each ending in "\n"
    std::string pending;   // the unfinished line
};

class KeptText {
  public:
    // At least the last `lines` finished lines are kept, and the older ones
    // dropped once `batch` bytes more have been written.
    explicit KeptText(std::size_t lines, std::size_t batch = 256 * 1024)
        : lines_(lines), batch_(batch), cut_at_(batch) {}

    // PC text as a screen's window takes it (CR, LF, BS and BEL as
    // ScreenLines reads them); a write costs one append, and now and then
    // the text before the lines kept is dropped.
    void Put(std::string_view text) {
        text_.append(text);
        if (text_.size() >= cut_at_) DropOldLines();
    }
    void Clear();
    // The last `count` (at most the lines kept) finished lines and the
    // unfinished one, as UTF-8, or ASCII look-alikes with `ascii`.
    KeptLines Last(std::size_t count, bool ascii) const;

  private:
    void DropOldLines();

    std::size_t lines_, batch_;
    std::string text_;  // PC bytes, from the start of a line
    std::size_t cut_at_;
};
