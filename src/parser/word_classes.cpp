// The classes of words the sentence analysis tells apart: noise words,
// prepositions, directions, nouns and creatures.
#include <array>
#include <string_view>

#include "parser/parser.h"

namespace {

// The tables hold no empty word, so a word of the same length has a first
// letter to compare before the whole.
template <std::size_t N>
bool InTable(std::string_view word, const std::array<std::string_view, N>& table) {
    for (std::string_view entry : table)
        if (word.size() == entry.size() && word[0] == entry[0] && word == entry) return true;
    return false;
}

bool IsDigitIn(char c, int base) {
    if (c >= '0' && c <= '9') return true;
    if (base != 16) return false;
    return (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
}

// An optional sign, then decimal digits or "$" and hexadecimal digits.
bool IsWholeNumber(std::string_view word) {
    if (!word.empty() && (word[0] == '+' || word[0] == '-')) word.remove_prefix(1);
    int base = 10;
    if (!word.empty() && word[0] == '$') {
        base = 16;
        word.remove_prefix(1);
    }
    if (word.empty()) return false;
    for (char c : word)
        if (!IsDigitIn(c, base)) return false;
    return true;
}

}  // namespace

// MY ITS AN A NOW PLEASE THE, told apart by their length first: every word
// typed is asked about.
bool IsNoiseWord(std::string_view word) {
    switch (word.size()) {
        case 1:
            return word[0] == 'A';
        case 2:
            return word == "MY" || word == "AN";
        case 3:
            return word == "ITS" || word == "NOW" || word == "THE";
        case 6:
            return word == "PLEASE";
        default:
            return false;
    }
}

bool IsPreposition(std::string_view word) {
    static constexpr std::array<std::string_view, 23> kPrepositions = {
        "TO",      "INTO",   "WITH", "FOR",   "FROM", "AT",     "ABOUT", "ANY",
        "BEHIND",  "ACROSS", "OVER", "UNDER", "BY",   "BESIDE", "NEAR",  "INSIDE",
        "THROUGH", "THRU",   "DOWN", "UP",    "OFF",  "ON",     "IN"};
    return InTable(word, kPrepositions);
}

bool RequiresPreposition(std::string_view word) {
    static constexpr std::array<std::string_view, 6> kNeedObject = {"UNLOCK", "LOCK", "ASK",
                                                                    "TELL",   "PUT",  "FIRE"};
    return InTable(word, kNeedObject);
}

bool IsDirectionWord(std::string_view word) { return !word.empty() && VerbFactsOf(word).direction; }

namespace {

constexpr std::array<std::string_view, 14> kGeneralNouns = {"ALL",  "EXITS",  "DOORS", "GAME", "IT",
                                                            "THEM", "HIM",    "HER",   "VERB", "NAME",
                                                            "NOUN", "OBJECT", "ANY",   "DOOR"};

}  // namespace

bool IsNounWord(std::string_view word) {
    return IsWholeNumber(word) || !RecordsNamedBy(word).things.empty() || InTable(word, kGeneralNouns);
}

bool IsCreatureWord(std::string_view word) { return !RecordsNamedBy(word).creatures.empty(); }

bool IsNounOrCreatureWord(std::string_view word) {
    return IsWholeNumber(word) || RecordsNamedBy(word).size() > 0 || InTable(word, kGeneralNouns);
}
