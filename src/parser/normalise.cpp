// Turns the first word of a command into the verb the rest of the program
// knows: abbreviations, two-word verbs, everyday and game synonyms.
#include <array>
#include <cstddef>
#include <string_view>
#include <vector>

#include "base/words.h"
#include "parser/parser.h"

namespace {

struct Abbreviation {
    std::string_view typed;
    std::string_view verb;
};

// The one- and two-letter forms, tried on words that short: the first that fits.
constexpr std::array<Abbreviation, 15> kShortForms = {{
    {"E", "EAST"},
    {"S", "SOUTH"},
    {"N", "NORTH"},
    {"W", "WEST"},
    {"U", "UP"},
    {"D", "DOWN"},
    {"L", "LOOK"},
    {"I", "INVENTORY"},
    {"H", "HELP"},
    {"Q", "QUIT"},
    {"EX", "EXAMINE"},
    {"NE", "NORTHEAST"},
    {"SE", "SOUTHEAST"},
    {"NW", "NORTHWEST"},
    {"SW", "SOUTHWEST"},
}};
// The longer forms, tried after the short ones whatever the word's length.
constexpr std::array<Abbreviation, 2> kLongForms = {{{"EXT", "EXTINGUISH"}, {"LEAVE", "EXIT"}}};

void ExpandAbbreviation(Word& word) {
    if (word.size() <= 2) {
        for (const auto& a : kShortForms) {
            if (word == a.typed) {
                word = a.verb;
                break;
            }
        }
    }
    for (const auto& a : kLongForms)
        if (word == a.typed) word = a.verb;
}

// Unused choice slots are empty and match nothing.
template <std::size_t N>
bool IsOneOf(const Word& word, const std::array<std::string_view, N>& choices) {
    for (std::string_view choice : choices)
        if (!choice.empty() && word == choice) return true;
    return false;
}

// A two-word verb ("PICK UP") or one of several words for one verb.
struct PhraseRow {
    std::array<std::string_view, 4> first;
    std::array<std::string_view, 2> second;  // none: any second word
    std::string_view typed;                  // empty: the word as typed
    std::string_view verb;
};

constexpr PhraseRow kPhraseRows[] = {
    {{"PICK"}, {"UP"}, "PICK UP", "GET"},
    {{"TAKE"}, {"OFF"}, "TAKE OFF", "REMOVE"},
    {{"GET", "TAKE"}, {}, "", "GET"},
    {{"DUMP", "CAST", "THROW"}, {}, "", "THROW"},
    {{"SHOUT", "YELL", "SCREAM"}, {}, "", "YELL"},
    {{"CHECK", "INSPECT", "EXAMINE"}, {}, "", "EXAMINE"},
    {{"FIGHT", "HIT", "ATTACK", "KILL"}, {}, "", "ATTACK"},
    {{"TOUCH", "PUSH"}, {}, "", "PUSH"},
    {{"FIRE", "SHOOT"}, {}, "", "FIRE"},
    {{"SHUT", "CLOSE"}, {}, "", "CLOSE"},
    {{"LOOK"}, {"IN", "AT"}, "LOOK AT", "EXAMINE"},
    {{"GO"}, {"INTO", "IN"}, "GO INTO", "ENTER"},
    {{"TALK"}, {"TO"}, "TALK TO", "TELL"},
    {{"TALK"}, {"WITH"}, "TALK WITH", "TELL"},
    {{"PUT"}, {"DOWN"}, "PUT DOWN", "DROP"},
    {{"PUT"}, {"ON"}, "PUT ON", "WEAR"},
    {{"PUT"}, {"OUT"}, "PUT OUT", "EXTINGUISH"},
    {{"PLACE", "PUT"}, {}, "", "PUT"},
};

// A first word of a row, with its row.
struct Listing {
    std::string_view word;
    const PhraseRow* row;
};
using Listings = std::vector<Listing>;

// The first words of the rows whose first letter is the word's, in table
// order: a few comparisons find the rows of a word, and most words typed
// find none.
const Listings& ListingsByFirstLetter(std::string_view word) {
    static const std::array<Listings, 27> by_letter = [] {
        std::array<Listings, 27> listings;
        for (const PhraseRow& row : kPhraseRows)
            for (std::string_view choice : row.first)
                if (!choice.empty())
                    listings[static_cast<std::size_t>(choice[0] - 'A')].push_back({choice, &row});
        return listings;
    }();
    bool letter = !word.empty() && word[0] >= 'A' && word[0] <= 'Z';
    return by_letter[letter ? static_cast<std::size_t>(word[0] - 'A') : 26];
}

// Applies the first row that fits; a two-word verb loses its second word.
void ApplyPhraseRows(WordList& words, Word& typed_verb) {
    Word& first = words.words[0];
    for (const Listing& listing : ListingsByFirstLetter(first.view())) {
        if (listing.word != first.view()) continue;
        const PhraseRow* row = listing.row;
        bool two_words = !row->second[0].empty();
        if (two_words && !IsOneOf(words.at(2), row->second)) continue;
        typed_verb = row->typed.empty() ? first : Word(row->typed);
        first = row->verb;
        if (two_words) words.Delete(2);
        return;
    }
}

// The game's own synonyms (the highest verb position that lists the word
// wins), then the room's verb, which wins over them. True when the word was
// replaced; `facts` are those of the word as it came.
bool ApplyGameSynonyms(WordList& words, Word& typed_verb, VerbFacts& facts) {
    Word& first = words.words[0];
    const RoomRecord& room = Room(world.current_room);
    facts = VerbFactsOf(first.view());
    bool room_lists = OccursIn(first.view(), room.local_synonyms.view());
    if (facts.highest_listing == 0 && !room_lists) return false;
    typed_verb = first;
    first = room_lists ? room.local_verb : world.verb_names[facts.highest_listing];
    return true;
}

// The verb facts of the first word as the normalisation leaves it, looked up
// again only when a synonym or CHANGE_LOCATION replaced it.
VerbFacts NormaliseFirstWord(WordList& words, Word& typed_verb) {
    VerbFacts facts;
    ExpandAbbreviation(words.words[0]);
    ApplyPhraseRows(words, typed_verb);
    bool replaced = ApplyGameSynonyms(words, typed_verb, facts);
    if (words.words[0] == "CHANGE_LOCATION") {
        words.words[0] = "CHANGE_LOCATIONS";
        replaced = true;
    }
    return replaced ? VerbFactsOf(words.words[0].view()) : facts;
}

}  // namespace

VerbWord NormaliseVerbWord(WordList& words, const Word& previous_verb, Word& typed_verb) {
    typed_verb = " ";
    VerbFacts facts = words.count >= 1 ? NormaliseFirstWord(words, typed_verb) : VerbFactsOf("");
    const Word& first = words.at(1);
    VerbWord found{facts.number >= 0 || first == "VERB", !first.empty() && facts.direction};
    if (!found.is_verb) typed_verb = previous_verb;
    else if (typed_verb == " ") typed_verb = first;
    LowerCase(typed_verb);
    return found;
}

bool NormaliseVerb(WordList& words, const Word& previous_verb, Word& typed_verb) {
    return NormaliseVerbWord(words, previous_verb, typed_verb).is_verb;
}

bool IsVerbWord(std::string_view word) { return VerbFactsOf(word).number >= 0 || word == "VERB"; }
