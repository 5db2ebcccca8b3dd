// What a screen shows, as UTF-8 lines.
#include "console/screen_lines.h"

#include "base/cp437.h"

std::string ScreenLines::Render(std::string_view pc_text) const {
    return ascii_ ? AsciiFromCp437(pc_text) : Utf8FromCp437(pc_text);
}

void ScreenLines::Put(std::string_view text) {
    for (char c : text) {
        switch (c) {
        case '\r':
        case '\a':
            break;
        case '\n':
            done_ += Render(std::string_view(line_).substr(given_));
            done_ += '\n';
            line_.clear();
            given_ = 0;
            break;
        case '\b':
            if (!line_.empty()) line_.pop_back();
            if (given_ > line_.size()) given_ = line_.size();
            break;
        default:
            line_ += c;
        }
    }
}

std::string ScreenLines::Take(bool pending) {
    std::string out;
    out.swap(done_);
    if (pending) {
        out += Render(std::string_view(line_).substr(given_));
        given_ = line_.size();
    }
    return out;
}

std::string ScreenLines::Pending() const { return Utf8FromCp437(std::string_view(line_).substr(given_)); }

void ScreenLines::Clear() {
    done_.clear();
    line_.clear();
    given_ = 0;
}
