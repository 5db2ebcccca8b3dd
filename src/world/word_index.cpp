// The word index: built from the names, synonyms and verb tables when a
// lookup first finds them changed, and answering as a scan of every record
// would, with the records in the same order.
#include "world/word_index.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unordered_map>
#include <vector>

namespace {

struct WordEntry {
    std::vector<ObjectNumber> things, creatures;
    VerbFacts verb;
};

// The words a build collects, each with its entry.
using WordEntries = std::unordered_map<std::string, WordEntry>;

// The words as an open-addressed table: a short hash, a probe or two and one
// comparison per lookup.
struct WordTable {
    std::vector<std::string> words;
    std::vector<WordEntry> entries;  // beside words, index for index
    std::vector<int> slots;          // indexes into words, -1 for a free slot; a power of two long
};

// A turn asks about the same word several times running (the verb at the
// normalisation, the sentence, the dispatch and the room description; the
// noun at the analysis, the resolution and the presence check), so the last
// two answers are kept before the table.
struct RecentLookup {
    std::array<char, 24> letters{};  // a longer word is not kept
    std::size_t size = 0;
    const WordEntry* entry = nullptr;
    bool Is(std::string_view word) const {
        return word.size() == size && (size == 0 || std::memcmp(letters.data(), word.data(), size) == 0);
    }
};

struct WordIndex {
    uint64_t built_for = 0;  // the names version it was built from; 0 before the first build
    int16_t max_noun = 0, max_creature = 0;
    WordTable table;
    std::array<RecentLookup, 2> recent;
    std::size_t recent_count = 0, next_recent = 0;
};

// Moves on every change of a name, a synonym list or a whole table; never
// goes back, so an index built for one world never passes for another's.
uint64_t names_version = 1;
WordIndex word_index;
bool check_against_scans = false;

int LastThing() { return std::min<int>(world.max_noun, kNounCapacity); }
int LastCreature() { return std::min<int>(world.max_creature, kCreatureCapacity); }

// Calls back with every word of the list that has a blank on each side:
// exactly the words OccursIn finds in it.
template <typename Visit>
void ForEachListedWord(std::string_view list, Visit visit) {
    std::size_t at = 1;
    while (at < list.size()) {
        std::size_t end = list.find(' ', at);
        if (end == std::string_view::npos) return;
        if (end > at && list[at - 1] == ' ') visit(list.substr(at, end - at));
        at = end + 1;
    }
}

void AddRecord(std::vector<ObjectNumber>& records, ObjectNumber n) {
    if (records.empty() || records.back() != n) records.push_back(n);  // a synonym listed twice
}

template <typename Record>
void IndexRecord(WordEntries& words, const Record& record, ObjectNumber n, std::vector<ObjectNumber> WordEntry::*part) {
    auto add = [&words, n, part](std::string_view word) { AddRecord(words[std::string(word)].*part, n); };
    if (record.has_synonyms) ForEachListedWord(record.synonyms.view(), add);
    else if (!record.name.empty()) add(record.name.view());
}

void IndexVerbTable(WordEntries& words) {
    for (int i = 0; i <= kLastVerbNumber; ++i) {
        VerbFacts& facts = words[world.verb_names[i].str()].verb;
        if (facts.number < 0) facts.number = i;
        if (i >= 1 && i <= 13) facts.direction = true;
    }
    for (int i = 1; i <= kLastVerbNumber; ++i)
        ForEachListedWord(world.verb_synonyms[i].view(),
                          [&words, i](std::string_view word) { words[std::string(word)].verb.highest_listing = i; });
}

// FNV-1a, its high half folded into the low one that picks the slot.
std::size_t WordHash(std::string_view word) {
    uint64_t hash = 14695981039346656037ull;
    for (char c : word) hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    return static_cast<std::size_t>(hash ^ (hash >> 32));
}

bool SameWord(std::string_view a, std::string_view b) {
    return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size()) == 0);
}

// The slot of the word in the table, or of the free slot where it would go.
std::size_t SlotOf(const WordTable& table, std::string_view word) {
    const std::size_t mask = table.slots.size() - 1;
    std::size_t at = WordHash(word) & mask;
    while (table.slots[at] >= 0 && !SameWord(table.words[static_cast<std::size_t>(table.slots[at])], word))
        at = (at + 1) & mask;
    return at;
}

// At most half the slots are taken, so every probe ends at a free slot soon.
WordTable Tabled(WordEntries& collected) {
    WordTable table;
    std::size_t size = 16;
    while (size < 2 * collected.size()) size *= 2;
    table.slots.assign(size, -1);
    for (auto& [word, entry] : collected) {
        table.slots[SlotOf(table, word)] = static_cast<int>(table.words.size());
        table.words.push_back(word);
        table.entries.push_back(std::move(entry));
    }
    return table;
}

void BuildWordIndex() {
    WordEntries collected;
    for (int n = kFirstNoun; n <= LastThing(); ++n)
        IndexRecord(collected, Noun(n), static_cast<ObjectNumber>(n), &WordEntry::things);
    for (int n = kFirstCreature; n <= LastCreature(); ++n)
        IndexRecord(collected, Creature(n), static_cast<ObjectNumber>(n), &WordEntry::creatures);
    IndexVerbTable(collected);
    word_index.table = Tabled(collected);
    word_index.recent_count = 0;
    word_index.next_recent = 0;
    word_index.built_for = names_version;
    word_index.max_noun = world.max_noun;
    word_index.max_creature = world.max_creature;
}

