// EXAMINE: the description of the thing or creature the command names, and a
// word about the room's own doors.
#include <string>

#include "console/console.h"
#include "parser/parser.h"
#include "text/text.h"
#include "verbs/verbs.h"

// Examines the parsed noun; the word is only for the messages.
void ExamineThing(Turn& turn, const Word& noun) {
    std::string word = LowerCased(noun.view());
    ObjectNumber n = turn.command.noun_number;
    if (turn.command.noun_word == "ALL") {
        GameWriteLine("Not everything at once! Pick one thing at a time!");
    } else if (turn.command.noun_word == "DOOR" && ObjectLocation(n) != world.current_room) {
        GameWriteLine(Room(world.current_room).locked_door
                          ? "It looks like a solid, locked door."
                          : "The doors here all look pretty much like doors.");
    } else if (!IsCreature(n)) {
        if (!IsPresent(n)) GameWriteLine("I see no " + word + " here.");
        else Describe("NOUN_DESCR", n, turn.command);
    } else {
        ObjectNumber c = ResolveCreature(noun.view(), turn.command);
        if (IsCreature(c) && Creature(c).location == world.current_room)
            Describe("CREATURE_DESCR", c, turn.command);
        else GameWriteLine("The " + word + " isn't here.");
    }
}
