// The script trace lines, written among the game's own text.
#include "script/trace.h"

#include <string>

#include "console/console.h"

namespace {

std::string Quoted(const Word& word) { return "\"" + word + "\""; }

std::string Number(int value) { return std::to_string(value); }

}  // namespace

// `block` is a verb number or, for a creature's block, 106 or 107, that name number, so the same
// value is printed under both labels.
void TraceCallHead(const Word& verb, const Word& noun, const Word& object, int block, int16_t start,
                   int16_t end, const ParsedCommand& command) {
    GameWriteLine("For  Verb" + Quoted(verb) + "  Noun " + Quoted(noun) + "  Object " + Quoted(object));
    GameWriteLine("For  Verb# or Name#=" + Number(block) + "  Noun#=" + Number(command.noun_number) +
                  "  Object#=" + Number(command.object_number));
    // An end below 0 here means that the index holds no commands for this number.
    GameWriteLine("Verb#= " + Number(block) + "  StartIndex= " + Number(start) + " EndIndex= " + Number(end));
}

void TraceConsidering(int p, const CommandRecord& command) {
    GameBlankLine();
    GameWriteLine("Considering CMD #" + Number(p) + " " + command.verb + " " + command.noun + " " +
                  command.object);
}

// `slot` is printed whole although its low byte alone chooses the token: slot 261 (0x0105) shows
// as #261 but runs as code 5. After a Not it is the slot that follows the Not.
void TraceToken(bool negated, int16_t slot, int arguments, int16_t a, int16_t b) {
    std::string line = negated ? "NOT " : "";
    line += "Token #" + Number(slot) + " " + Number(arguments) + " parameters ";
    // ReadToken leaves an argument the token does not take at 0, so the count decides what is
    // shown.
    if (arguments >= 1) line += Number(a) + " ";
    if (arguments >= 2) line += Number(b) + " ";
    GameWriteLine(line + " ");
}

// RunProgram steps over a joining Or without passing it to TraceToken, so this line alone marks
// it.
void TraceOr() { GameWriteLine("OR"); }

void TraceRedirect(const Word& verb, const Word& noun, const Word& object, int block, int16_t start,
                   int16_t end) {
    GameWriteLine("Re-Directing to " + verb + " " + noun + " " + object);
    GameWriteLine("Verb# = " + Number(block) + "  Start = " + Number(start) + "  End = " + Number(end));
}
