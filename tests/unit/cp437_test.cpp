// Code page 437 to UTF-8 and ASCII: runs of plain ASCII are found (and
// copied) whole, so every other byte must be found wherever it sits in a run.
#include <gtest/gtest.h>

#include <string>

#include "base/cp437.h"

namespace {

std::string Utf8ByteByByte(std::string_view text) {
    std::string out;
    for (char c : text) AppendUtf8(out, UnicodeOfCp437(static_cast<unsigned char>(c)));
    return out;
}

std::string AsciiByteByByte(std::string_view text) {
    std::string out;
    for (char c : text) out += AsciiLookAlike(static_cast<unsigned char>(c));
    return out;
}

TEST(Cp437, EveryNonPlainByteIsFoundAtEveryPlaceOfARun) {
    // The edges of the plain range and bytes whose neighbours carry or borrow.
    const char odd[] = {'\x00', '\x01', '\x0D', '\x1F', '\x7F', '\x80', '\x82', '\xDA', '\xFF'};
    for (std::size_t length = 0; length <= 72; ++length) {
        for (std::size_t at = 0; at <= length; ++at) {
            for (char c : odd) {
                std::string text = std::string(length, '~');
                for (std::size_t i = 0; i < length; i += 3) text[i] = ' ';
                if (at < length) text[at] = c;
                std::size_t plain = at < length ? at : length;
                SCOPED_TRACE("length " + std::to_string(length) + ", byte " +
                             std::to_string(static_cast<unsigned char>(c)) + " at " + std::to_string(at));
                EXPECT_EQ(PlainAsciiRun(text), plain);
                // Cut into lines there, the plain part is taken whole.
                std::string line = text.substr(0, plain) + "\r\n" + text.substr(plain),
                            copy(line.size(), '\0');
                PlainLines copied = CopyPlainLines(line, copy.data());
                EXPECT_EQ(copied.taken, plain + 2);
                EXPECT_EQ(copy.substr(0, copied.written), text.substr(0, plain) + "\n");
                EXPECT_EQ(Utf8FromCp437(text), Utf8ByteByByte(text));
                EXPECT_EQ(AsciiFromCp437(text), AsciiByteByByte(text));
            }
        }
    }
}

// After the whole lines, the plain bytes up to the first that is not are
// copied too, and where they stop is told: for lines and runs of every length.
TEST(Cp437, PlainBytesAfterTheLinesAreCopiedUpToTheFirstThatIsNot) {
    for (int first = -1; first <= 40; first += 5) {  // -1: no whole line
        std::string line = first < 0 ? "" : std::string(static_cast<std::size_t>(first), 'a') + "\r\n";
        std::string shown = first < 0 ? "" : std::string(static_cast<std::size_t>(first), 'a') + "\n";
        for (std::size_t rest = 0; rest <= 40; ++rest) {
            for (std::size_t stop = 0; stop <= rest; ++stop) {
                std::string text = line + std::string(rest, 'b');
                if (stop < rest) text[line.size() + stop] = '\x82';
                std::string copy(text.size(), '\0');
                PlainLines copied = CopyPlainLines(text, copy.data());
                SCOPED_TRACE("first " + std::to_string(first) + ", rest " + std::to_string(rest) + ", stop " +
                             std::to_string(stop));
                EXPECT_EQ(copied.taken, line.size());
                EXPECT_EQ(copied.plain_to, line.size() + stop);
                EXPECT_EQ(copy.substr(0, shown.size() + stop), shown + std::string(stop, 'b'));
            }
        }
    }
}

TEST(Cp437, TwoNonPlainBytesInOneWord) {
    // A borrow from the first must not hide or fake the second.
    std::string text = "ab\x1F\x20\xFF\x7E\x00z and more plain text";
    text[6] = '\x00';
    EXPECT_EQ(PlainAsciiRun(text), 2u);
    EXPECT_EQ(Utf8FromCp437(text), Utf8ByteByByte(text));
    EXPECT_EQ(AsciiFromCp437(text), AsciiByteByByte(text));
}

}  // namespace
