// The small word and line operations that the whole program shares.
#include "base/words.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <algorithm>
#include <cstdint>

#include "base/letter_case.h"
#include "base/numbers.h"

// Cuts lines of text into words, numbers and remainders, and rewrites patterns in them. The
// functions keep no state between calls. Those that return a view point into the caller's text,
// which must outlive the result, while the others build a fixed-capacity copy that silently drops
// what does not fit. One test of word characters decides where a word starts and ends, and both
// the first word and the rest of a line depend on it.
std::string_view Trimmed(std::string_view text, std::string_view blanks) {
    std::size_t first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) return {};
    std::size_t last = text.find_last_not_of(blanks);
    return text.substr(first, last - first + 1);
}

void UpperTrim(Line& line) {
    std::string_view s = line.view();
    std::size_t first = s.find_first_not_of(' ');
    if (first == std::string_view::npos) {
        line.clear();
        return;
    }
    std::size_t last = s.find_last_not_of(' ');
    // UpperCased returns a string of its own, so the line is not overwritten while `s` still views
    // it.
    line = UpperCased(s.substr(first, last - first + 1));
}

// A sign is passed over like any other character: "-12" gives 12. A line without digits gives 0.
int16_t FirstNumber(std::string_view line) {
    std::size_t start = line.find_first_of("0123456789");
    if (start == std::string_view::npos) return 0;
    int64_t value = 0;
    // At most ten digits are read, so the sum cannot overflow 64 bits.
    for (std::size_t i = start; i < line.size() && i < start + 10 && line[i] >= '0' && line[i] <= '9'; ++i)
        value = value * 10 + (line[i] - '0');
    if (value > INT32_MAX) return 0;  // too large for the 32-bit reading
    // 70000 comes back as 4464 (70000 - 65536).
    return Wrap16(value);
}

bool IsWordCharacter(char c) {
    return c == '-' || c == '_' || (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

std::string_view FirstWordSpan(std::string_view line) {
    std::size_t i = 0;
    while (i < line.size() && !IsWordCharacter(line[i])) ++i;
    std::size_t start = i;
    while (i < line.size() && IsWordCharacter(line[i])) ++i;
    // A line without word characters leaves `start` at its end, which substr accepts and answers
    // with an empty view.
    return line.substr(start, std::min(i - start, Word::capacity));
}

Word FirstWord(std::string_view line) { return Word(FirstWordSpan(line)); }

Line RestAfterFirstWord(std::string_view line) {
    Word word = FirstWord(line);
    if (word.empty()) return Line(" ");
    // The first match is the word itself, as only non-word characters precede it. A word of 25
    // letters is cut to 22, so its last three open the rest.
    std::size_t end = line.find(word.view()) + word.size();
    return Line(std::string(line.substr(end)) + " ");
}

void ReplaceAll(std::string_view pattern, std::string_view replacement, Line& text, bool lower_case) {
    if (pattern.empty() || text.view().find(pattern) == std::string_view::npos) return;
    std::string with(replacement.substr(0, Word::capacity));
    if (lower_case) LowerCase(with);
    constexpr std::size_t kWorkingCapacity = 255;
    std::string working(text.view());
    // A replacement that holds the pattern would be found again for ever: then
    // each occurrence is replaced once, from left to right.
    bool single_pass = with.find(pattern) != std::string::npos;
    std::size_t from = 0;
    for (std::size_t at = working.find(pattern); at != std::string::npos; at = working.find(pattern, from)) {
        working.replace(at, pattern.size(), with);
        if (working.size() > kWorkingCapacity) working.resize(kWorkingCapacity);
        // Starting again from 0 also finds a pattern that a replacement has just formed: removing
        // "ab" from "aabb" leaves "ab", then nothing.
        from = single_pass ? at + with.size() : 0;
    }
    // Only here is the result cut to the 80 characters of a Line; until then it may grow to 255.
    text = working;
}

bool HoldsEither(std::string_view text, char a, char b) {
    std::size_t at = 0;
#if defined(__SSE2__)
    // Sixteen bytes at a time, the last group overlapping the one before.
    if (text.size() >= 16) {
        __m128i first = _mm_set1_epi8(a), second = _mm_set1_epi8(b);
        for (;; at += 16) {
            // For 20 bytes the second group starts at 4, not 16, so no load passes the end of the
            // text.
            if (at + 16 > text.size()) at = text.size() - 16;
            __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text.data() + at));
            __m128i found = _mm_or_si128(_mm_cmpeq_epi8(bytes, first), _mm_cmpeq_epi8(bytes, second));
            if (_mm_movemask_epi8(found) != 0) return true;
            if (at + 16 == text.size()) return false;
        }
    }
#endif
    for (; at < text.size(); ++at)
        if (text[at] == a || text[at] == b) return true;
    return false;
}
