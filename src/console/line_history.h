// The lines typed at the main prompt, recalled with Ctrl-P and Ctrl-N.
#pragma once

#include <cstddef>
#include <deque>

#include "base/fixed_string.h"

// The newest lines of the session, oldest first, and where a recall stands
// among them: one past the newest while the player types a line of their own.
class LineHistory {
  public:
    static constexpr std::size_t kMostLines = 100;

    // A finished line; an empty one, or one the same as the newest, is not kept again.
    void Add(const Line& line);
    // The recall starts again below the newest line.
    void Rewind() { position_ = lines_.size(); }
    // The line before the one recalled; null at the oldest (the recall stays there).
    const Line* Older();
    // The line after the one recalled; an empty line past the newest.
    Line Newer();

  private:
    std::deque<Line> lines_;
    std::size_t position_ = 0;
};
