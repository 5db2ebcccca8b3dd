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
#include "world/thing_places.h"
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
// stay as they were, it would see nothing new, and the room is as lit as it
// was (its light is the room's own number and the things' places and lamps).
struct SeenStamp {
    ObjectNumber room = 0;
    int16_t room_light = 0;
    uint64_t thing_writes = 0;
    bool taken = false;
    bool operator==(const SeenStamp&) const = default;
};
SeenStamp last_stamp;
bool last_lit = false;

}  // namespace

void NoteSeenThings() {
    const SeenStamp stamp{world.current_room, Room(world.current_room).light, change_marks.thing_writes,
                          true};
    if (stamp != last_stamp) {
        last_stamp = stamp;
        last_lit = RoomIsLit();
        std::span<const ObjectNumber> places = ThingPlaces();
        for (std::size_t k = 0; k < places.size(); ++k) {
            ObjectNumber holder = places[k];
            if (holder == kCarried || holder == kWorn || (last_lit && holder == world.current_room))
                seen.set(kFirstNoun + k);
        }
    }
    if (last_lit)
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
