// Small helpers the parser's files share: blank-separated word lists and the
// ranges of thing and creature numbers that a scan may visit.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>

#include "world/world.h"

// A word occurs in a list when the list holds it with a blank on each side.
// An empty word occurs nowhere, so a list with doubled blanks names no empty word.
inline bool OccursIn(std::string_view word, std::string_view list) {
    if (word.empty()) return false;
    std::string padded;
    padded.reserve(word.size() + 2);
    padded += ' ';
    padded += word;
    padded += ' ';
    return list.find(padded) != std::string_view::npos;
}

// The last thing and creature numbers a scan visits, never past the tables.
inline int LastNounNumber() { return std::min<int>(world.max_noun, kNounCapacity); }
inline int LastCreatureNumber() { return std::min<int>(world.max_creature, kCreatureCapacity); }