// The entry of a word, the index rebuilt first when the names moved on; null
// for a word the game does not know.
const WordEntry* Entry(std::string_view word) {
    if (word_index.built_for != names_version || word_index.max_noun != world.max_noun ||
        word_index.max_creature != world.max_creature)
        BuildWordIndex();
    for (std::size_t i = 0; i < word_index.recent_count; ++i)
        if (word_index.recent[i].Is(word)) return word_index.recent[i].entry;
    const WordTable& table = word_index.table;
    int found = table.slots[SlotOf(table, word)];
    const WordEntry* entry = found < 0 ? nullptr : &table.entries[static_cast<std::size_t>(found)];
    RecentLookup& slot = word_index.recent[word_index.next_recent];
    if (word.size() > slot.letters.size()) return entry;
    if (!word.empty()) std::memcpy(slot.letters.data(), word.data(), word.size());
    slot.size = word.size();
    slot.entry = entry;
    word_index.next_recent = (word_index.next_recent + 1) % word_index.recent.size();
    if (word_index.recent_count < word_index.recent.size()) ++word_index.recent_count;
    return entry;
}

// The index holds words without blanks; a word with one inside ("GOLD KEY")
// can only be answered by the scan.
bool Indexed(std::string_view word) { return word.find(' ') == std::string_view::npos; }

std::vector<ObjectNumber> scanned_things, scanned_creatures;

NamedRecords ScanRecordsNamedBy(std::string_view word) {
    scanned_things.clear();
    scanned_creatures.clear();
    for (int n = kFirstNoun; n <= LastThing(); ++n)
        if (NamesRecord(word, static_cast<ObjectNumber>(n))) scanned_things.push_back(static_cast<ObjectNumber>(n));
    for (int n = kFirstCreature; n <= LastCreature(); ++n)
        if (NamesRecord(word, static_cast<ObjectNumber>(n)))
            scanned_creatures.push_back(static_cast<ObjectNumber>(n));
    return {scanned_things, scanned_creatures};
}

VerbFacts ScanVerbFacts(std::string_view word) {
    VerbFacts facts;
    for (int i = 0; i <= kLastVerbNumber; ++i) {
        if (!(world.verb_names[i] == word)) continue;
        if (facts.number < 0) facts.number = i;
        if (i >= 1 && i <= 13) facts.direction = true;
    }
    for (int i = 1; i <= kLastVerbNumber; ++i)
        if (OccursIn(word, world.verb_synonyms[i].view())) facts.highest_listing = i;
    return facts;
}

[[noreturn]] void IndexDiffers(std::string_view word, const char* what) {
    std::fprintf(stderr, "word index: the %s of \"%.*s\" differ from a scan of the records; a name was written "
                 "without SetRecordName or SetRecordSynonyms\n", what, static_cast<int>(word.size()), word.data());
    std::abort();
}

bool SameRecords(std::span<const ObjectNumber> a, std::span<const ObjectNumber> b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end());
}

}  // namespace

bool NamesRecord(std::string_view word, ObjectNumber n) {
    if (word.empty()) return false;
    if (IsNoun(n)) {
        const NounRecord& noun = Noun(n);
        return noun.has_synonyms ? OccursIn(word, noun.synonyms.view()) : noun.name == word;
    }
    if (IsCreature(n)) {
        const CreatureRecord& creature = Creature(n);
        return creature.has_synonyms ? OccursIn(word, creature.synonyms.view()) : creature.name == word;
    }
    return false;
}

NamedRecords RecordsNamedBy(std::string_view word) {
    if (!Indexed(word)) return ScanRecordsNamedBy(word);
    const WordEntry* entry = word.empty() ? nullptr : Entry(word);
    NamedRecords named = entry ? NamedRecords{entry->things, entry->creatures} : NamedRecords{};
    if (check_against_scans) {
        NamedRecords scanned = ScanRecordsNamedBy(word);
        if (!SameRecords(named.things, scanned.things) || !SameRecords(named.creatures, scanned.creatures))
            IndexDiffers(word, "records");
    }
    return named;
}

VerbFacts VerbFactsOf(std::string_view word) {
    if (!Indexed(word)) return ScanVerbFacts(word);
    const WordEntry* entry = Entry(word);
    VerbFacts facts = entry ? entry->verb : VerbFacts{};
    if (check_against_scans) {
        VerbFacts scanned = ScanVerbFacts(word);
        if (facts.number != scanned.number || facts.direction != scanned.direction ||
            facts.highest_listing != scanned.highest_listing)
            IndexDiffers(word, "verb facts");
    }
    return facts;
}

void NamesChanged() { ++names_version; }

void SetRecordName(ObjectNumber n, std::string_view name) {
    if (IsNoun(n)) Noun(n).name = name;
    else if (IsCreature(n)) Creature(n).name = name;
    NamesChanged();
}

void SetRecordSynonyms(ObjectNumber n, bool in_force, std::string_view synonyms) {
    if (IsNoun(n)) {
        Noun(n).has_synonyms = in_force;
        Noun(n).synonyms = synonyms;
    } else if (IsCreature(n)) {
        Creature(n).has_synonyms = in_force;
        Creature(n).synonyms = synonyms;
    }
    NamesChanged();
}

void SetVerbSynonyms(int verb, std::string_view synonyms) {
    if (verb >= 0 && verb <= kLastVerbNumber) world.verb_synonyms[verb] = synonyms;
    NamesChanged();
}

void CheckWordIndexAgainstScans(bool on) { check_against_scans = on; }
