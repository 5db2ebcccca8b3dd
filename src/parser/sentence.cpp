// Sentence analysis: one command becomes verb, noun, preposition and object,
// with adjectives, pronouns, the words a compound line carries over, and the
// things those words name.
#include <algorithm>
#include <string>

#include "console/console.h"
#include "parser/parser.h"

namespace {

// Sets word i, making the list long enough to hold it.
void SetWord(WordList& words, int i, const Word& word) {
    words.words[i - 1] = word;
    if (words.count < i) words.count = i;
}

// Moves every word one place towards the end (a twelfth word is lost) and
// puts the given word first.
void InsertFirst(WordList& words, const Word& word) {
    int last = static_cast<int>(words.words.size());
    if (words.count < last) ++words.count;
    for (int i = words.count; i > 1; --i) words.words[i - 1] = words.words[i - 2];
    words.words[0] = word;
}

void Fail(ParsedCommand& c, const std::string& message) {
    GameWriteLine(message);
    c.abort_rest_of_line = true;
}

// Splits the words and drops the command when there were too many.
WordList SplitCommand(ParsedCommand& c, std::string_view text) {
    WordList words = SplitWords(text);
    if (words.too_many) c.abort_rest_of_line = true;
    return words;
}

// The preposition and object further along the line; a miss drops the rest of the line.
void FindOnRestOfLine(ParsedCommand& c, const LineContext& line, Word& preposition, Word& object) {
    if (!FindPrepositionAndObject(line.rest_of_line, preposition, object)) c.abort_rest_of_line = true;
}

void ReportMissingPreposition(const Word& verb, const Word& noun) {
    GameWriteLine("You need a preposition and object whenever you try to \"" + verb + " " + noun + "\"!");
}

bool IsPronoun(const Word& word) { return word == "HER" || word == "HIM" || word == "THEM" || word == "IT"; }

// Word 1 is a verb: verb, verb noun, verb noun preposition object, or verb
// preposition noun.
void AnalyseVerbSentence(ParsedCommand& c, WordList& words, bool direction) {
    if (direction || words.count == 1) return;
    c.noun_adjective = StripAdjective(words, 2);
    if (IsNounOrCreatureWord(words.at(2).view())) {
        if (words.count <= 2) return;
        if (!IsPreposition(words.at(3).view())) {
            Fail(c, "I don't understand " + words.at(3) + " as a preposition");
            return;
        }
        c.object_adjective = StripAdjective(words, 4);
        if (!words.at(4).empty() && !IsNounOrCreatureWord(words.at(4).view()))
            Fail(c, "I don't understand " + words.at(4) + " as the object of a preposition.");
        return;
    }
    if (IsPreposition(words.at(2).view())) {
        // "TURN ON LAMP": the noun comes first and stays as the object too.
        Word adjective = StripAdjective(words, 3);
        if (!IsNounOrCreatureWord(words.at(3).view())) {
            Fail(c, "I don't understand " + words.at(3) + " as the object of a preposition.");
            return;
        }
        Word noun = words.at(3);
        SetWord(words, 4, noun);
        SetWord(words, 3, words.at(2));
        SetWord(words, 2, noun);
        c.noun_adjective = adjective;
        c.object_adjective = adjective;
        return;
    }
    if (words.at(1) == "EXAMINE") Fail(c, "You see nothing unusual.");
    else Fail(c, "I don't understand " + words.at(2) + " as a noun.");
}

// A later command of a split line that starts with a noun borrows the verb
// (and the preposition and object) of the command before it.
void ContinuePreviousCommand(ParsedCommand& c, const LineContext& line, WordList& words) {
    c.noun_adjective = StripAdjective(words, 1);
    if (!IsNounOrCreatureWord(words.at(1).view())) {
        Fail(c, "I don't understand " + words.at(1) + " as either a verb or a noun.");
        return;
    }
    const Word& previous_verb = line.previous_verb;
    if (!RequiresPreposition(previous_verb.view())) {
        InsertFirst(words, previous_verb);
        return;
    }
    Word preposition, object;
    FindOnRestOfLine(c, line, preposition, object);
    if (c.abort_rest_of_line) {
        ReportMissingPreposition(previous_verb, words.at(1));
        return;
    }
    Word noun = words.at(1);
    SetWord(words, 1, previous_verb);
    SetWord(words, 2, noun);
    SetWord(words, 3, preposition);
    SetWord(words, 4, object);
}

// "PUT SWORD AND LAMP IN BOX": the first command finds its preposition and
// object further along the line.
void CompleteFromRestOfLine(ParsedCommand& c, const LineContext& line) {
    if (!line.split || !RequiresPreposition(c.verb_word.view()) || !c.preposition_word.empty()) return;
    Word preposition, object;
    FindOnRestOfLine(c, line, preposition, object);
    if (c.abort_rest_of_line) {
        ReportMissingPreposition(c.verb_word, c.noun_word);
        return;
    }
    c.preposition_word = preposition;
    c.object_word = object;
}

void ReplacePronouns(ParsedCommand& c) {
    if (IsPronoun(c.object_word)) {
        c.object_word = parser.last_noun_word;
        c.object_adjective = parser.last_noun_adjective;
    }
    if (IsPronoun(c.noun_word)) {
        c.noun_word = parser.last_noun_word;
        c.noun_adjective = parser.last_noun_adjective;
    } else {
        parser.last_noun_word = c.noun_word;
        parser.last_noun_adjective = c.noun_adjective;
    }
}

void ResolveNounAndObject(ParsedCommand& c) {
    c.preferred_adjective = c.noun_adjective;
    if (!c.noun_word.empty()) {
        const NounMatch match = MatchNoun(c.noun_word.view(), c);
        c.noun_number = match.number;
        if (match.ambiguous) AskWhich(Which::kNoun, match, c);
    }
    c.preferred_adjective = c.object_adjective;
    if (!c.abort_rest_of_line && !c.object_word.empty()) {
        const NounMatch match = MatchNoun(c.object_word.view(), c);
        c.object_number = match.number;
        if (match.ambiguous) AskWhich(Which::kObject, match, c);
    }
}

// A resolved synonym gives way to the thing's or creature's own name.
void UseRecordName(Word& word, ObjectNumber n) {
    if (word.empty()) return;
    if (IsNoun(n)) word = Noun(n).name;
    else if (IsCreature(n)) word = Creature(n).name;
}

}  // namespace

