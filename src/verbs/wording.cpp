// How the built-in verbs speak of things and creatures: number and gender words.
#include "verbs/verbs.h"

namespace {

// Only a plural byte of exactly 1 makes a noun plural; anything else is singular.
bool IsPluralNoun(int number) { return IsNoun(number) && Noun(number).plural == 1; }

}  // namespace

std::string IsAre(int number) { return IsPluralNoun(number) ? "are" : "is"; }

std::string ItThem(int number) { return IsPluralNoun(number) ? "them" : "it"; }

// The words for creature `creature` by its gender: 0 "it", 1 "she", and any
// other stored value "he", so a damaged gender byte still reads sensibly.
std::string GenderWords(GenderRow row, int creature) {
    static const char* const kWords[5][3] = {
        {"It", "She", "He"},
        {"it", "she", "he"},
        {"it", "her", "him"},
        {"snarls", "scowls", "scowls"},
        {"screeches", "screams", "screams"},
    };
    uint8_t gender = Creature(creature).gender;
    int column = gender == 0 ? 0 : gender == 1 ? 1 : 2;
    return kWords[row][column];
}
