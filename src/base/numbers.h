// Numbers from the game are 16-bit and wrap; the helpers that keep them so,
// and the one reader of decimal numbers in text.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

// 16-bit game arithmetic wraps on purpose; done through unsigned to stay defined.
inline int16_t Wrap16(long long value) { return static_cast<int16_t>(static_cast<uint16_t>(value & 0xFFFF)); }
inline int16_t Add16(int16_t a, int b) { return Wrap16(static_cast<long long>(a) + b); }

// What a reader of decimal numbers accepts around the digits. The files and
// commands differ here, and each keeps what it always accepted.
struct DecimalForm {
    bool blanks_before = false;  // blanks (' ') before the number
    bool sign = false;           // a '+' or '-' just before the digits
    bool blanks_after = false;   // blanks after the digits, and nothing else
    bool rest_ignored = false;   // anything after the digits
};
// A line of the main file: "  -12 anything".
inline constexpr DecimalForm kNumberAtLineStart{true, true, false, true};
// A line of a saved game: " -12 ", and nothing else.
inline constexpr DecimalForm kNumberFillingLine{true, true, true, false};
// A typed count or an option's value: digits alone.
inline constexpr DecimalForm kDigitsOnly{};

enum class DecimalVerdict { kNumber, kNotNumber, kOutOfRange };

// Reads the decimal number `text` holds in `form` into `value`, when it lies
// within low..high (kOutOfRange, however many digits, when it does not).
DecimalVerdict ParseDecimalFully(std::string_view text, DecimalForm form, long long low, long long high,
                                 long long& value);

// The same; a number of at most five digits that ends the text or is
// followed by what the form ignores (the main file's thousands of lines) is
// read here at once, anything else by ParseDecimalFully.
inline DecimalVerdict ParseDecimal(std::string_view text, DecimalForm form, long long low, long long high,
                                   long long& value) {
    const char* at = text.data();
    const char* const end = at + text.size();
    if (form.blanks_before)
        while (at != end && *at == ' ') ++at;
    const bool negative = form.sign && at != end && *at == '-';
    if (form.sign && at != end && (*at == '-' || *at == '+')) ++at;
    long long magnitude = 0;
    const char* const digits = at;
    while (at != end && at - digits < 5 && *at >= '0' && *at <= '9')
        magnitude = magnitude * 10 + (*at++ - '0');
    const bool ends_here = at == end || (form.rest_ignored && (*at < '0' || *at > '9'));
    if (at == digits || !ends_here) return ParseDecimalFully(text, form, low, high, value);
    const long long signed_value = negative ? -magnitude : magnitude;
    if (signed_value < low || signed_value > high) return DecimalVerdict::kOutOfRange;
    value = signed_value;
    return DecimalVerdict::kNumber;
}
// The same, true only for a number within the range.
inline bool ParseDecimalIn(std::string_view text, DecimalForm form, long long low, long long high,
                           long long& value) {
    return ParseDecimal(text, form, low, high, value) == DecimalVerdict::kNumber;
}

// The line of a DOS file of numbers that almost every one has: a '-' or not,
// one to five digits, CR LF, at the start of `text`. Read without the
// choices of ParseDecimal's forms: `value`, and the `bytes` of the line with
// its CR LF. False for any other line, and when `text` holds fewer than
// kShortNumberLookahead bytes, which spares a test of its end at each byte;
// such a line is for ParseDecimal, which reads every line this one reads
// alike (kNumberAtLineStart).
struct ShortNumberLine {
    int16_t value = 0;
    std::size_t bytes = 0;
};
inline constexpr std::size_t kShortNumberLookahead = 8;  // "-32768" CR LF
inline bool ReadShortNumberLine(std::string_view text, ShortNumberLine& line) {
    if (text.size() < kShortNumberLookahead) return false;
    const char* const start = text.data();
    const bool negative = *start == '-';
    const char* at = start + negative;
    auto digit = [](char c) { return static_cast<unsigned>(c) - '0'; };
    unsigned magnitude = digit(*at);
    if (magnitude > 9) return false;
    const char* const last = at + 4;
    while (++at <= last && digit(*at) <= 9) magnitude = magnitude * 10 + digit(*at);
    if (at[0] != '\r' || at[1] != '\n') return false;
    const long value = negative ? -static_cast<long>(magnitude) : static_cast<long>(magnitude);
    if (value < -32768 || value > 32767) return false;
    line.value = static_cast<int16_t>(value);
    line.bytes = static_cast<std::size_t>(at + 2 - start);
    return true;
}
