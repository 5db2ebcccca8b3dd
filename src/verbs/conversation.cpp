// TELL and ASK: talking with creatures, which is pleasant and never teaches anything.
#include <string>

#include "console/console.h"
#include "parser/parser.h"
#include "text/text.h"
#include "verbs/verbs.h"

namespace {

// The refusals TELL and ASK share; true when one of them answered.
// `silly` writes the two lines for something that cannot talk.
bool RefusedConversation(Turn& turn, const std::string& word, const std::string& subject,
                         void (*silly)(const std::string&)) {
    // Both callers pass lower-cased words, so the comparison is with "all" and not "ALL".
    if (word == "all" || subject == "all") {
        GameWriteLine("You can only talk with one person at a time about one subject at a time!");
        return true;
    }
    // The decision rests on the noun number already stored in the command; `word` serves only for
    // the text. This test must precede the next one, which reads the creature's record.
    if (!IsCreature(turn.command.noun_number)) {
        silly(word);
        return true;
    }
    // A creature with gender 0 never converses. The reply counts as an answer, so the caller stops
    // here.
    if (Creature(turn.command.noun_number).gender == 0) {
        GameWriteLine("The " + word + " just listens to you, but remains strangely silent.");
        return true;
    }
    return false;
}

}  // namespace

void TalkTo(Turn& turn, const Word& noun, const Word& object) {
    const std::string word = LowerCased(noun), subject = LowerCased(object);
    // The lambda captures nothing, which lets it be passed as the plain function pointer that
    // RefusedConversation takes. A capture would no longer compile.
    auto silly = [](const std::string& w) {
        GameWriteLine("Talking with the " + w + " is kind of silly, since the ");
        GameWriteLine(w + " can't talk back!");
    };
    if (RefusedConversation(turn, word, subject, silly)) return;
    // TELL works without a subject, unlike ASK: the talk is then simply about nothing in
    // particular.
    if (subject.empty()) {
        GameWriteLine("You spend a few minutes in pleasant conversation with the " + word + ".");
    } else {
        GameWriteLine("You spend a few minutes in pleasant conversation with the " + word);
        GameWriteLine("chatting about the " + subject + ".");
    }
    // Both forms of the talk end with this line, and nothing in the world has changed.
    GameWriteLine("However, you don't learn anything that you didn't already know.");
}

void AskAbout(Turn& turn, const Word& noun, const Word& object) {
    const std::string word = LowerCased(noun), subject = LowerCased(object);
    auto silly = [](const std::string& w) {
        GameWriteLine("Asking the " + w + " questions is kind of silly, since the ");
        GameWriteLine(w + " can't answer back!");
    };
    if (RefusedConversation(turn, word, subject, silly)) return;
    // This comes after the shared refusals, so asking a thing that cannot talk gets the silly
    // reply even when no subject was given.
    if (subject.empty()) {
        GameWriteLine("You must ask the " + word + " ABOUT something!");
        return;
    }
    GameWriteLine("The " + word + " tells you all about the " + subject + ", but the " + word);
    GameWriteLine("isn't exactly a fountain of knowledge and you don't learn");
    GameWriteLine("anything that you didn't already know.");
}
