// SCORE: the summary of the game so far, also the end of every game.
#include <string>

#include "console/console.h"
#include "verbs/verbs.h"

void ScoreSummary() {
    // The two flags are tested separately, so if both are set both banners appear, death first;
    // with neither, only the totals are printed.
    if (world.player_dead) {
        GameBlankLine();
        GameWriteLine("*** You are dead. ***");
        GameBlankLine();
    }
    if (world.player_won) {
        GameBlankLine();
        GameWriteLine("*** Congratulations. You have won the game. ***");
        GameBlankLine();
    }
    GameWriteLine("You have seen " + std::to_string(RoomsSeen()) + " locations (out of " +
                  std::to_string(RoomsNamed()) + "), in " + std::to_string(world.turn_count) + " turns.");
    GameWriteLine("Your score is " + std::to_string(ComputeScore()) + " out of a possible " +
                  std::to_string(PossibleScore()) + " points.");
    // SaveGame raises save_count only after a file has been written, so abandoned or failed saves
    // do not show in this total.
    GameWriteLine("(This game was saved " + std::to_string(world.save_count) + " times and restored " +
                  std::to_string(world.restore_count) + " times.)");
}
