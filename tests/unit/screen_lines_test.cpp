// The lines a stream console shows: whole plain lines taken in one pass must
// show as the same bytes handled one by one would, however the text is split.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "base/cp437.h"
#include "console/screen_lines.h"

namespace {

// PC text byte by byte: CR and BEL show nothing, LF ends the line, BS takes
// back the last character of the line.
std::string ShownByteByByte(std::string_view text) {
    // The open line stays in CP437 until it ends, so BS drops one byte and with it one character.
    // On UTF-8 text pop_back could leave half a character. BS on an empty line does nothing, so an
    // ended line is never reopened.
    std::string shown, line;
    for (char c : text) {
        if (c == '\n') {
            shown += Utf8FromCp437(line) + "\n";
            line.clear();
        } else if (c == '\b') {
            if (!line.empty()) line.pop_back();
        } else if (c != '\r' && c != '\a') {
            line += c;
        }
    }
    return shown + Utf8FromCp437(line);
}

// The bytes above 0x7F take more than one byte in UTF-8, so a count of bytes in is not a count of
// bytes out.
const std::string kPieces[] = {"\r\n",
                               "\n",
                               "\r",
                               "\b",
                               "\a",
                               " ",
                               "What Now? ",
                               "a lamp",
                               "\x82t\x82",
                               "\xDA\xC4\xBF",
                               std::string(40, 'w'),
                               "x\r\n\r\n"};

TEST(ScreenLines, ShowAsTheBytesOneByOne) {
    const auto& pieces = kPieces;
    // The fixed seed and the plain remainder give the same sessions on each run, so the session
    // number in a failure can be found again.
    std::mt19937 random(11);
    auto pick = [&](std::size_t n) { return static_cast<std::size_t>(random() % n); };
    for (int session = 0; session < 500; ++session) {
        std::string text;
        for (std::size_t k = pick(12); k > 0; --k) text += pieces[pick(std::size(pieces))];
        ScreenLines lines;
        std::string shown;
        for (std::size_t at = 0; at < text.size();) {
            // The size runs from 1 to all that is left: at 4 of 10 bytes, pick(6) gives 0 to 5 and
            // the size 1 to 6. The loop thus ends, pick never divides by zero, and a split may
            // fall between CR and LF.
            std::size_t size = 1 + pick(text.size() - at);
            lines.Put(std::string_view(text).substr(at, size));
            at += size;
            // What is taken here cannot be called back, so an open line must be held: a later BS
            // may still shorten it.
            if (pick(3) == 0) shown += lines.Take(false);
        }
        shown += lines.Take(true);
        EXPECT_EQ(shown, ShownByteByByte(text)) << "session " << session;
    }
}

// PutLine(text) against the old way, Put of the text and its line end
// together, between any other puts and takes.
TEST(ScreenLines, PutLineShowsAsTheTextAndItsLineEnd) {
    std::mt19937 random(12);
    auto pick = [&](std::size_t n) { return static_cast<std::size_t>(random() % n); };
    for (int session = 0; session < 500; ++session) {
        ScreenLines by_line, together;
        std::string shown_by_line, shown_together;
        for (std::size_t k = pick(12); k > 0; --k) {
            std::string text = kPieces[pick(std::size(kPieces))];
            // The cut leaves anything from nothing to the whole piece, so "\r\n" may become a lone
            // CR.
            if (pick(2) == 0) text = text.substr(0, pick(text.size() + 1));
            if (pick(2) == 0) {
                by_line.PutLine(text);
                together.Put(text + "\r\n");
            } else {
                by_line.Put(text);
                together.Put(text);
            }
            if (pick(3) == 0) {
                // Both sides get the same choice. Finished followed by ForgetFinished must equal
                // one Take; without the second call the same text would be added again.
                bool pending = pick(2) == 0;
                shown_by_line += by_line.Finished(pending);
                by_line.ForgetFinished();
                shown_together += together.Take(pending);
            }
        }
        shown_by_line += by_line.Take(true);
        shown_together += together.Take(true);
        EXPECT_EQ(shown_by_line, shown_together) << "session " << session;
    }
}

TEST(ScreenLines, PlainLinesTakenUpToWhatIsNot) {
    struct Case {
        const char* text;
        // Counts bytes of the input, CRs included: "one\r\ntwo\n" is 5 + 4 = 9, though only 8 are
        // appended.
        std::size_t taken;
        const char* appended;
    } const cases[] = {
        {"", 0, ""},
        {"one\r\ntwo\n", 9, "one\ntwo\n"},
        {"one\r\nWhat Now? ", 5, "one\n"},
        {"one\r\ncaf\x82\r\n", 5, "one\n"},
        {"ab\rc\r\n", 0, ""},
        {"\r\n\r\n", 4, "\n\n"},
        {"a line of more than sixteen bytes\r\nand the next of as many\r\n", 60,
         "a line of more than sixteen bytes\nand the next of as many\n"},
    };
    for (const Case& c : cases) {
        // The text already there shows that lines are added behind it and not put in its place.
        std::string lines = "kept\n";
        EXPECT_EQ(AppendPlainLines(lines, c.text), c.taken) << c.text;
        EXPECT_EQ(lines, std::string("kept\n") + c.appended) << c.text;
    }
}

}  // namespace
