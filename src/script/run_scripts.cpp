// RunScripts: picks the block of commands for the verb or the addressed
// creature and tries each command of it whose words match.
#include <algorithm>

#include "script/scan.h"
#include "script/script.h"
#include "script/tokens.h"
#include "script/trace.h"
#include "script/where_runs.h"

Block BlockOf(int verb_number) {
    if (verb_number < 0 || verb_number >= kCommandIndexSize) return {};
    return {world.command_start[verb_number], world.command_end[verb_number]};
}

int LastCommand() { return std::clamp<int>(world.command_count, 0, kCommandCapacity); }

int PositionBefore(int16_t start) { return std::clamp(start - 1, 0, LastCommand()); }

namespace {

// Redirection targets are never matched; other commands match word by word,
// a word of ANY matching whatever was given.
inline bool Matches(const CommandFacts& facts, const CommandRecord& command, const ScriptScan& scan) {
    if (facts.matches_all) return true;
    if (facts.target) return false;
    return (facts.object_any || command.object == *scan.object) &&
           (facts.noun_any || command.noun == *scan.noun) && (facts.verb_any || command.verb == *scan.verb);
}

// Moves the scan to the next command that would do something for its words:
// one that matches and whose first condition does not end its program at once.
// False when the scan ends first. No program runs meanwhile, so the block's end stays.
bool FindNextToRun(ScriptScan& scan, const CommandFacts* facts, int last) {
    const int stop = std::min<int>(kCommandCapacity, scan.end);
    for (int p = scan.p + 1; p <= last; ++p) {
        const CommandFacts& command_facts = facts[p];
        if (command_facts.where_run_end >= p && !scan.trace) {
            // As the one by one scan below would: up to the block's end, at least p.
            const int end = std::min({int{command_facts.where_run_end}, last, std::max(p, stop)});
            p = FirstWhereToRun(facts, p, end, *scan.locations);
            if (p <= end) {
                scan.p = p;
                return true;
            }
            p = end;
            if (p >= stop) return false;
            continue;
        }
        // A program that would stop at its first condition is skipped: it would do nothing.
        if (Matches(command_facts, world.commands[p], scan) && !FailsAtFirstCondition(command_facts, scan)) {
            scan.p = p;
            return true;
        }
        if (p >= stop) return false;
    }
    return false;
}

}  // namespace

void RunScripts(Turn& turn, Word& verb, Word& noun, Word& object, ObjectNumber block_name) {
    const int block_number = block_name != 0 ? block_name : VerbNumber(verb.view());
    ScriptScan scan;
    scan.turn = &turn;
    LocationMemo locations;
    scan.locations = &locations;
    scan.verb = &verb;
    scan.noun = &noun;
    scan.object = &object;
    scan.trace = world.flags[0];
    Block block = BlockOf(block_number);
    if (scan.trace) TraceCallHead(verb, noun, object, block_number, block.start, block.end, turn.command);
    if (block.end < 0) return;
    scan.end = block.end;
    scan.p = PositionBefore(block.start);
    int redirections = 0;
    // The table is loaded before play, so its end and its facts stay as they are during the scan.
    const int last = LastCommand();
    const CommandFacts* facts = CurrentCommandFacts();
    while (FindNextToRun(scan, facts, last)) {
        const CommandRecord& command = world.commands[scan.p];
        if (scan.trace) TraceConsidering(scan.p, command);
        if (RunProgram(command, scan, redirections) == ProgramEnd::kLeaveCall) return;
        if (scan.p >= kCommandCapacity || scan.p >= scan.end) return;
    }
}

void RunScriptPasses(Turn& turn) {
    ParsedCommand& p = turn.command;
    const ObjectNumber addressee = p.name_number;
    // Every-turn pass: the commands filed under ANY, with nobody addressed.
    p.name_number = 0;
    Word any_verb = "ANY", any_noun = "ANY", any_object = "ANY";
    RunScripts(turn, any_verb, any_noun, any_object, 0);
    p.name_number = addressee;
    // Anybody pass: a command addressed to a creature or to everybody.
    if (addressee != 0 && addressee != 106) RunScripts(turn, p.verb_word, p.noun_word, p.object_word, 106);
    // Main pass: under the addressed creature's number, else under the verb.
    if (turn.outcome.command_pending) RunScripts(turn, p.verb_word, p.noun_word, p.object_word, addressee);
}
