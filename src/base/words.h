// Words and lines as the game handles them: trimming, the first word and the
// rest, the first number, replacing a pattern; every result cut to its capacity.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/fixed_string.h"
#include "base/letter_case.h"

// `text` without the `blanks` at its start and end.
std::string_view Trimmed(std::string_view text, std::string_view blanks = " ");
void UpperTrim(Line& line);
template <std::size_t N>
void LowerCase(FixedString<N>& text) {
    for (std::size_t i = 0; i < text.size(); ++i)
        if (text[i] >= 'A' && text[i] <= 'Z') text[i] = static_cast<char>(text[i] - 'A' + 'a');
}
int16_t FirstNumber(std::string_view line);
Word FirstWord(std::string_view line);
// The same word as a part of the line, cut as FirstWord cuts it.
std::string_view FirstWordSpan(std::string_view line);
Line RestAfterFirstWord(std::string_view line);
void ReplaceAll(std::string_view pattern, std::string_view replacement, Line& text, bool lower_case);
// Whether `text` holds the character `a` or the character `b` anywhere.
bool HoldsEither(std::string_view text, char a, char b);
// Whether c is a word character ("-", digits, letters, "_").
bool IsWordCharacter(char c);