// Word k, when some thing (or else some creature) named by word k + 1 has it
// as its adjective, is taken out of the list and returned.
Word StripAdjective(WordList& words, int k) {
    const Word& next = words.at(k + 1);
    const Word& adjective = words.at(k);
    if (next.empty() || adjective.empty()) return Word();
    const NamedRecords named = RecordsNamedBy(next.view());
    bool fits = std::any_of(named.things.begin(), named.things.end(),
                            [&](ObjectNumber n) { return Noun(n).adjective == adjective; }) ||
                std::any_of(named.creatures.begin(), named.creatures.end(),
                            [&](ObjectNumber n) { return Creature(n).adjective == adjective; });
    if (!fits) return Word();
    Word stripped = adjective;  // before the words move up over it
    words.Delete(k);
    return stripped;
}

bool FindPrepositionAndObject(std::string_view text, Word& preposition, Word& object) {
    preposition.clear();
    object.clear();
    WordList list = SplitWords(text);
    for (int i = 1; i <= list.count; ++i) {
        if (!IsPreposition(list.at(i).view())) continue;
        preposition = list.at(i);
        // The adjective is only passed over; it does not become the object's.
        StripAdjective(list, i + 1);
        if (IsNounOrCreatureWord(list.at(i + 1).view())) object = list.at(i + 1);
        break;
    }
    return !list.too_many && !preposition.empty() && !object.empty();
}

ParsedCommand ParseSentence(std::string_view text, const LineContext& line) {
    ParsedCommand c;
    c.name_word = line.addressee.name_word;
    c.name_number = line.addressee.name_number;
    // An empty command is not analysed and keeps the verb as typed before it;
    // one that stops short of resolving its words keeps the adjective preferred before.
    c.typed_verb = parser.command.typed_verb;
    c.preferred_adjective = parser.command.preferred_adjective;
    GameBlankLine();
    if (text.empty()) {
        Fail(c, "Eh?");
        return c;
    }
    WordList words = SplitCommand(c, text);
    const VerbWord verb = NormaliseVerbWord(words, line.previous_verb, c.typed_verb);
    if (verb.is_verb) AnalyseVerbSentence(c, words, verb.direction);
    else if (line.split) ContinuePreviousCommand(c, line, words);
    else Fail(c, "I don't understand " + words.at(1) + " as a verb.");

    c.verb_word = words.at(1);
    c.noun_word = words.at(2);
    c.preposition_word = words.at(3);
    c.object_word = words.at(4);
    CompleteFromRestOfLine(c, line);
    if (c.abort_rest_of_line) return c;

    ReplacePronouns(c);
    ResolveNounAndObject(c);
    if (c.abort_rest_of_line) return c;
    UseRecordName(c.noun_word, c.noun_number);
    UseRecordName(c.object_word, c.object_number);
    return c;
}
