// DROP and REMOVE of one thing: carried or worn, it lands in the room.
#include <string>

#include "console/console.h"
#include "parser/parser.h"
#include "text/text.h"
#include "verbs/verbs.h"

void LetGo(Turn& turn, const Word& noun) {
    ObjectNumber n = ResolveNoun(noun.view(), turn.command);
    std::string word = LowerCased(noun.view());
    std::string adj(AdjectiveOf(n).view());
    // Only what is held or worn directly: a thing in a carried bag must come out first.
    if (!IsNoun(n) || (Noun(n).location != kCarried && Noun(n).location != kWorn)) {
        GameWriteLine("You don't seem to have the " + adj + " " + word + ".");
        return;
    }
    MoveThing(n, world.current_room);
    GameWriteLine("You " + turn.command.typed_verb + " the " + adj + " " + word + ".");
}
