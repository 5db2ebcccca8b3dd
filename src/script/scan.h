// Inside one RunScripts call: the blocks of the command index, the token
// program of one command and the redirection of a command to another block.
#pragma once

#include <cstdint>

#include "script/command_facts.h"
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
    kGoOn,       // the scan goes on (with p and end as the program left them)
    kLeaveCall,  // RunScripts returns at once
};

// Runs the token program of command p; `redirections` counts the call's Reroutes.
ProgramEnd RunProgram(const CommandRecord& command, ScriptScan& scan, int& redirections);
// The program's slots are 1 to kTokenCount; past the last one every slot reads 0.
inline int16_t Slot(const CommandRecord& command, int k) { return k <= kTokenCount ? command.tokens[k] : 0; }

// The low byte of a slot chooses the token; the high byte takes no part.
inline int CodeOf(int16_t slot) { return static_cast<uint16_t>(slot) & 0xFF; }
inline int CodeAt(const CommandRecord& command, int k) { return CodeOf(Slot(command, k)); }

// One token as the program reads it from slot k: a Not before it, its code
// and the arguments that follow it.
struct Token {
    bool negated = false;
    int16_t slot = 0;
    int code = 0;
    int arguments = 0;
    int16_t a = 0, b = 0;
    int next = 0;  // the slot after the token and its arguments
};

inline Token ReadToken(const CommandRecord& command, int k) {
    Token token;
    token.slot = Slot(command, k);
    token.negated = CodeOf(token.slot) == kNot;
    if (token.negated) token.slot = Slot(command, ++k);
    token.code = CodeOf(token.slot);
    token.arguments = TokenArguments(token.code);
    token.a = token.arguments >= 1 ? Slot(command, k + 1) : 0;
    token.b = token.arguments >= 2 ? Slot(command, k + 2) : 0;
    token.next = k + token.arguments + 1;
    return token;
}

// The first condition of a command whose facts say it decides: the tests
// scripts ask most are answered here, the others by RunCondition.
inline bool FirstConditionHolds(const CommandFacts& facts, ScriptScan& scan) {
    if (facts.noun_index >= 0 && scan.locations) {
        const ObjectNumber place = facts.place_is_here ? world.current_room : facts.place;
        return scan.locations->OfNoun(facts.noun_index) == place;
    }
    switch (facts.code) {
        case kThingHeld:
            return ThingLocatedAt(facts.a, kCarried, scan);
        case kThingWorn:
            return ThingLocatedAt(facts.a, kWorn, scan);
        case kThingGone:
            return ThingLocatedAt(facts.a, kNowhere, scan);
        case kThingHere:
            return ThingLocatedAt(facts.a, world.current_room, scan);
        case kPlayerInRoom:
            return world.current_room == facts.a;
        case kFlagSet:
            return facts.a >= 0 && facts.a < 256 && world.flags[facts.a];
        default:
            return RunCondition(facts.code, facts.a, facts.b, scan);
    }
}

// True when the program of a command would end at its first token: a condition
// that only looks at the game, found false, with no Or after it. The program
// then does nothing, and need not be run. Always false while tracing.
inline bool FailsAtFirstCondition(const CommandFacts& facts, ScriptScan& scan) {
    if (scan.trace || !facts.first_decides) return false;  // the trace shows the program run token by token
    return FirstConditionHolds(facts, scan) == facts.negated;
}
enum class RerouteResult {
    kIgnored,     // no redirection target follows: the program goes on
    kRedirected,  // the scan goes on in the new block
    kLeaveCall,   // the new block is empty (or the redirections are spent)
};
// Hands the command on to the block named by the record after p.
RerouteResult Reroute(ScriptScan& scan, int& redirections);
