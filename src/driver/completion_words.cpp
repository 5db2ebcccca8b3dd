// The words Tab completes to at the main prompt: the game's verbs and
// directions, and the names and adjectives of the things and creatures the
// player has seen in this session, never of one not yet seen.
#include <bitset>
#include <string>
#include <vector>

#include "driver/driver.h"
#include "text/text.h"
#include "world/world.h"

namespace {

// The records the player has seen, by number; kept across undo and RESTORE,
// as the player's own memory is.
std::bitset<kCreatureCapacity + 1> seen;

// A word the typed line can hold: upper case, no blank, not a verb's inner name
// (CHANGE_LOCATIONS, DUMMY_VERB1) and not "none".
bool Typable(std::string_view word) {
    if (word.empty()) return false;
    for (char c : word)
        if ((c >= 'a' && c <= 'z') || c == '_' || c == ' ') return false;
    return true;
}

void AddWord(std::vector<std::string>& words, std::string_view word) {
    if (Typable(word)) words.emplace_back(word);
}

void AddListedWords(std::vector<std::string>& words, std::string_view list) {
    for (std::size_t start = 0; start < list.size();) {
        std::size_t end = list.find(' ', start);
        if (end == std::string_view::npos) end = list.size();
        AddWord(words, list.substr(start, end - start));
        start = end + 1;
    }
}

// What the parser knows a record by (its synonyms when they are in force,
// else its name), and its adjective.
template <typename Record>
void AddNamings(std::vector<std::string>& words, const Record& record) {
    if (record.has_synonyms) AddListedWords(words, record.synonyms.view());
    else AddWord(words, record.name.view());
    AddWord(words, record.adjective.view());
}

}  // namespace

void NoteSeenThings() {
    bool lit = RoomIsLit();
    for (int n = kFirstNoun; n <= LastNoun(); ++n) {
        ObjectNumber holder = ObjectLocation(static_cast<ObjectNumber>(n));
        if (holder == kCarried || holder == kWorn || (lit && holder == world.current_room)) seen.set(n);
    }
    for (int n = kFirstCreature; n <= LastCreature(); ++n)
        if (lit && ObjectLocation(static_cast<ObjectNumber>(n)) == world.current_room) seen.set(n);
}

void ForgetSeenThings() { seen.reset(); }

std::vector<std::string> CompletionWordsOfGame() {
    std::vector<std::string> words;
    for (int v = 1; v <= kLastVerbNumber; ++v) {
        if (v == VerbNumber("SPECIAL")) continue;
        AddWord(words, world.verb_names[v].view());
        AddListedWords(words, world.verb_synonyms[v].view());
    }
    for (int n = kFirstNoun; n <= LastNoun(); ++n)
        if (seen.test(n)) AddNamings(words, Noun(n));
    for (int n = kFirstCreature; n <= LastCreature(); ++n)
        if (seen.test(n)) AddNamings(words, Creature(n));
    return words;
}
