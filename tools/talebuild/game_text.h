// Turning the author's UTF-8 texts into the game's PC character set, and the
// small word and line helpers the compiler shares.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace talebuild {

// The text in code page 437; a character that has no place there is a fault
// at the given source line.
std::string ToGameText(std::string_view utf8, int line);
// The lines of a (multi-line) text: a final line end adds no empty line.
std::vector<std::string> SplitLines(std::string_view text);
// Blank-separated words.
std::vector<std::string> SplitWords(std::string_view text);
// A word list as the game stores it: upper case, one blank before and after
// every word, so that " WORD " finds any word in it.
std::string WordList(std::string_view words);

}  // namespace talebuild
