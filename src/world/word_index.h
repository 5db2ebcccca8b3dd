// What the words of a game answer to: the things and creatures a word names,
// the verb positions whose synonym lists hold it, the verb table entry it is.
// Built once from the records and kept as an index, so that a lookup costs the
// same in a game of two hundred records as in one of twenty.
#pragma once

#include <cstring>
#include <span>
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

// A record is named by a word: in its synonyms when they are in force, else its name.
bool NamesRecord(std::string_view word, ObjectNumber n);

// The records a word names, each part in ascending order: the scan order of
// the parser is the things, then the creatures. The parts stay valid until the
// next lookup or change of a name.
struct NamedRecords {
    std::span<const ObjectNumber> things;
    std::span<const ObjectNumber> creatures;
    // The records one after the other in scan order.
    std::size_t size() const { return things.size() + creatures.size(); }
    ObjectNumber operator[](std::size_t i) const {
        return i < things.size() ? things[i] : creatures[i - things.size()];
    }
};
NamedRecords RecordsNamedBy(std::string_view word);

// What the verb table says of a word.
struct VerbFacts {
    int number = -1;          // the first entry of this name, -1 for none
    bool direction = false;   // an entry 1 .. 13 has this name
    int highest_listing = 0;  // the last verb position 1 .. whose synonyms hold the word, 0 for none
};
VerbFacts VerbFactsOf(std::string_view word);

// Names and synonyms change through these only, so that no lookup answers
// from names that are gone.
void SetRecordName(ObjectNumber n, std::string_view name);
void SetRecordSynonyms(ObjectNumber n, bool in_force, std::string_view synonyms);
void SetVerbSynonyms(int verb, std::string_view synonyms);
// For the writers of whole tables: the loader, a fresh world, the verb table.
void NamesChanged();

// Every lookup is checked against a scan of all records, and a difference
// stops the program with both answers: for the tests, whose worlds are built
// by hand.
void CheckWordIndexAgainstScans(bool on);
