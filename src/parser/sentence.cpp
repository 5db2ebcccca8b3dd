// Sentence analysis: one command becomes verb, noun, preposition and object,
// with adjectives, pronouns, the words a compound line carries over, and the
// things those words name.
#include <string>

#include "console/console.h"
#include "driver/driver.h"
#include "parser/parser.h"
#include "parser/word_lists.h"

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

void Fail(const std::string& message) {
    GameWriteLine(message);
    parser.abort_rest_of_line = true;
}

bool LineWasSplit() { return driver.compound_line || driver.more_commands; }

void ReportMissingPreposition(const Word& verb, const Word& noun) {
    GameWriteLine("You need a preposition and object whenever you try to \"" + verb + " " + noun + "\"!");
}

bool IsPronoun(const Word& word) { return word == "HER" || word == "HIM" || word == "THEM" || word == "IT"; }

// Word 1 is a verb: verb, verb noun, verb noun preposition object, or verb
// preposition noun.
void AnalyseVerbSentence(WordList& words) {
    if (IsDirectionWord(words.at(1).view()) || words.count == 1) return;
    parser.noun_adjective = StripAdjective(words, 2);
    if (IsNounOrCreatureWord(words.at(2).view())) {
        if (words.count <= 2) return;
        if (!IsPreposition(words.at(3).view())) {
            Fail("I don't understand " + words.at(3) + " as a preposition");
            return;
        }
        parser.object_adjective = StripAdjective(words, 4);
        if (!words.at(4).empty() && !IsNounOrCreatureWord(words.at(4).view()))
            Fail("I don't understand " + words.at(4) + " as the object of a preposition.");
        return;
    }
    if (IsPreposition(words.at(2).view())) {
        // "TURN ON LAMP": the noun comes first and stays as the object too.
        Word adjective = StripAdjective(words, 3);
        if (!IsNounOrCreatureWord(words.at(3).view())) {
            Fail("I don't understand " + words.at(3) + " as the object of a preposition.");
            return;
        }
        Word noun = words.at(3);
        SetWord(words, 4, noun);
        SetWord(words, 3, words.at(2));
        SetWord(words, 2, noun);
        parser.noun_adjective = adjective;
        parser.object_adjective = adjective;
        return;
    }
    if (words.at(1) == "EXAMINE") Fail("You see nothing unusual.");
    else Fail("I don't understand " + words.at(2) + " as a noun.");
}

// A later command of a split line that starts with a noun borrows the verb
// (and the preposition and object) of the command before it.
void ContinuePreviousCommand(WordList& words) {
    parser.noun_adjective = StripAdjective(words, 1);
    if (!IsNounOrCreatureWord(words.at(1).view())) {
        Fail("I don't understand " + words.at(1) + " as either a verb or a noun.");
        return;
    }
    const Word& previous_verb = driver.previous_verb;
    if (!RequiresPreposition(previous_verb.view())) {
        InsertFirst(words, previous_verb);
        return;
    }
    Word preposition, object;
    FindPrepositionAndObject(driver.input_line.view(), preposition, object);
    if (parser.abort_rest_of_line) {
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
void CompleteFromRestOfLine() {
    if (!LineWasSplit() || !RequiresPreposition(parser.verb_word.view()) || !parser.preposition_word.empty()) return;
    Word preposition, object;
    FindPrepositionAndObject(driver.input_line.view(), preposition, object);
    if (parser.abort_rest_of_line) {
        ReportMissingPreposition(parser.verb_word, parser.noun_word);
        return;
    }
    parser.preposition_word = preposition;
    parser.object_word = object;
}

void ReplacePronouns() {
    if (IsPronoun(parser.object_word)) {
        parser.object_word = parser.last_noun_word;
        parser.object_adjective = parser.last_noun_adjective;
    }
    if (IsPronoun(parser.noun_word)) {
        parser.noun_word = parser.last_noun_word;
        parser.noun_adjective = parser.last_noun_adjective;
    } else {
        parser.last_noun_word = parser.noun_word;
        parser.last_noun_adjective = parser.noun_adjective;
    }
}

void ResolveNounAndObject() {
    parser.current_adjective = parser.noun_adjective;
    if (!parser.noun_word.empty()) {
        parser.noun_number = ResolveNoun(parser.noun_word.view());
        if (parser.ambiguous_match) AskWhich(Which::kNoun);
    }
    parser.current_adjective = parser.object_adjective;
    if (!parser.abort_rest_of_line && !parser.object_word.empty()) {
        parser.object_number = ResolveNoun(parser.object_word.view());
        if (parser.ambiguous_match) AskWhich(Which::kObject);
    }
}

// A resolved synonym gives way to the thing's or creature's own name.
void UseRecordName(Word& word, ObjectNumber n) {
    if (word.empty()) return;
    if (IsNoun(n)) word = Noun(n).name;
    else if (IsCreature(n)) word = Creature(n).name;
}

void ResetParsedCommand() {
    parser.verb_word.clear();
    parser.noun_word.clear();
    parser.preposition_word.clear();
    parser.object_word.clear();
    parser.noun_adjective.clear();
    parser.object_adjective.clear();
    parser.noun_number = 0;
    parser.object_number = 0;
    parser.abort_rest_of_line = false;
    parser.ambiguous_match = false;
}

}  // namespace

// Word k, when some thing (or else some creature) named by word k + 1 has it
// as its adjective, is taken out of the list and returned.
Word StripAdjective(WordList& words, int k) {
    const Word next = words.at(k + 1);
    const Word adjective = words.at(k);
    if (next.empty() || adjective.empty()) return Word();
    for (int n = kFirstNoun; n <= LastNounNumber(); ++n) {
        if (NamesRecord(next.view(), static_cast<ObjectNumber>(n)) && Noun(n).adjective == adjective) {
            words.Delete(k);
            return adjective;
        }
    }
    for (int n = kFirstCreature; n <= LastCreatureNumber(); ++n) {
        if (NamesRecord(next.view(), static_cast<ObjectNumber>(n)) && Creature(n).adjective == adjective) {
            words.Delete(k);
            return adjective;
        }
    }
    return Word();
}

void FindPrepositionAndObject(std::string_view text, Word& preposition, Word& object) {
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
    if (preposition.empty() || object.empty()) parser.abort_rest_of_line = true;
}

void ParseSentence(std::string_view command) {
    ResetParsedCommand();
    GameBlankLine();
    if (command.empty()) {
        Fail("Eh?");
        return;
    }
    WordList words = SplitWords(command);
    if (NormaliseVerb(words)) AnalyseVerbSentence(words);
    else if (LineWasSplit()) ContinuePreviousCommand(words);
    else Fail("I don't understand " + words.at(1) + " as a verb.");

    parser.verb_word = words.at(1);
    parser.noun_word = words.at(2);
    parser.preposition_word = words.at(3);
    parser.object_word = words.at(4);
    CompleteFromRestOfLine();
    if (parser.abort_rest_of_line) return;

    ReplacePronouns();
    ResolveNounAndObject();
    if (parser.abort_rest_of_line) return;
    UseRecordName(parser.noun_word, parser.noun_number);
    UseRecordName(parser.object_word, parser.object_number);
}
