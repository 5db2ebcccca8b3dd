// The one reader of decimal numbers: the main file's lines, a saved game's,
// the command line's values and the typed counts of the player's commands.
#include "base/numbers.h"

#include <charconv>

namespace {

std::size_t SkipBlanks(std::string_view text, std::size_t at) {
    while (at < text.size() && text[at] == ' ') ++at;
    return at;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

DecimalVerdict ParseDecimalFully(std::string_view text, DecimalForm form, long long low, long long high,
                                 long long& value) {
    std::size_t at = form.blanks_before ? SkipBlanks(text, 0) : 0;
    bool negative = false;
    if (form.sign && at < text.size() && (text[at] == '-' || text[at] == '+')) negative = text[at++] == '-';
    // from_chars would take a sign of its own; only digits may follow ours.
    if (at == text.size() || !IsDigit(text[at])) return DecimalVerdict::kNotNumber;
    unsigned long long magnitude = 0;
    const char* end = text.data() + text.size();
    auto [stop, error] = std::from_chars(text.data() + at, end, magnitude);
    bool too_big = error == std::errc::result_out_of_range;
    if (!form.rest_ignored) {
        std::size_t after = static_cast<std::size_t>(stop - text.data());
        if (form.blanks_after) after = SkipBlanks(text, after);
        if (after != text.size()) return DecimalVerdict::kNotNumber;
    }
    // Every range lies within the 64-bit numbers, -2^63..2^63-1.
    constexpr unsigned long long kMostNegative = 1ULL << 63;
    if (too_big || magnitude > kMostNegative || (!negative && magnitude == kMostNegative))
        return DecimalVerdict::kOutOfRange;
    long long signed_value = static_cast<long long>(negative ? 0 - magnitude : magnitude);
    if (signed_value < low || signed_value > high) return DecimalVerdict::kOutOfRange;
    value = signed_value;
    return DecimalVerdict::kNumber;
}
