// READ: a thing's own text, or a look at it when there is nothing to read.
#include <string>

#include "console/console.h"
#include "parser/parser.h"
#include "text/text.h"
#include "verbs/verbs.h"

void ReadThing(Turn& turn, const Word& noun) {
    if (noun == "ALL") {
        GameWriteLine("Not everything at once - one at a time!");
        return;
    }
    ObjectNumber n = ResolveNoun(noun.view(), turn.command);
    std::string word = LowerCased(noun.view());
    if (!IsPresent(n)) {
        GameWriteLine("The " + word + " " + IsAre(n) + " not here -- which makes " + ItThem(n) +
                      " difficult to read!");
    } else if (!IsNoun(n) || !Noun(n).readable) {
        GameWriteLine("It is somewhat difficult to read the " + word + "...let me try to describe " +
                      ItThem(n) + ".");
        // A creature, or a noun not marked readable, is examined instead; ExamineThing gets the
        // player's word, not the number found here.
        ExamineThing(turn, noun);
    } else {
        // The thing's own number also picks its TEXT entry, so only a present, readable noun
        // reaches this call.
        Describe("TEXT", n, turn.command);
    }
}
