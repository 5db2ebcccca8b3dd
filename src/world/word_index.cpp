// The word index: built from the names, synonyms and verb tables when a
// lookup first finds them changed, and answering as a scan of every record
// would, with the records in the same order.
#include "world/word_index.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unordered_map>
#include <vector>

namespace {

struct WordEntry {
    std::vector<ObjectNumber> things, creatures;
    VerbFacts verb;
};

struct WordHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view word) const noexcept { return std::hash<std::string_view>{}(word); }
};

struct WordIndex {
    uint64_t built_for = 0;  // the names version it was built from; 0 before the first build
    int16_t max_noun = 0, max_creature = 0;
    std::unordered_map<std::string, WordEntry, WordHash, std::equal_to<>> words;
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
void IndexRecord(const Record& record, ObjectNumber n, std::vector<ObjectNumber> WordEntry::*part) {
    auto add = [n, part](std::string_view word) { AddRecord(word_index.words[std::string(word)].*part, n); };
    if (record.has_synonyms) ForEachListedWord(record.synonyms.view(), add);
    else if (!record.name.empty()) add(record.name.view());
}

void IndexVerbTable() {
    for (int i = 0; i <= kLastVerbNumber; ++i) {
        VerbFacts& facts = word_index.words[world.verb_names[i].str()].verb;
        if (facts.number < 0) facts.number = i;
        if (i >= 1 && i <= 13) facts.direction = true;
    }
    for (int i = 1; i <= kLastVerbNumber; ++i)
        ForEachListedWord(world.verb_synonyms[i].view(),
                          [i](std::string_view word) { word_index.words[std::string(word)].verb.highest_listing = i; });
}

void BuildWordIndex() {
    word_index.words.clear();
    for (int n = kFirstNoun; n <= LastThing(); ++n)
        IndexRecord(Noun(n), static_cast<ObjectNumber>(n), &WordEntry::things);
    for (int n = kFirstCreature; n <= LastCreature(); ++n)
        IndexRecord(Creature(n), static_cast<ObjectNumber>(n), &WordEntry::creatures);
    IndexVerbTable();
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
    auto found = word_index.words.find(word);
    return found == word_index.words.end() ? nullptr : &found->second;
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
