// GET ALL, WEAR ALL, DROP ALL and REMOVE ALL: one ordinary handler call per thing.
#include <algorithm>

#include "console/console.h"
#include "parser/parser.h"
#include "verbs/verbs.h"

namespace {

using Handler = void (*)(Turn&, const Word&);

// Hands every selected noun, in number order, to the single-thing handler.
// The parsed noun is set to each thing first so that the handler's own
// resolution finds exactly this one, even among things of the same name.
// Numbers beyond the records would give blank records, which nothing selects.
template <typename Selector>
void ForEachSelected(Turn& turn, Selector selects, Handler handle, std::string_view none_message) {
    bool any = false;
    const int last = LastNoun();
    for (int n = kFirstNoun; n <= last; ++n) {
        const NounRecord& noun = world.nouns[n - kFirstNoun];
        if (!selects(noun)) continue;
        any = true;
        turn.command.noun_number = static_cast<ObjectNumber>(n);
        turn.command.preferred_adjective = noun.adjective;
        turn.command.noun_word = noun.name;
        Word name = noun.name;
        handle(turn, name);
    }
    if (!any) GameWriteLine(none_message);
}

}  // namespace

void TakeAll(Turn& turn) {
    ForEachSelected(
        turn, [](const NounRecord& noun) { return noun.location == world.current_room && noun.movable; },
        TakeThing, "There is nothing here that can be taken!");
}

void WearAll(Turn& turn) {
    ForEachSelected(
        turn, [](const NounRecord& noun) { return noun.location == world.current_room && noun.wearable; },
        WearThing, "There is nothing here that can be worn!");
}

void DropAll(Turn& turn) {
    ForEachSelected(
        turn, [](const NounRecord& noun) { return noun.location == kCarried; }, LetGo,
        "You weren't carrying anything!");
}

void RemoveAll(Turn& turn) {
    ForEachSelected(
        turn, [](const NounRecord& noun) { return noun.location == kWorn; }, LetGo,
        "You weren't wearing anything!");
}
