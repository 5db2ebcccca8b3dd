// The small word and line operations that the whole program shares.
#include "base/words.h"

#include <cstdint>

#include "base/letter_case.h"
#include "base/numbers.h"

void UpperTrim(Line& line) {
    std::string_view s = line.view();
    std::size_t first = s.find_first_not_of(' ');
    if (first == std::string_view::npos) {
        line.clear();
        return;
    }
    std::size_t last = s.find_last_not_of(' ');
    line = UpperCased(s.substr(first, last - first + 1));
}

int16_t FirstNumber(std::string_view line) {
    std::size_t start = line.find_first_of("0123456789");
    if (start == std::string_view::npos) return 0;
    int64_t value = 0;
    for (std::size_t i = start; i < line.size() && i < start + 10 && line[i] >= '0' && line[i] <= '9'; ++i)
        value = value * 10 + (line[i] - '0');
    if (value > INT32_MAX) return 0;  // too large for the 32-bit reading
    return Wrap16(value);
}

bool IsWordCharacter(char c) {
    return c == '-' || c == '_' || (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

Word FirstWord(std::string_view line) {
    std::size_t i = 0;
    while (i < line.size() && !IsWordCharacter(line[i])) ++i;
    std::size_t start = i;
    while (i < line.size() && IsWordCharacter(line[i])) ++i;
    return Word(line.substr(start, i - start));
}

Line RestAfterFirstWord(std::string_view line) {
    Word word = FirstWord(line);
    if (word.empty()) return Line(" ");
    std::size_t end = line.find(word.view()) + word.size();
    return Line(std::string(line.substr(end)) + " ");
}

void ReplaceAll(std::string_view pattern, std::string_view replacement, Line& text, bool lower_case) {
    if (pattern.empty() || text.view().find(pattern) == std::string_view::npos) return;
    std::string with(replacement.substr(0, Word::capacity));
    if (lower_case) LowerCase(with);
    constexpr std::size_t kWorkingCapacity = 255;
    std::string working = text.str();
    // A replacement that holds the pattern would be found again for ever: then
    // each occurrence is replaced once, from left to right.
    bool single_pass = with.find(pattern) != std::string::npos;
    std::size_t from = 0;
    for (std::size_t at = working.find(pattern); at != std::string::npos; at = working.find(pattern, from)) {
        working.replace(at, pattern.size(), with);
        if (working.size() > kWorkingCapacity) working.resize(kWorkingCapacity);
        from = single_pass ? at + with.size() : 0;
    }
    text = working;
}
