// The where-test runs, each answer kept for the next scan: it holds while the
// facts table, the player's room and every thing (no mark of one since) are
// as they were, so an every-turn block whose things stay put costs one look.
#include "script/where_runs.h"

#include <array>
#include <cstdio>
#include <cstdlib>

#include "world/change_marks.h"

namespace {

// A thing whose holder is no open noun is where its record says.
int WalkRun(const CommandFacts* facts, int p, int end, LocationMemo& locations) {
    const ObjectNumber here = world.current_room;
    for (; p <= end; ++p) {
        const CommandFacts& f = facts[p];
        ObjectNumber at = world.nouns[static_cast<unsigned>(f.noun_index)].location;
        if (IsLookedThrough(at)) at = locations.OfNoun(f.noun_index);
        if ((at == (f.place_is_here ? here : f.place)) != f.negated) break;
    }
    return p;
}

struct Answer {
    uint64_t facts_build = 0;  // 0: none yet (the first build is 1)
    uint64_t thing_writes = 0;
    ObjectNumber room = 0;
    int16_t end = 0;
    int16_t found = 0;

    bool Holds(int asked_end) const {
        return facts_build == CommandFactsBuild() && thing_writes == change_marks.thing_writes &&
               room == world.current_room && end == asked_end;
    }
};

std::array<Answer, kCommandCapacity + 1> answers;

}  // namespace

int FirstWhereToRun(const CommandFacts* facts, int p, int end, LocationMemo& locations) {
    Answer& answer = answers[static_cast<unsigned>(p)];
    if (answer.Holds(end)) {
        if (ChangeMarksChecked() && WalkRun(facts, p, end, locations) != answer.found) {
            std::fprintf(stderr,
                         "where runs: the things asked by commands %d to %d changed without a mark; the "
                         "write must call MarkRecordChanged\n",
                         p, end);
            std::abort();
        }
        return answer.found;
    }
    const int found = WalkRun(facts, p, end, locations);
    answer = {CommandFactsBuild(), change_marks.thing_writes, world.current_room, static_cast<int16_t>(end),
              static_cast<int16_t>(found)};
    return found;
}
