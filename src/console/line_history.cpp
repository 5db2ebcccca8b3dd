// The main prompt's line history: the newest 100 lines and the recall's place.
#include "console/line_history.h"

void LineHistory::Add(const Line& line) {
    if (line.empty() || (!lines_.empty() && lines_.back() == line)) return;
    lines_.push_back(line);
    if (lines_.size() > kMostLines) lines_.pop_front();
    Rewind();
}

const Line* LineHistory::Older() {
    if (position_ == 0) return nullptr;
    --position_;
    return &lines_[position_];
}

Line LineHistory::Newer() {
    if (position_ < lines_.size()) ++position_;
    return position_ < lines_.size() ? lines_[position_] : Line();
}
