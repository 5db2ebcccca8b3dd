// The ALL of OPEN, CLOSE, LOCK, UNLOCK, EAT and DRINK: every thing within reach
// that has the right flag, one ordinary handler call each.
#include "verbs/every_present.h"

bool ForEachPresent(Turn& turn, bool NounRecord::*flag,
                    const std::function<void(Turn&, const Word&)>& handle) {
    bool any = false;
    for (int n = kFirstNoun; n <= world.max_noun; ++n) {
        // Reach is looked at as the walk goes: opening a box brings its contents within reach.
        if (!(Noun(n).*flag) || !IsPresent(static_cast<ObjectNumber>(n))) continue;
        any = true;
        // The parsed noun becomes this thing, so the handler's own resolution
        // finds exactly this one even among things of the same name.
        turn.command.noun_number = static_cast<ObjectNumber>(n);
        turn.command.noun_word = Noun(n).name;
        Word name = Noun(n).name;
        handle(turn, name);
    }
    return any;
}
