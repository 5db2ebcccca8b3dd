// The small everyday verbs: inventory, quit, wait, yell and help.
#include "verbs/verbs.h"

#include "console/console.h"
#include "parser/parser.h"
#include "text/text.h"

namespace {

// One inventory line per noun held at `place`, with an open container's contents after it.
void ListHeldAt(ObjectNumber place) {
    for (int n = kFirstNoun; n <= world.max_noun; ++n) {
        const NounRecord& thing = Noun(n);
        if (thing.location != place) continue;
        Word named =
            thing.adjective == "NO_ADJ" ? Word(thing.name) : Word(thing.adjective + " " + thing.name);
        GameWriteLine("  " + LowerCased(named));
        if (thing.is_open) ListContents(static_cast<ObjectNumber>(n), 2);
    }
}

}  // namespace

void ShowInventory() {
    if (world.carried_count > 0) {
        GameWriteLine("You are carrying the following:");
        ListHeldAt(kCarried);
    } else {
        GameWriteLine("You aren't carrying anything.");
    }
    if (world.worn_count > 0) {
        GameWriteLine("You are wearing the following:");
        ListHeldAt(kWorn);
    }
}

// Only YES or Y quits; any other answer turns the verb into one the turn loop
// does not stop on, so the game goes on.
void ConfirmQuit(Turn& turn) {
    GameWrite("Are you sure you want to quit now? (y/n) ");
    Line answer = ReadCommandLine();
    if (answer == "YES" || answer == "Y") GameWriteLine("OK - quitting game.");
    else turn.command.verb_word = "qwerty";
}

void WaitTurn() { GameWriteLine("Time passes..."); }

void Yell() {
    GameBlankLine();
    GameWriteLine("YYYYAAAAAAAUUUUUUGGGGGGGHHHHHHH YAI YAI YOW! AAAAUUUUGGGHHHH!!");
    GameBlankLine();
    GameWriteLine("Your voice echoes loudly through the area, and the volume of ");
    GameWriteLine("your shriek causes the very ground to vibrate. You feel much ");
    GameWriteLine("better having let out some steam, but nothing else has changed.");
    GameBlankLine();
}

void GiveHelp(Turn& turn) {
    if (RoomTextsOf(world.current_room).help.first_line > 0)
        Describe("HELP", world.current_room, turn.command);
    else GameWriteLine("Sorry, you're on your own here.");
}
