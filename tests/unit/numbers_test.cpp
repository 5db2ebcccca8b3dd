// The one reader of decimal numbers, in each form its callers accept.
#include "base/numbers.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Checks the decimal readers in three ways: a table of chosen texts with their verdicts, a
// comparison of ParseDecimal with a simple second reader on random texts, and a comparison of
// ReadShortNumberLine with ParseDecimalFully on random lines. The random tests use fixed seeds, so
// a failure comes back on the next run. Throughout, the form of a text is judged before its range,
// and a number is handed back only with the verdict kNumber.
struct DecimalCase {
    const char* text;
    DecimalForm form;
    // Both ends are included: 32767 passes with a high of 32767, and 32768 is out of range.
    long long low, high;
    DecimalVerdict verdict;
    long long value;  // when a number
};

// The largest long long. The smallest is written -kMost - 1, since 9223372036854775808 does not
// fit the type before the minus is applied.
constexpr long long kMost = 9223372036854775807LL;

// The 0 in the refused rows is only a filler and is not compared. Form goes before range: thirty
// digits are out of range, but the same digits with an x after them are no number.
const DecimalCase kCases[] = {
    // A line of the main file: blanks before, a sign, the rest ignored.
    {"12", kNumberAtLineStart, -32768, 32767, DecimalVerdict::kNumber, 12},
    {"  -32768 a comment", kNumberAtLineStart, -32768, 32767, DecimalVerdict::kNumber, -32768},
    {"+7\r", kNumberAtLineStart, -32768, 32767, DecimalVerdict::kNumber, 7},
    {"007x", kNumberAtLineStart, -32768, 32767, DecimalVerdict::kNumber, 7},
    {"32768", kNumberAtLineStart, -32768, 32767, DecimalVerdict::kOutOfRange, 0},
    {"-32769", kNumberAtLineStart, -32768, 32767, DecimalVerdict::kOutOfRange, 0},
    {"99999999999999999999999", kNumberAtLineStart, -32768, 32767, DecimalVerdict::kOutOfRange, 0},
    {"", kNumberAtLineStart, -32768, 32767, DecimalVerdict::kNotNumber, 0},
    {"   ", kNumberAtLineStart, -32768, 32767, DecimalVerdict::kNotNumber, 0},
    {"-", kNumberAtLineStart, -32768, 32767, DecimalVerdict::kNotNumber, 0},
    {"- 5", kNumberAtLineStart, -32768, 32767, DecimalVerdict::kNotNumber, 0},
    {"+-5", kNumberAtLineStart, -32768, 32767, DecimalVerdict::kNotNumber, 0},
    {"--5", kNumberAtLineStart, -32768, 32767, DecimalVerdict::kNotNumber, 0},
    {"\t5", kNumberAtLineStart, -32768, 32767, DecimalVerdict::kNotNumber, 0},
    {"x5", kNumberAtLineStart, -32768, 32767, DecimalVerdict::kNotNumber, 0},
    // A line of a saved game: blanks around, a sign, nothing else.
    {" -5 ", kNumberFillingLine, -32768, 32767, DecimalVerdict::kNumber, -5},
    {"+0", kNumberFillingLine, -32768, 32767, DecimalVerdict::kNumber, 0},
    {"-0", kNumberFillingLine, 0, 1LL << 62, DecimalVerdict::kNumber, 0},
    {"5x", kNumberFillingLine, -32768, 32767, DecimalVerdict::kNotNumber, 0},
    {"5 6", kNumberFillingLine, -32768, 32767, DecimalVerdict::kNotNumber, 0},
    {"5\r", kNumberFillingLine, -32768, 32767, DecimalVerdict::kNotNumber, 0},
    {"-1", kNumberFillingLine, 0, 1LL << 62, DecimalVerdict::kOutOfRange, 0},
    {"4611686018427387905", kNumberFillingLine, 0, 1LL << 62, DecimalVerdict::kOutOfRange, 0},
    // Digits alone: a typed count, an option's value.
    {"4294967295", kDigitsOnly, 0, 4294967295LL, DecimalVerdict::kNumber, 4294967295LL},
    {"4294967296", kDigitsOnly, 0, 4294967295LL, DecimalVerdict::kOutOfRange, 0},
    {"123456789012345678901234567890", kDigitsOnly, 0, 100000, DecimalVerdict::kOutOfRange, 0},
    {"123456789012345678901234567890x", kDigitsOnly, 0, 100000, DecimalVerdict::kNotNumber, 0},
    {"+1", kDigitsOnly, 0, 100, DecimalVerdict::kNotNumber, 0},
    {"-1", kDigitsOnly, 0, 100, DecimalVerdict::kNotNumber, 0},
    {" 1", kDigitsOnly, 0, 100, DecimalVerdict::kNotNumber, 0},
    {"1 ", kDigitsOnly, 0, 100, DecimalVerdict::kNotNumber, 0},
    // The ends of the 64-bit numbers.
    {"-9223372036854775808", kNumberFillingLine, -kMost - 1, kMost, DecimalVerdict::kNumber, -kMost - 1},
    {"9223372036854775807", kNumberFillingLine, -kMost - 1, kMost, DecimalVerdict::kNumber, kMost},
    {"9223372036854775808", kNumberFillingLine, -kMost - 1, kMost, DecimalVerdict::kOutOfRange, 0},
    {"-9223372036854775809", kNumberFillingLine, -kMost - 1, kMost, DecimalVerdict::kOutOfRange, 0},
};

