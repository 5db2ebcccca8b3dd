// One command's token program: conditions joined by "and", Not and Or,
// actions, and the line for a token this interpreter does not know.
#include <string>

#include "console/console.h"
#include "script/scan.h"
#include "script/trace.h"

namespace {

void ReportIllegalToken(int16_t slot, int p) {
    GameWriteLine("ERROR: Illegal Token # " + std::to_string(slot) + " in CMD # " + std::to_string(p));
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
