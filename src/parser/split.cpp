// Splits a command into at most twelve words and drops the noise words.
#include "console/console.h"
#include "parser/parser.h"

namespace {

// Words are runs of the characters from "0" to "z"; an apostrophe inside a
// word belongs to it ("DON'T").
bool IsSeparator(char c) {
    unsigned char code = static_cast<unsigned char>(c);
    return code < '0' || code > 'z';
}

bool ContinuesWord(char c) { return c == '\'' || !IsSeparator(c); }

}  // namespace

WordList SplitWords(std::string_view text) {
    WordList list;
    std::size_t p = 0;
    auto skip_separators = [&] {
        while (p < text.size() && IsSeparator(text[p])) ++p;
    };
    skip_separators();
    while (list.count < static_cast<int>(list.words.size()) && p < text.size()) {
        std::size_t start = p++;
        while (p < text.size() && ContinuesWord(text[p])) ++p;
        list.words[list.count++] = text.substr(start, p - start);  // cut to a word's length
        skip_separators();
    }
    if (p < text.size()) {
        GameWriteLine("Too many words in sentence");
        list.too_many = true;
    }
    for (int i = 1; i <= list.count;) {
        if (IsNoiseWord(list.at(i).view())) list.Delete(i);
        else ++i;
    }
    return list;
}
