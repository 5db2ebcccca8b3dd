// One command's token program: conditions joined by "and", Not and Or,
// actions, and the line for a token this interpreter does not know.
#include <string>

#include "console/console.h"
#include "script/scan.h"
#include "script/trace.h"

namespace {

// The program's slots are 1 to kTokenCount; past the last one every slot reads 0.
int16_t Slot(const CommandRecord& command, int k) { return k <= kTokenCount ? command.tokens[k] : 0; }

// The low byte of a slot chooses the token; the high byte takes no part.
int CodeOf(int16_t slot) { return static_cast<uint16_t>(slot) & 0xFF; }
int CodeAt(const CommandRecord& command, int k) { return CodeOf(Slot(command, k)); }

void ReportIllegalToken(int16_t slot, int p) {
    GameWriteLine("ERROR: Illegal Token # " + std::to_string(slot) + " in CMD # " + std::to_string(p));
}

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

Token ReadToken(const CommandRecord& command, int k) {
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

// The state of the Or chain while the program runs.
struct OrChain {
    bool in_or = false;
    bool group = true;
    bool any_group = false;
};

}  // namespace

ProgramEnd RunProgram(const CommandRecord& command, ScriptScan& scan, int& redirections) {
    int k = 1;
    scan.ok = true;
    OrChain chain;
    while (scan.ok && k <= kTokenCount) {
        const Token token = ReadToken(command, k);
        const int code = token.code;
        const int16_t a = token.a, b = token.b;
        if (scan.trace) TraceToken(token.negated, token.slot, token.arguments, a, b);
        if (code <= kLastCondition) {
            scan.ok = RunCondition(code, a, b, scan);
        } else if (code == kReroute) {
            // A redirection always ends this program: what follows belongs to the abandoned block.
            RerouteResult result = Reroute(scan, redirections);
            if (result == RerouteResult::kLeaveCall) return ProgramEnd::kLeaveCall;
            if (result == RerouteResult::kRedirected) return ProgramEnd::kGoOn;
        } else if (code > kOr && code <= kLastToken) {
            RunAction(code, a, b, scan);
            // An action may move, open or close anything: what was remembered is gone.
            if (scan.locations) scan.locations->Forget();
        } else {
            ReportIllegalToken(token.slot, scan.p);
        }
        if (token.negated) scan.ok = !scan.ok;
        k = token.next;
        int next = k <= kTokenCount ? CodeAt(command, k) : 0;
        if (chain.in_or) {
            chain.group = chain.group && scan.ok;
            scan.ok = true;
            if (next > kOr) {  // an action closes the chain
                scan.ok = chain.any_group || chain.group;
                chain.in_or = false;
                chain.any_group = false;
            }
        }
        if (next == kOr) {
            if (scan.trace) TraceOr();
            chain.any_group = chain.any_group || (chain.in_or ? chain.group : scan.ok);
            chain.in_or = true;
            scan.ok = true;
            chain.group = true;
            ++k;
        }
    }
    return ProgramEnd::kGoOn;
}

bool FailsAtFirstCondition(const CommandRecord& command, ScriptScan& scan) {
    if (scan.trace) return false;  // the trace shows the program run token by token
    const Token first = ReadToken(command, 1);
    if (first.code > kLastCondition || !ConditionOnlyLooks(first.code)) return false;
    // Before an Or a failed condition leaves the program running.
    if (CodeAt(command, first.next) == kOr) return false;
    return RunCondition(first.code, first.a, first.b, scan) == first.negated;
}
