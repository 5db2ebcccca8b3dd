// The parser's globals and the word list every sentence is split into.
#include "parser/parser.h"

ParserState parser;

void ResetParser() { parser = ParserState{}; }

// Removes word i; the words after it move up one place.
void WordList::Delete(int i) {
    if (i < 1 || i > count) return;
    for (int j = i; j < count; ++j) words[j - 1] = words[j];
    words[count - 1].clear();
    --count;
}
