// LIGHT and EXTINGUISH of light sources, also TURN ... ON and TURN ... OFF
// with their own words.
#include <string>

#include "console/console.h"
#include "parser/parser.h"
#include "text/text.h"
#include "verbs/verbs.h"

namespace {

// The endings of the answers: after the verb itself, and after TURN.
struct SwitchWords {
    const char* own_verb;
    const char* already;
    const char* done;
    const char* turned_already;
    const char* turned_done;
};

void SwitchLight(Turn& turn, const Word& noun, bool on, const SwitchWords& says) {
    ObjectNumber n = ResolveNoun(noun.view(), turn.command);
    std::string word = LowerCased(noun.view());
    if (!IsNoun(n) || !Noun(n).light_source) {
        GameWriteLine("Sorry, I don't know how to do that with the " + word);
        return;
    }
    bool own = turn.command.verb_word == says.own_verb;
    bool already = Noun(n).is_on == on;
    Noun(n).is_on = on;
    MarkRecordChanged(n);
    const char* ending =
        already ? (own ? says.already : says.turned_already) : (own ? says.done : says.turned_done);
    GameWriteLine("The " + word + " " + IsAre(n) + ending);
}

}  // namespace

void LightThing(Turn& turn, const Word& noun) {
    SwitchLight(turn, noun, true, {"LIGHT", " already lit!", " now lit!", " already on!", " now on!"});
}

void ExtinguishThing(Turn& turn, const Word& noun) {
    SwitchLight(turn, noun, false,
                {"EXTINGUISH", " not even lit!", " now extinguished!", " not even on!", " now off!"});
}
