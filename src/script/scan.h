// Inside one RunScripts call: the blocks of the command index, the token
// program of one command and the redirection of a command to another block.
#pragma once

#include <cstdint>

#include "script/tokens.h"

// Entries of the command index for one verb number; an end below 0 means none.
struct Block {
    int16_t start = 0;
    int16_t end = -1;
};
// Verb numbers outside the index have no commands.
Block BlockOf(int verb_number);
// The scan position just before a block's first command, kept within the table.
int PositionBefore(int16_t start);
// The last command the scan may consider.
int LastCommand();

// How a command's program left the scan.
enum class ProgramEnd {
    kGoOn,        // the scan goes on (with p and end as the program left them)
    kLeaveCall,   // RunScripts returns at once
};

// Runs the token program of command p; `redirections` counts the call's Reroutes.
ProgramEnd RunProgram(const CommandRecord& command, ScriptScan& scan, int& redirections);
// True when the program of `command` would end at its first token: a condition
// that only looks at the game, found false, with no Or after it. The program
// then does nothing, and need not be run. Always false while tracing.
bool FailsAtFirstCondition(const CommandRecord& command, ScriptScan& scan);
enum class RerouteResult {
    kIgnored,     // no redirection target follows: the program goes on
    kRedirected,  // the scan goes on in the new block
    kLeaveCall,   // the new block is empty (or the redirections are spent)
};
// Hands the command on to the block named by the record after p.
RerouteResult Reroute(ScriptScan& scan, int& redirections);
