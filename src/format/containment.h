// The containment rule: no thing may end up inside itself. One walk up the
// holders, for the world in play, a saved game being read and the authoring tool.
#pragma once

#include <optional>

#include "format/game_files.h"

// How a walk up the holders from `holder` ends: at `thing`, at a place that is
// none of the holders walked through (a room, the player, nowhere), or still
// going round a cycle that `thing` is not on.
enum class HolderWalk { kReachesThing, kLeaves, kGoesRound };

// `holder_of(h)` is the holder of h, or nothing when h is not walked through.
// No chain without a cycle is longer than there are nouns and creatures, so
// the walk stops after that many steps and never hangs.
template <typename HolderOf>
HolderWalk WalkHolders(ObjectNumber thing, ObjectNumber holder, HolderOf holder_of) {
    constexpr int kMaxSteps = (kNounCapacity - kFirstNoun + 1) + (kCreatureCapacity - kFirstCreature + 1);
    for (int step = 0; step <= kMaxSteps; ++step) {
        if (holder == thing) return HolderWalk::kReachesThing;
        std::optional<ObjectNumber> next = holder_of(holder);
        if (!next) return HolderWalk::kLeaves;
        holder = *next;
    }
    return HolderWalk::kGoesRound;
}

// The first noun from 200 to last_noun of `w` that lies inside itself through
// nouns; 0 when the nouns' containment is a tree.
inline ObjectNumber FirstNounInsideItself(const GameFileContents& w, int last_noun) {
    auto holder_of = [&](ObjectNumber h) -> std::optional<ObjectNumber> {
        if (h < kFirstNoun || h > last_noun) return std::nullopt;
        return w.nouns[h - kFirstNoun].location;
    };
    for (int n = kFirstNoun; n <= last_noun; ++n) {
        auto thing = static_cast<ObjectNumber>(n);
        if (WalkHolders(thing, holder_of(thing).value(), holder_of) == HolderWalk::kReachesThing)
            return thing;
    }
    return 0;
}
