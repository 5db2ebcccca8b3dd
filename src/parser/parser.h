// The parser: from a typed line to a parsed command: clean-up, addressed
// creatures, verb normalisation, sentence analysis and noun resolution.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "base/fixed_string.h"
#include "world/word_index.h"
#include "world/world.h"

struct WordList {
    std::array<Word, 12> words{};  // slots 0..11 hold words 1..12
    int count = 0;
    bool too_many = false;  // the text held more than 12 words; the rest was dropped
    // Word i (1-based); slots past the count, and past 12, read as empty.
    const Word& at(int i) const {
        static const Word kEmpty;
        return i >= 1 && i <= count && i <= static_cast<int>(words.size()) ? words[i - 1] : kEmpty;
    }
    void Delete(int i);
};

struct Candidate {
    ObjectNumber number = 0;
    Word adjective;
    Word name;
};

// The creature a typed line speaks to: 106 anybody, 107 everybody, 0 none.
struct Addressee {
    Word name_word;  // as messages show it: "Bob"
    ObjectNumber name_number = 0;
};

// One command as the parser understood it. The script passes and the ALL
// handlers may rewrite it; the verbs and the descriptions read it.
struct ParsedCommand {
    Word verb_word;   // the canonical verb, upper case
    Word typed_verb;  // the verb as typed, lower case
    Word noun_word, preposition_word, object_word;
    Word noun_adjective, object_adjective;
    // The adjective that resolving a word prefers: the object's after the
    // parse (or what the command before left when the parse stopped short),
    // each thing's in turn while an ALL walks the things.
    Word preferred_adjective;
    ObjectNumber noun_number = 0, object_number = 0;
    // The addressee of the whole line, shared by each of its commands
    Word name_word;
    ObjectNumber name_number = 0;
    // Not understood (or a verb gave up on the line): the rest of the line is dropped
    bool abort_rest_of_line = false;
};

// What the parser is told of the typed line around one command.
struct LineContext {
    std::string_view rest_of_line;  // what follows this command, or the command itself when it is the last
    bool split = false;             // the line held more than one command
    Word previous_verb = " ";       // the verb of the command before on this line
    Addressee addressee;
};

// What the parser keeps from one command to the next.
struct ParserState {
    // The command in play; between lines the last one, whose resolved words
    // still serve the addressee lookup of the next line.
    ParsedCommand command;
    // Pronoun memory
    Word last_noun_word, last_noun_adjective;
};
extern ParserState parser;

void ResetParser();

void CleanInput(Line& line);
Addressee FindAddressedCreature(Line& line);
// Sets typed_verb; previous_verb stands in for a first word that is no verb.
bool NormaliseVerb(WordList& words, const Word& previous_verb, Word& typed_verb);
// What the normalised first word is, as IsVerbWord and IsDirectionWord would
// answer, from one look at the verb table where no synonym replaced it.
struct VerbWord {
    bool is_verb = false;
    bool direction = false;
};
VerbWord NormaliseVerbWord(WordList& words, const Word& previous_verb, Word& typed_verb);
bool IsVerbWord(std::string_view word);
WordList SplitWords(std::string_view text);
Word StripAdjective(WordList& words, int k);
// False when the text gives no preposition with an object after it, or has too many words.
bool FindPrepositionAndObject(std::string_view text, Word& preposition, Word& object);
ParsedCommand ParseSentence(std::string_view command, const LineContext& line = {});
bool IsNoiseWord(std::string_view word);
bool IsPreposition(std::string_view word);
bool RequiresPreposition(std::string_view word);
bool IsDirectionWord(std::string_view word);
bool IsNounWord(std::string_view word);
bool IsCreatureWord(std::string_view word);
bool IsNounOrCreatureWord(std::string_view word);
// What resolving a word found: the thing or creature, and whether two or
// more within reach share the word, with those candidates (the first five
// of them kept) for the question which one is meant.
struct NounMatch {
    ObjectNumber number = 0;
    bool ambiguous = false;
    int16_t candidate_count = 0;
    std::array<Candidate, 5> candidates;
};
// The thing or creature `word` names: the words the command in force has
// resolved keep their answer; of the records the word names, the first with
// the command's preferred adjective, else one within reach.
NounMatch MatchNoun(std::string_view word, const ParsedCommand& in_force);
// The same, when only the number matters.
ObjectNumber ResolveNoun(std::string_view word, const ParsedCommand& in_force);
// The creature the word names, 0 when it names none.
ObjectNumber ResolveCreature(std::string_view word, const ParsedCommand& in_force);
enum class Which { kNoun, kObject };
// Asks which of the match's candidates the noun or object word means.
void AskWhich(Which which, const NounMatch& match, ParsedCommand& command);