TEST(Decimal, EachFormAcceptsWhatItsReadersAlwaysDid) {
    for (const DecimalCase& c : kCases) {
        // A value no row expects, so the last check can tell that a refused text leaves the
        // caller's variable untouched.
        long long value = -1234;
        DecimalVerdict verdict = ParseDecimal(c.text, c.form, c.low, c.high, value);
        EXPECT_EQ(verdict, c.verdict) << '"' << c.text << '"';
        EXPECT_EQ(value, verdict == DecimalVerdict::kNumber ? c.value : -1234) << '"' << c.text << '"';
    }
}

// Against a plain reference reader, over many random texts of digits, signs,
// blanks and other bytes: the same verdict and value in every form.
DecimalVerdict Reference(const std::string& text, DecimalForm form, long long low, long long high,
                         long long& value) {
    std::size_t i = 0;
    if (form.blanks_before)
        while (i < text.size() && text[i] == ' ') ++i;
    bool negative = false;
    // Takes one sign at most. In "+-5" the minus is left over, no digit follows the plus, and the
    // text is no number.
    if (form.sign && i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
    std::size_t first = i;
    // A floating type cannot wrap round on long input, and it holds the at most eleven digits of
    // the random texts exactly.
    long double magnitude = 0;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9')
        magnitude = magnitude * 10 + (text[i++] - '0');
    // No digit was read: this catches empty text, blanks alone and a lone sign.
    if (i == first) return DecimalVerdict::kNotNumber;
    if (form.blanks_after)
        while (i < text.size() && text[i] == ' ') ++i;
    // Must come before the range check, so that a number both too large and followed by other
    // bytes is kNotNumber.
    if (!form.rest_ignored && i != text.size()) return DecimalVerdict::kNotNumber;
    long double signed_value = negative ? -magnitude : magnitude;
    if (signed_value < low || signed_value > high) return DecimalVerdict::kOutOfRange;
    value = static_cast<long long>(signed_value);
    return DecimalVerdict::kNumber;
}

TEST(Decimal, AgreesWithAPlainReaderOnRandomTexts) {
    // The blank and the 9 stand twice to come up more often. The draw uses sizeof less one, which
    // leaves out the closing zero byte.
    const char alphabet[] = "0123456789  +-x\r\t9";
    const DecimalForm forms[] = {kNumberAtLineStart, kNumberFillingLine, kDigitsOnly};
    unsigned seed = 12345;
    // A small generator whose unsigned arithmetic may wrap. It steps the seed, then returns bits
    // 16 to 30, a number from 0 to 32767.
    auto next = [&seed] { return seed = seed * 1103515245 + 12345, (seed >> 16) & 0x7FFF; };
    for (int round = 0; round < 20000; ++round) {
        std::string text;
        // The length, 0 to 11, is drawn once, before the first character.
        for (unsigned n = next() % 12; n > 0; --n) text += alphabet[next() % (sizeof alphabet - 1)];
        const DecimalForm& form = forms[round % 3];
        long long got = 0, expected = 0;
        DecimalVerdict verdict = ParseDecimal(text, form, -32768, 32767, got);
        ASSERT_EQ(verdict, Reference(text, form, -32768, 32767, expected)) << '"' << text << '"';
        if (verdict == DecimalVerdict::kNumber) ASSERT_EQ(got, expected) << '"' << text << '"';
    }
}

// A line the short reader takes is a line of the main file that ParseDecimal
// reads to the same number, and it takes every such line of one to five
// digits; the texts are lines with their CR LF and what follows them.
TEST(Decimal, ShortNumberLinesAreReadAsParseDecimalReadsThem) {
    // Digits fill most of the places, so that many texts form numbers; CR and LF stand twice for
    // the same reason.
    const char alphabet[] = "0123456789012345678900-+ x\r\r\n\n\x1a";
    unsigned seed = 4242;
    auto next = [&seed] { return seed = seed * 1103515245 + 12345, (seed >> 16) & 0x7FFF; };
    int taken = 0;
    for (int round = 0; round < 50000; ++round) {
        std::string text;
        for (unsigned n = next() % 12; n > 0; --n) text += alphabet[next() % (sizeof alphabet - 1)];
        // Every second text gets a sure CR LF at a random place, its two ends included, as the
        // pair seldom arises by chance.
        if (round % 2 == 0) text.insert(next() % (text.size() + 1), "\r\n");
        const std::size_t end = text.find('\n');
        // Without an LF the first line counts as empty, so the short reader is expected to refuse
        // the text.
        const std::string_view first_line =
            std::string_view(text).substr(0, end == std::string::npos ? 0 : end);
        const bool ends_in_cr = !first_line.empty() && first_line.back() == '\r';
        // Drops one CR only: "12\r\r\n" leaves a CR behind the digits and so is not a short
        // number.
        const std::string_view number = first_line.substr(0, first_line.size() - ends_in_cr);
        long long expected = 0;
        // Up to five digits, with a minus allowed on top, so "-32768" fits with six characters. A
        // plus or a blank is left to the long reader. A lone minus needs its own test, since the
        // search for other characters starts after it and finds none.
        const bool short_form =
            ends_in_cr && !number.empty() && number.size() <= 5u + (number[0] == '-') &&
            number.find_first_not_of("0123456789", number[0] == '-') == std::string::npos && number != "-";
        // Five digits can still be too large: 99999 has the short form but must be refused.
        const bool in_range =
            ParseDecimalFully(number, kNumberAtLineStart, -32768, 32767, expected) == DecimalVerdict::kNumber;
        ShortNumberLine line;
        const bool read = ReadShortNumberLine(text, line);
        // Counts the whole text, not just the first line: a good number too near the end of the
        // text is refused.
        const bool long_enough = text.size() >= kShortNumberLookahead;
        ASSERT_EQ(read, short_form && in_range && long_enough) << '"' << text << '"';
        if (!read) continue;
        ++taken;
        ASSERT_EQ(line.value, expected) << '"' << text << '"';
        // The bytes used include the line end: "12\r\n" gives 4, with the CR in first_line and the
        // LF added here.
        ASSERT_EQ(line.bytes, first_line.size() + 1) << '"' << text << '"';
    }
    // Guards against an empty success: if hardly any text were a short number, the checks after
    // the continue would prove little.
    EXPECT_GT(taken, 1000);
}

}  // namespace
