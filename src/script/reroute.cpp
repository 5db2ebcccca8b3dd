// Reroute: a command handed on to another verb's block with other words,
// the placeholders VERB, NOUN, OBJECT and NAME filled from the command.
#include "script/scan.h"
#include "script/trace.h"
#include "text/text.h"

namespace {

constexpr int16_t kFirstTargetNumber = 2000;
// A game whose redirections lead round in a circle would otherwise never end.
constexpr int kMaxRedirections = 100;

// The words of the command before the redirection.
struct OldCommand {
    Word verb, noun, object, name;
    ObjectNumber noun_number = 0, object_number = 0;
};

Word Substituted(Word word, const OldCommand& old) {
    if (word == "VERB") word = old.verb;
    if (word == "NOUN") word = old.noun;
    if (word == "OBJECT") word = old.object;
    if (word == "NAME") word = old.name;
    return word;
}

OldCommand CommandBefore(const ScriptScan& scan) {
    OldCommand old;
    old.verb = *scan.verb;
    old.noun = *scan.noun;
    old.object = *scan.object;
    const ParsedCommand& command = scan.turn->command;
    Line name = command.name_word;
    UpperTrim(name);
    old.name = name;
    old.noun_number = command.noun_number;
    old.object_number = command.object_number;
    return old;
}

// The numbers follow a word that moves from one slot to another; a literal keeps them.
void CarryNumbers(const CommandRecord& target, const OldCommand& old, ParsedCommand& command) {
    if (target.noun == "OBJECT") command.noun_number = old.object_number;
    else if (target.noun == "NAME") command.noun_number = command.name_number;
    if (target.object == "NOUN") command.object_number = old.noun_number;
    else if (target.object == "NAME") command.object_number = command.name_number;
}

}  // namespace

RerouteResult Reroute(ScriptScan& scan, int& redirections) {
    const CommandRecord& target = Command(scan.p + 1);
    int new_block = target.verb_number - kFirstTargetNumber;
    // Without a target record naming a verb number of the index there is nowhere to go.
    if (target.verb_number < kFirstTargetNumber || new_block >= kCommandIndexSize)
        return RerouteResult::kIgnored;
    if (++redirections > kMaxRedirections) return RerouteResult::kLeaveCall;
    OldCommand old = CommandBefore(scan);
    *scan.verb = Substituted(target.verb, old);
    *scan.noun = Substituted(target.noun, old);
    *scan.object = Substituted(target.object, old);
    CarryNumbers(target, old, scan.turn->command);
    Block block = BlockOf(new_block);
    if (block.end < 0) return RerouteResult::kLeaveCall;
    scan.end = block.end;
    scan.p = PositionBefore(block.start);
    scan.ok = false;
    if (scan.trace) TraceRedirect(*scan.verb, *scan.noun, *scan.object, new_block, block.start, block.end);
    return RerouteResult::kRedirected;
}
