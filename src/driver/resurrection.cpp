// After a death: the offer to bring the player back in a puff of orange smoke.
#include "console/console.h"
#include "driver/driver.h"
#include "text/text.h"

namespace {

void Revive() {
    world.fresh_start_pending = true;
    world.lives_used = Add16(world.lives_used, 1);
    // A resurrection room that is no room falls back to the start room.
    world.current_room = IsRoom(world.resurrection_room) ? world.resurrection_room : world.start_room;
    GameWriteLine("I'll try...but don't blame me if something goes wr@#%&&");
    GameBlankLine();
    GameWriteLine("                 ---- POOF----");
    GameBlankLine();
    GameWriteLine("You are engulfed in a cloud of thick orange smoke, and");
    GameWriteLine("you emerge coughing and gasping, and find that");
    GameWriteLine("you must start all over ...");
    GameBlankLine();
    console.pager.Restart(9);
    Describe("ROOM_DESCR", world.current_room, parser.command);
}

}  // namespace

void OfferResurrection() {
    world.fresh_start_pending = false;
    GameBlankLine();
    world.player_dead = false;
    driver.more_commands = false;
    if (world.lives_used == 1) {
        GameWriteLine("Oh dear, you seem to have gotten yourself killed.");
        GameBlankLine();
        GameWrite("Would you like me to try to get you resurrected?.... ");
    } else if (world.lives_used > 1 && world.lives_used <= world.max_lives) {
        GameWriteLine("Oh you clumsy oaf, you've gone and done it again!");
        GameWriteLine("I don't know how long I can keep patching you up....");
        GameWrite("Would you like me to try to get you resurrected again?.... ");
    } else if (world.lives_used > world.max_lives) {
        world.player_dead = true;
        GameWriteLine("I'm all out of orange smoke, and you've used all of");
        GameWriteLine("your available lives. Better luck next time!");
        return;
    }
    // A count below 1 (only a hand-made saved game holds one) asks without words.
    Line answer = ReadCommandLine();
    GameBlankLine();
    if (!answer.empty() && (answer[0] == 'Y' || answer[0] == 'y')) {
        Revive();
    } else {
        world.player_dead = true;
        GameWriteLine("OKay. If you're so smart, do it yourself! I'm leaving!");
    }
}
