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

void AddCandidate(ObjectNumber n) {
    ++parser.candidate_count;
    if (parser.candidate_count > static_cast<int>(parser.candidates.size())) return;
    Candidate& c = parser.candidates[parser.candidate_count - 1];
    c.number = n;
    c.adjective = RecordAdjective(n);
    c.name = RecordName(n);
}

// Several records share the word: keep those within reach. The last one
// within reach wins, or the first match when none is.
ObjectNumber ChooseWithinReach(const NamedRecords& named) {
    parser.candidate_count = 0;
    ObjectNumber result = named[0];
    for (std::size_t i = 0; i < named.size(); ++i) {
        if (!IsPresent(named[i])) continue;
        AddCandidate(named[i]);
        result = named[i];
    }
    parser.ambiguous_match = parser.candidate_count >= 2;
    return result;
}

int StoredCandidates() {
    return std::clamp<int>(parser.candidate_count, 0, static_cast<int>(parser.candidates.size()));
}

// An empty adjective fits every answer that says anything.
bool AnswerNames(const Line& answer, const Word& adjective) {
    if (adjective.empty()) return !answer.empty();
    return answer.view().find(adjective.view()) != std::string_view::npos;
}

// Asks which candidate is meant; 0 when the answer picks none.
ObjectNumber AskAmongCandidates(const Word& word) {
    int stored = StoredCandidates();
    std::string question = "Which \"" + word + "\", the ";
    for (int i = 0; i < stored; ++i) {
        const Candidate& c = parser.candidates[i];
        if (i > 0) question += " or the ";
        question += c.adjective + " " + c.name;
    }
    question += "?";
    GameWriteLine(question);
    Line answer = ReadCommandLine();
    GameBlankLine();
    ObjectNumber chosen = 0;
    for (int i = 0; i < stored; ++i)
        if (AnswerNames(answer, parser.candidates[i].adjective)) chosen = parser.candidates[i].number;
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

ObjectNumber ResolveTrimmedNoun(std::string_view w, const ParsedCommand& in_force) {
    parser.ambiguous_match = false;
    if (w.empty()) return 0;
    // Words already resolved for this command keep their answer.
    if (in_force.noun_word == w && in_force.noun_number != 0) return in_force.noun_number;
    if (in_force.object_word == w && in_force.object_number != 0) return in_force.object_number;

    // The records the word names, in scan order: the first whose adjective is
    // the one typed decides at once.
    const NamedRecords named = RecordsNamedBy(w);
    for (std::size_t i = 0; i < named.size(); ++i)
        if (RecordAdjective(named[i]) == parser.current_adjective) return named[i];
    if (named.size() == 0) return 0;
    if (named.size() == 1) return named[0];
    return ChooseWithinReach(named);
}

ObjectNumber ResolveTrimmedCreature(std::string_view w, std::string_view word,
                                    const ParsedCommand& in_force) {
    // The resolution can end on a creature only through a word resolved for
    // this command already or a word some creature answers to; any other word
    // is not resolved at all. What the skipped resolution would leave of the
    // candidates is read only after a ResolveNoun of its own.
    bool resolved = (in_force.noun_word == w && in_force.noun_number != 0) ||
                    (in_force.object_word == w && in_force.object_number != 0);
    if (!resolved && !IsCreatureWord(w)) {
        parser.ambiguous_match = false;
        return 0;
    }
    ObjectNumber n = ResolveNoun(word, in_force);
    return IsCreature(n) ? n : 0;
}

}  // namespace

ObjectNumber ResolveNoun(std::string_view word, const ParsedCommand& in_force) {
    if (IsTrimmedUpperWord(word)) return ResolveTrimmedNoun(word, in_force);
    return ResolveTrimmedNoun(ResolutionWord(word).view(), in_force);
}

ObjectNumber ResolveCreature(std::string_view word, const ParsedCommand& in_force) {
    if (IsTrimmedUpperWord(word)) return ResolveTrimmedCreature(word, word, in_force);
    return ResolveTrimmedCreature(ResolutionWord(word).view(), word, in_force);
}

void AskWhich(Which which, ParsedCommand& command) {
    const Word word = which == Which::kNoun ? command.noun_word : command.object_word;
    parser.ambiguous_match = false;
    if (parser.candidate_count < 6 && StoredCandidates() > 0) {
        ObjectNumber chosen = AskAmongCandidates(word);
        if (chosen != 0) {
            (which == Which::kNoun ? command.noun_number : command.object_number) = chosen;
            return;
        }
    }
    GameWriteLine("Please repeat your command again and this time try to");
    GameWriteLine("be more specific about which \"" + word + "\" you mean.");
    command.abort_rest_of_line = true;
}
