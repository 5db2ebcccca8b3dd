// What a screen shows, as UTF-8 lines.
#include "console/screen_lines.h"

#include "base/cp437.h"

void ScreenLines::RenderInto(ByteBuffer& out, std::string_view pc_text) {
    rendered_.clear();
    if (ascii_) AppendAsciiFromCp437(rendered_, pc_text);
    else AppendUtf8FromCp437(rendered_, pc_text);
    out.Append(rendered_);
}

namespace {

bool IsLineControl(char c) { return c == '\r' || c == '\a' || c == '\n' || c == '\b'; }

}  // namespace

std::size_t JoiningRun(std::string_view text, bool& plain) {
    std::size_t n = PlainAsciiRun(text);
    plain = true;
    while (n < text.size() && !IsLineControl(text[n])) {
        plain = false;
        ++n;
        n += PlainAsciiRun(text.substr(n));
    }
    return n;
}

// The most common write, whole lines of plain text with their CR LF, takes a
// short way; whatever follows them goes by runs between the line controls.
void ScreenLines::PutText(std::string_view text) {
    if (line_.Empty()) {
        // Room for all of the text: a plain line never grows on its way through.
        PlainLines plain = CopyPlainLines(text, done_.Room(text.size()));
        done_.Grow(plain.written);
        // Plain to its end after the whole lines (a prompt): the start of a line.
        if (plain.plain_to == text.size()) return Join(text.substr(plain.taken), true);
        text.remove_prefix(plain.taken);
    }
    if (!text.empty()) PutRuns(text);
}

// A line of plain text after a finished one is copied once, its line end
// written after it where the copy has left it.
void ScreenLines::PutLine(std::string_view text) {
    if (line_.Empty()) {
        char* room = done_.Room(text.size() + 1);
        PlainLines plain = CopyPlainLines(text, room);
        if (plain.taken == 0 && plain.plain_to == text.size()) {
            room[text.size()] = '\n';
            done_.Grow(text.size() + 1);
            given_ = 0;
            return;
        }
    }
    Put(text);
    Put("\r\n");
}

std::size_t AppendPlainLines(std::string& lines, std::string_view text) {
    const std::size_t kept = lines.size();
    lines.resize(kept + text.size());
    PlainLines plain = CopyPlainLines(text, lines.data() + kept);
    lines.resize(kept + plain.written);
    return plain.taken;
}

bool AppendWholePlainLines(std::string& lines, std::string_view text) {
    const std::size_t kept = lines.size();
    if (AppendPlainLines(lines, text) == text.size()) return true;
    lines.resize(kept);
    return false;
}

void ScreenLines::PutRuns(std::string_view text) {
    std::size_t at = 0;
    while (at < text.size()) {
        bool plain = false;
        std::size_t end = at + JoiningRun(text.substr(at), plain);
        std::string_view run = text.substr(at, end - at);
        if (end == text.size()) {
            Join(run, plain);
            return;
        }
        at = end + 1;
        switch (text[end]) {
            case '\r':
                // CR shows nothing, so CR LF ends the line as LF alone does.
                if (at < text.size() && text[at] == '\n') {
                    ++at;
                    EndLine(run, plain);
                } else {
                    Join(run, plain);
                }
                break;
            case '\a':
                Join(run, plain);
                break;
            case '\n':
                EndLine(run, plain);
                break;
            case '\b':
                Join(run, plain);
                if (!line_.Empty()) line_.Cut(line_.Size() - 1);
                if (given_ > line_.Size()) given_ = line_.Size();
                break;
        }
    }
}

void ScreenLines::Join(std::string_view run, bool plain) {
    line_.Append(run);
    line_is_plain_ = line_is_plain_ && plain;
}

// The unfinished line not yet handed out; plain ASCII as it stands.
void ScreenLines::RenderLineInto(ByteBuffer& out) {
    std::string_view rest = line_.View().substr(given_);
    if (line_is_plain_) out.Append(rest);
    else RenderInto(out, rest);
}

// The unfinished line, with `rest` at its end, goes to the finished lines; a
// line that is all in `rest` goes there without a copy in between.
void ScreenLines::EndLine(std::string_view rest, bool rest_is_plain) {
    if (line_.Empty()) {
        if (rest_is_plain) done_.Append(rest);
        else RenderInto(done_, rest);
    } else {
        Join(rest, rest_is_plain);
        RenderLineInto(done_);
        line_.Clear();
        line_is_plain_ = true;
    }
    done_.Append('\n');
    given_ = 0;
}

std::string_view ScreenLines::Finished(bool pending) {
    if (pending) {
        RenderLineInto(done_);
        given_ = line_.Size();
    }
    return done_.View();
}

void ScreenLines::TakeInto(std::string& out, bool pending) {
    out.assign(Finished(pending));
    done_.Clear();
}

std::string ScreenLines::Take(bool pending) {
    std::string out;
    TakeInto(out, pending);
    return out;
}

std::string ScreenLines::Pending() const { return Utf8FromCp437(line_.View().substr(given_)); }

void ScreenLines::Clear() {
    done_.Clear();
    line_.Clear();
    given_ = 0;
    line_is_plain_ = true;
}
