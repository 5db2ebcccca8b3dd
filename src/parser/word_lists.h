// Small helpers the parser's files share: blank-separated word lists and the
// ranges of thing and creature numbers that a scan may visit.
#pragma once

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>

#include "world/world.h"

// A word occurs in a list when the list holds it with a blank on each side.
// An empty word occurs nowhere, so a list with doubled blanks names no empty word.
inline bool OccursIn(std::string_view word, std::string_view list) {
    const std::size_t n = word.size();
    if (n == 0 || list.size() < n + 2) return false;
    // Jump from one occurrence of the first letter to the next; compare only
    // where a blank stands on both sides.
    const char* at = list.data() + 1;
    const char* last = list.data() + list.size() - n - 1;
    while (at <= last) {
        at = static_cast<const char*>(std::memchr(at, word[0], static_cast<std::size_t>(last - at) + 1));
        if (!at) return false;
        if (at[-1] == ' ' && at[n] == ' ' && std::memcmp(at, word.data(), n) == 0) return true;
        ++at;
    }
    return false;
}

// The last thing and creature numbers a scan visits, never past the tables.
inline int LastNounNumber() { return std::min<int>(world.max_noun, kNounCapacity); }
inline int LastCreatureNumber() { return std::min<int>(world.max_creature, kCreatureCapacity); }
