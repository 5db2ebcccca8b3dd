// The ending actions: the end of a command's program, of the scan, of the
// turn, of the player, and the rooms that win or end the game.
#include "script/actions.h"

void SkipToNextCommand(ScriptScan& scan) { scan.ok = false; }

void StopCommandScan(ScriptScan& scan) {
    scan.ok = false;
    scan.end = scan.p;
}

// Nothing else answers the command: no later pass and no built-in verb.
void FinishTurn(ScriptScan& scan) {
    StopCommandScan(scan);
    scan.turn->outcome.command_pending = false;
}

void SlayPlayer(ScriptScan& scan) {
    world.player_dead = true;
    FinishTurn(scan);
}

// The room keeps its mark: the turn loop looks at it at the end of every turn.
void DeclareWin() {
    Room(world.current_room).wins_game = true;
    MarkRecordChanged(world.current_room);
}

void DeclareEnd() {
    Room(world.current_room).ends_game = true;
    MarkRecordChanged(world.current_room);
}
