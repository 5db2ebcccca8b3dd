// The words Tab completes to at the main prompt: the game's verbs and
// directions, and the names and adjectives of the things and creatures the
// player has seen in this session, never of one not yet seen.
#include <bitset>
#include <string>
#include <vector>

#include "driver/driver.h"
#include "text/text.h"
#include "world/change_marks.h"
#include "world/creature_index.h"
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

namespace {

// What the things' walk last saw: while the room, its light and every thing
// stay as they were, it would see nothing new.
struct SeenStamp {
    ObjectNumber room = 0;
    bool lit = false;
    uint64_t thing_writes = 0;
    bool taken = false;
    bool operator==(const SeenStamp&) const = default;
};
SeenStamp last_stamp;

}  // namespace

void NoteSeenThings() {
    const bool lit = RoomIsLit();
    const SeenStamp stamp{world.current_room, lit, change_marks.thing_writes, true};
    if (stamp != last_stamp) {
        last_stamp = stamp;
        for (int n = kFirstNoun; n <= LastNoun(); ++n) {
            ObjectNumber holder = ObjectLocation(static_cast<ObjectNumber>(n));
            if (holder == kCarried || holder == kWorn || (lit && holder == world.current_room)) seen.set(n);
        }
    }
    if (lit)
        CreaturesInRoom(world.current_room).ForEachUpTo(LastCreature(), [](ObjectNumber n) { seen.set(n); });
}

void ForgetSeenThings() {
    seen.reset();
    last_stamp = {};
}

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
