// The room's own door: scenery that OPEN, CLOSE, LOCK and UNLOCK only talk about,
// never change.
#include "verbs/room_door.h"

#include "console/console.h"
#include "parser/parser.h"
#include "text/text.h"
#include "world/world.h"

bool MeansRoomDoor(Turn& turn, const Word& noun) {
    std::string word = UpperCased(noun.view());
    if (word != "DOOR" && word != "DOORS") return false;
    // Reads the parsed noun number, so the command must be parsed before this is asked. Only a
    // location equal to the current room counts: with a carried door, the word still means the
    // room's.
    return ObjectLocation(turn.command.noun_number) != world.current_room;
}

void AnswerRoomDoor(DoorVerb verb) {
    struct Answer {
        const char* locked;
        const char* unlocked;
    };
    // Rows follow the order of DoorVerb, whose value is the index: kUnlock is 2 and picks the
    // third row, so a new or moved verb needs its row to match.
    static const Answer kAnswers[] = {
        {"You try your best, but the door won't open!", "Open what door? There isn't any closed door here!"},
        {"The door is already closed!", "None of the doors here seem to be closable!"},
        {"Nice try, but you can't seem to unlock the door.", "All the doors here are already open!"},
        {"The door is already locked!", "You can't lock these doors!"},
    };
    const Answer& answer = kAnswers[static_cast<int>(verb)];
    GameWriteLine(Room(world.current_room).locked_door ? answer.locked : answer.unlocked);
}
