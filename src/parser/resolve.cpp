// Noun resolution: which thing or creature a word names, preferring the
// adjective typed with it and then what is within reach, and asking the
// player when two or more within reach remain.
#include <algorithm>
#include <string>

#include "base/words.h"
#include "console/console.h"
#include "parser/parser.h"

namespace {

const Word& RecordAdjective(ObjectNumber n) { return IsNoun(n) ? Noun(n).adjective : Creature(n).adjective; }
const Word& RecordName(ObjectNumber n) { return IsNoun(n) ? Noun(n).name : Creature(n).name; }

void AddCandidate(NounMatch& match, ObjectNumber n) {
    ++match.candidate_count;
    if (match.candidate_count > static_cast<int>(match.candidates.size())) return;
    Candidate& c = match.candidates[match.candidate_count - 1];
    c.number = n;
    c.adjective = RecordAdjective(n);
    c.name = RecordName(n);
}

// Several records share the word: keep those within reach. The last one
// within reach wins, or the first match when none is. A match, when one is
// asked for, keeps those within reach as its candidates.
ObjectNumber ChooseWithinReach(const NamedRecords& named, NounMatch* match) {
    ObjectNumber result = named[0];
    int within_reach = 0;
    for (std::size_t i = 0; i < named.size(); ++i) {
        if (!IsPresent(named[i])) continue;
        if (match) AddCandidate(*match, named[i]);
        ++within_reach;
        result = named[i];
    }
    if (match) match->ambiguous = within_reach >= 2;
    return result;
}

int StoredCandidates(const NounMatch& match) {
    return std::clamp<int>(match.candidate_count, 0, static_cast<int>(match.candidates.size()));
}

// An empty adjective fits every answer that says anything.
bool AnswerNames(const Line& answer, const Word& adjective) {
    if (adjective.empty()) return !answer.empty();
    return answer.view().find(adjective.view()) != std::string_view::npos;
}

// Asks which candidate is meant; 0 when the answer picks none.
ObjectNumber AskAmongCandidates(const Word& word, const NounMatch& match) {
    int stored = StoredCandidates(match);
    std::string question = "Which \"" + word + "\", the ";
    for (int i = 0; i < stored; ++i) {
        const Candidate& c = match.candidates[i];
        if (i > 0) question += " or the ";
        question += c.adjective + " " + c.name;
    }
    question += "?";
    GameWriteLine(question);
    Line answer = ReadCommandLine();
    GameBlankLine();
    ObjectNumber chosen = 0;
    for (int i = 0; i < stored; ++i)
        if (AnswerNames(answer, match.candidates[i].adjective)) chosen = match.candidates[i].number;
    return chosen;
}

// Whether the word is already as UpperTrim leaves it, and fits in a word:
// what the parser hands on always is.
bool IsTrimmedUpperWord(std::string_view word) {
    if (word.empty()) return true;
    if (word.size() > Word::capacity || word.front() == ' ' || word.back() == ' ') return false;
    return std::none_of(word.begin(), word.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

// The word as resolution compares it: without the blanks around it, in upper case, cut to a word.
Word ResolutionWord(std::string_view word) {
    Line trimmed(word);
    UpperTrim(trimmed);
    return Word(trimmed);
}

ObjectNumber ResolveTrimmedNoun(std::string_view w, const ParsedCommand& in_force, NounMatch* match) {
    if (w.empty()) return 0;
    // Words already resolved for this command keep their answer.
    if (in_force.noun_word == w && in_force.noun_number != 0) return in_force.noun_number;
    if (in_force.object_word == w && in_force.object_number != 0) return in_force.object_number;

    // The records the word names, in scan order: the first whose adjective is
    // the one typed decides at once.
    const NamedRecords named = RecordsNamedBy(w);
    for (std::size_t i = 0; i < named.size(); ++i)
        if (RecordAdjective(named[i]) == in_force.preferred_adjective) return named[i];
    if (named.size() == 0) return 0;
    if (named.size() == 1) return named[0];
    return ChooseWithinReach(named, match);
}

ObjectNumber ResolveTrimmedCreature(std::string_view w, std::string_view word,
                                    const ParsedCommand& in_force) {
    // The resolution can end on a creature only through a word resolved for
    // this command already or a word some creature answers to; any other word
    // is not resolved at all.
    bool resolved = (in_force.noun_word == w && in_force.noun_number != 0) ||
                    (in_force.object_word == w && in_force.object_number != 0);
    if (!resolved && !IsCreatureWord(w)) return 0;
    ObjectNumber n = ResolveNoun(word, in_force);
    return IsCreature(n) ? n : 0;
}

}  // namespace

ObjectNumber ResolveNoun(std::string_view word, const ParsedCommand& in_force) {
    if (IsTrimmedUpperWord(word)) return ResolveTrimmedNoun(word, in_force, nullptr);
    return ResolveTrimmedNoun(ResolutionWord(word).view(), in_force, nullptr);
}

NounMatch MatchNoun(std::string_view word, const ParsedCommand& in_force) {
    NounMatch match;
    match.number = IsTrimmedUpperWord(word)
                       ? ResolveTrimmedNoun(word, in_force, &match)
                       : ResolveTrimmedNoun(ResolutionWord(word).view(), in_force, &match);
    return match;
}

ObjectNumber ResolveCreature(std::string_view word, const ParsedCommand& in_force) {
    if (IsTrimmedUpperWord(word)) return ResolveTrimmedCreature(word, word, in_force);
    return ResolveTrimmedCreature(ResolutionWord(word).view(), word, in_force);
}

void AskWhich(Which which, const NounMatch& match, ParsedCommand& command) {
    const Word word = which == Which::kNoun ? command.noun_word : command.object_word;
    if (match.candidate_count < 6 && StoredCandidates(match) > 0) {
        ObjectNumber chosen = AskAmongCandidates(word, match);
        if (chosen != 0) {
            (which == Which::kNoun ? command.noun_number : command.object_number) = chosen;
            return;
        }
    }
    GameWriteLine("Please repeat your command again and this time try to");
    GameWriteLine("be more specific about which \"" + word + "\" you mean.");
    command.abort_rest_of_line = true;
}
