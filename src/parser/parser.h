// The parser: from a typed line to a parsed command: clean-up, addressed
// creatures, verb normalisation, sentence analysis and noun resolution.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "base/fixed_string.h"
#include "world/world.h"

struct WordList {
    std::array<Word, 12> words{};  // slots 0..11 hold words 1..12
    int count = 0;
    // Word i (1-based); slots past the count, and past 12, read as empty.
    const Word& at(int i) const;
    void Delete(int i);
};

struct Candidate {
    ObjectNumber number = 0;
    Word adjective;
    Word name;
};

struct ParserState {
    // ParsedCommand
    Word verb_word, noun_word, preposition_word, object_word;
    Word noun_adjective, object_adjective;
    ObjectNumber noun_number = 0, object_number = 0;
    bool abort_rest_of_line = false;
    // Pronoun memory
    Word last_noun_word, last_noun_adjective;
    // The verb as typed, lower case
    Word typed_verb;
    // The addressed creature: 106 anybody, 107 everybody, 0 none
    Word name_word;
    ObjectNumber name_number = 0;
    // Noun resolution
    Word current_adjective;
    bool ambiguous_match = false;
    std::array<Candidate, 5> candidates{};
    int16_t candidate_count = 0;
};
extern ParserState parser;

void ResetParser();

void CleanInput(Line& line);
void FindAddressedCreature(Line& line);
bool NormaliseVerb(WordList& words);
bool IsVerbWord(std::string_view word);
WordList SplitWords(std::string_view text);
Word StripAdjective(WordList& words, int k);
void FindPrepositionAndObject(std::string_view text, Word& preposition, Word& object);
void ParseSentence(std::string_view command);
bool IsNoiseWord(std::string_view word);
bool IsPreposition(std::string_view word);
bool RequiresPreposition(std::string_view word);
bool IsDirectionWord(std::string_view word);
bool IsNounWord(std::string_view word);
bool IsCreatureWord(std::string_view word);
bool IsNounOrCreatureWord(std::string_view word);
// A record is named by a word: in its synonyms when they are in force, else its name.
bool NamesRecord(std::string_view word, ObjectNumber n);
ObjectNumber ResolveNoun(std::string_view word);
ObjectNumber ResolveCreature(std::string_view word);
enum class Which { kNoun, kObject };
void AskWhich(Which which);
