// What a screen shows, as UTF-8 lines.
#include "console/screen_lines.h"

#include "base/cp437.h"

void ScreenLines::RenderInto(std::string& out, std::string_view pc_text) const {
    if (ascii_) AppendAsciiFromCp437(out, pc_text);
    else AppendUtf8FromCp437(out, pc_text);
}

namespace {

bool IsLineControl(char c) { return c == '\r' || c == '\a' || c == '\n' || c == '\b'; }

}  // namespace

void ScreenLines::Put(std::string_view text) {
    std::size_t at = 0;
    while (at < text.size()) {
        // A run of characters that only join the line goes in at once.
        std::size_t end = at;
        while (end < text.size() && !IsLineControl(text[end])) ++end;
        line_.append(text.data() + at, end - at);
        if (end == text.size()) return;
        at = end + 1;
        switch (text[end]) {
        case '\r':
        case '\a':
            break;
        case '\n':
            RenderInto(done_, std::string_view(line_).substr(given_));
            done_ += '\n';
            line_.clear();
            given_ = 0;
            break;
        case '\b':
            if (!line_.empty()) line_.pop_back();
            if (given_ > line_.size()) given_ = line_.size();
            break;
        }
    }
}

std::string ScreenLines::Take(bool pending) {
    std::string out;
    out.swap(done_);
    if (pending) {
        RenderInto(out, std::string_view(line_).substr(given_));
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
