// What a screen shows, as UTF-8 (or ASCII) lines: the plain stream, the memory console,
// the printer's paper and the terminal's closing copy all render PC text here.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "console/byte_buffer.h"

// The length of the run of characters that only join a line (all but CR, LF,
// BS and BEL) which `text` begins with; `plain` tells whether all of them are
// plain ASCII, which every rendering shows as it is.
std::size_t JoiningRun(std::string_view text, bool& plain);

// The whole lines of plain ASCII that `text` begins with, each ended by CR LF
// or LF, go to `lines` with "\n" for their line ends, in one pass over the
// bytes; the number of bytes of `text` they took.
std::size_t AppendPlainLines(std::string& lines, std::string_view text);
// The same when `text` is all such lines, the most common write; false (and
// nothing appended) for any other text.
bool AppendWholePlainLines(std::string& lines, std::string_view text);

class ScreenLines {
  public:
    // PC text: CR shows nothing, LF ends the line, BS takes back the last
    // character of the line, BEL shows nothing.
    void Put(std::string_view text) {
        // A typed key's echo comes one character at a time.
        if (text.size() == 1 && text[0] != '\r' && text[0] != '\a' && text[0] != '\n' && text[0] != '\b') {
            line_.Append(text[0]);
            line_is_plain_ = line_is_plain_ && text[0] >= 32 && text[0] < 127;
            return;
        }
        // A line end alone: the blank line after a typed line, before a prompt.
        if (text.size() == 2 && text[0] == '\r' && text[1] == '\n') return EndLine({}, true);
        PutText(text);
    }
    // The same as Put of `text` followed by CR LF.
    void PutLine(std::string_view text);
    // The text not yet handed out: the finished lines and, with `pending`,
    // the unfinished line so far (which then can no longer be taken back).
    std::string Take(bool pending);
    // The same into `out` (emptied first), whose storage the lines then reuse.
    void TakeInto(std::string& out, bool pending);
    // The same without a copy: the text stays until ForgetFinished, and
    // nothing else may be put in between.
    std::string_view Finished(bool pending);
    void ForgetFinished() { done_.Clear(); }
    bool HasFinished() const { return !done_.Empty(); }
    bool HasPending() const { return line_.Size() > given_; }
    // The unfinished line not yet handed out, leaving it open to Backspace.
    std::string Pending() const;
    std::size_t Column() const { return line_.Size(); }
    void Clear();
    // Lines in ASCII look-alikes instead of UTF-8, for a terminal whose
    // locale is not UTF-8.
    void UseAscii(bool ascii) { ascii_ = ascii; }

  private:
    void RenderInto(ByteBuffer& out, std::string_view pc_text);
    void PutText(std::string_view text);
    void PutRuns(std::string_view text);
    void EndLine(std::string_view rest, bool rest_is_plain);
    void Join(std::string_view run, bool plain);
    void RenderLineInto(ByteBuffer& out);

    ByteBuffer done_;            // finished lines, UTF-8, each ending "\n"
    std::string rendered_;       // a piece of PC text once rendered, its storage kept
    ByteBuffer line_;            // the unfinished line, PC bytes
    std::size_t given_ = 0;      // bytes of line_ already handed out
    bool line_is_plain_ = true;  // no byte of line_ needs converting
    bool ascii_ = false;
};
