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
#include <vector>

namespace {

// One word of the game: where its letters and its records are kept, and
// what the verb table says of it.
struct WordEntry {
    uint32_t letters_at = 0, size = 0;  // in WordTable::letters
    uint32_t records_at = 0;            // its things, then its creatures, in WordTable::records
    uint32_t things = 0, creatures = 0;
    VerbFacts verb;
};

// The words as an open-addressed table: a short hash, a probe or two and one
// comparison per lookup. The letters and the records of all the words are
// kept in two runs, a few kilobytes for the largest game.
struct WordTable {
    std::string letters;
    std::vector<ObjectNumber> records;
    std::vector<WordEntry> entries;
    std::vector<int> slots;  // indexes into entries, -1 for a free slot; a power of two long
    std::string_view WordOf(const WordEntry& entry) const {
        return std::string_view(letters).substr(entry.letters_at, entry.size);
    }
    NamedRecords RecordsOf(const WordEntry& entry) const {
        const ObjectNumber* first = records.data() + entry.records_at;
        return {{first, entry.things}, {first + entry.things, entry.creatures}};
    }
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
    while (table.slots[at] >= 0 &&
           !SameWord(table.WordOf(table.entries[static_cast<std::size_t>(table.slots[at])]), word))
        at = (at + 1) & mask;
    return at;
}

// The number of the word's entry, which is added when the table has none yet.
std::size_t EntryFor(WordTable& table, std::string_view word) {
    std::size_t slot = SlotOf(table, word);
    if (table.slots[slot] < 0) {
        table.slots[slot] = static_cast<int>(table.entries.size());
        WordEntry entry;
        entry.letters_at = static_cast<uint32_t>(table.letters.size());
        entry.size = static_cast<uint32_t>(word.size());
        table.letters.append(word);
        table.entries.push_back(entry);
    }
    return static_cast<std::size_t>(table.slots[slot]);
}

// A word a thing or creature answers to, in the order the records are visited.
struct Naming {
    std::string_view word;
    ObjectNumber n;
    bool creature;
};

template <typename Record>
void CollectNamings(const Record& record, ObjectNumber n, bool creature, std::vector<Naming>& namings) {
    auto add = [&](std::string_view word) { namings.push_back({word, n, creature}); };
    if (record.has_synonyms) ForEachListedWord(record.synonyms.view(), add);
    else if (!record.name.empty()) add(record.name.view());
}

std::vector<Naming> AllNamings() {
    std::vector<Naming> namings;
    // A name or a few synonyms each: room for two words a record at once.
    namings.reserve(2 * static_cast<std::size_t>(std::max(0, LastNoun() - kFirstNoun + 1) +
                                                 std::max(0, LastCreature() - kFirstCreature + 1)));
    for (int n = kFirstNoun; n <= LastNoun(); ++n)
        CollectNamings(Noun(n), static_cast<ObjectNumber>(n), false, namings);
    for (int n = kFirstCreature; n <= LastCreature(); ++n)
        CollectNamings(Creature(n), static_cast<ObjectNumber>(n), true, namings);
    return namings;
}

void IndexVerbTable(WordTable& table) {
    for (int i = 0; i <= kLastVerbNumber; ++i) {
        VerbFacts& facts = table.entries[EntryFor(table, world.verb_names[i].view())].verb;
        if (facts.number < 0) facts.number = i;
        if (i >= 1 && i <= 13) facts.direction = true;
    }
    for (int i = 1; i <= kLastVerbNumber; ++i) {
        ForEachListedWord(world.verb_synonyms[i].view(), [&table, i](std::string_view word) {
            table.entries[EntryFor(table, word)].verb.highest_listing = i;
        });
    }
}

// The most words the table can be given: every naming and every word of the verb table.
std::size_t MostWords(std::size_t namings) {
    std::size_t words = namings + kLastVerbNumber + 1;
    for (int i = 1; i <= kLastVerbNumber; ++i)
        ForEachListedWord(world.verb_synonyms[i].view(), [&words](std::string_view) { ++words; });
    return words;
}

// Room for that many words, at most half the slots taken, so that every
// probe ends at a free slot soon.
std::size_t SlotCount(std::size_t words) {
    std::size_t size = 16;
    while (size < 2 * words) size *= 2;
    return size;
}

// Each word's records in one run, things then creatures, each in the order
// visited; a record that lists a word twice is there once.
void IndexRecords(WordTable& table, const std::vector<Naming>& namings) {
    std::vector<std::size_t> entry_of(namings.size());
    std::vector<ObjectNumber> last_record(namings.size(), 0);  // each naming makes one entry at most
    for (std::size_t i = 0; i < namings.size(); ++i) {
        std::size_t e = entry_of[i] = EntryFor(table, namings[i].word);
        if (last_record[e] == namings[i].n) entry_of[i] = SIZE_MAX;
        last_record[e] = namings[i].n;
        if (entry_of[i] != SIZE_MAX)
            ++(namings[i].creature ? table.entries[e].creatures : table.entries[e].things);
    }
    uint32_t at = 0;
    for (WordEntry& entry : table.entries) {
        entry.records_at = at;
        at += entry.things + entry.creatures;
    }
    table.records.assign(at, 0);
    std::vector<uint32_t> things_placed(table.entries.size(), 0), creatures_placed(table.entries.size(), 0);
    for (std::size_t i = 0; i < namings.size(); ++i) {
        if (entry_of[i] == SIZE_MAX) continue;
        const WordEntry& entry = table.entries[entry_of[i]];
        uint32_t place = namings[i].creature ? entry.things + creatures_placed[entry_of[i]]++
                                             : things_placed[entry_of[i]]++;
        table.records[entry.records_at + place] = namings[i].n;
    }
}

void BuildWordIndex() {
    const std::vector<Naming> namings = AllNamings();
    WordTable table;
    const std::size_t words = MostWords(namings.size());
    table.slots.assign(SlotCount(words), -1);
    table.entries.reserve(words);
    table.letters.reserve(words * 8);
    IndexRecords(table, namings);
    IndexVerbTable(table);
    word_index.table = std::move(table);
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
    for (int n = kFirstNoun; n <= LastNoun(); ++n)
        if (NamesRecord(word, static_cast<ObjectNumber>(n)))
            scanned_things.push_back(static_cast<ObjectNumber>(n));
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
    std::fprintf(stderr,
                 "word index: the %s of \"%.*s\" differ from a scan of the records; a name was written "
                 "without SetRecordName or SetRecordSynonyms\n",
                 what, static_cast<int>(word.size()), word.data());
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
    NamedRecords named = entry ? word_index.table.RecordsOf(*entry) : NamedRecords{};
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
