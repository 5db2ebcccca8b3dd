// The command facts table: built from the records at the first scan after
// the commands changed, and checked against them in the tests.
#include "script/command_facts.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "script/scan.h"

namespace {

constexpr int16_t kFirstTargetNumber = 2000;

struct FactsTable {
    uint64_t built_for = 0;  // the commands version it was built from; 0 before the first build
    int count = -1;
    int16_t max_noun = 0, max_creature = 0;
    std::array<CommandFacts, kCommandCapacity + 1> facts{};
};

FactsTable table;
uint64_t builds = 0;
bool check_against_records = false;

// The place a location test asks about, when the code is one.
bool LocationTest(int code, ObjectNumber& place, bool& here) {
    switch (code) {
        case kThingHeld:
            place = kCarried;
            return true;
        case kThingWorn:
            place = kWorn;
            return true;
        case kThingGone:
            place = kNowhere;
            return true;
        case kThingHere:
            here = true;
            return true;
        default:
            return false;
    }
}

CommandFacts FactsFrom(const CommandRecord& command) {
    CommandFacts facts;
    facts.target = command.verb_number >= kFirstTargetNumber;
    facts.verb_any = command.verb == "ANY";
    facts.noun_any = command.noun == "ANY";
    facts.object_any = command.object == "ANY";
    facts.matches_all = !facts.target && facts.verb_any && facts.noun_any && facts.object_any;
    const Token first = ReadToken(command, 1);
    // Before an Or a failed condition leaves the program running.
    facts.first_decides =
        first.code <= kLastCondition && ConditionOnlyLooks(first.code) && CodeAt(command, first.next) != kOr;
    if (!facts.first_decides) return facts;
    facts.negated = first.negated;
    facts.code = static_cast<uint8_t>(first.code);
    facts.a = first.a;
    facts.b = first.b;
    if (IsNoun(first.a) && LocationTest(first.code, facts.place, facts.place_is_here))
        facts.noun_index = static_cast<int16_t>(first.a - kFirstNoun);
    return facts;
}

// From the last command back, each run of commands that ask where a noun is first.
template <typename Facts>
void MarkWhereRuns(Facts& facts, int count) {
    int16_t run_end = -1;
    for (int p = count; p >= 0; --p) {
        run_end =
            facts[p].AsksWhereFirst() ? (run_end >= 0 ? run_end : static_cast<int16_t>(p)) : int16_t{-1};
        facts[p].where_run_end = run_end;
    }
}

void Build() {
    table.count = LastCommand();
    for (int p = 0; p <= table.count; ++p) table.facts[p] = FactsFrom(world.commands[p]);
    MarkWhereRuns(table.facts, table.count);
    ++builds;
    table.built_for = CommandsVersion();
    table.max_noun = world.max_noun;
    table.max_creature = world.max_creature;
}

bool Stale() {
    return table.built_for != CommandsVersion() || table.count != LastCommand() ||
           table.max_noun != world.max_noun || table.max_creature != world.max_creature;
}

void CheckAgainstRecords() {
    auto fresh = std::make_unique<std::array<CommandFacts, kCommandCapacity + 1>>();
    for (int p = 0; p <= table.count; ++p) (*fresh)[p] = FactsFrom(world.commands[p]);
    MarkWhereRuns(*fresh, table.count);
    for (int p = 0; p <= table.count; ++p) {
        if (table.facts[p] == (*fresh)[p]) continue;
        std::fprintf(stderr,
                     "command facts: command %d differs from its record; a command was written "
                     "without CommandsChanged\n",
                     p);
        std::abort();
    }
}

}  // namespace

const CommandFacts* CurrentCommandFacts() {
    if (Stale()) Build();
    if (check_against_records) CheckAgainstRecords();
    return table.facts.data();
}

uint64_t CommandFactsBuild() { return builds; }

void CheckCommandFactsAgainstRecords(bool on) { check_against_records = on; }
