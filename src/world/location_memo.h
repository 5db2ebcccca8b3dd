// Where things are, as ObjectLocation answers it, remembered while nothing
// moves. A run of script conditions asks about many things, often things
// inside one another: each walk up the holders stops at the first holder whose
// walk is already known. The holder of a memo must Forget it whenever anything
// may have moved, opened or closed; the script scan keeps one for a single call
// and forgets it after every action.
#pragma once

#include <array>
#include <cstdint>

#include "format/records.h"
#include "world/world.h"

class LocationMemo {
  public:
    LocationMemo() { Forget(); }
    void Forget() { state_.fill(kUnknown); }
    // The same answer as ObjectLocation(n).
    ObjectNumber Of(ObjectNumber n) {
        // Only a noun of the game is ever learned, so a known answer needs no other test.
        const auto index = static_cast<unsigned>(n - kFirstNoun);
        if (index < kNouns && state_[index] != kUnknown) return answer_[index];
        return Find(n);
    }
    // The same answer for the noun kFirstNoun + index, which must be a noun of the game.
    ObjectNumber OfNoun(int index) {
        if (state_[index] == kUnknown) Learn(index);
        return answer_[index];
    }

  private:
    // A walk that ends can finish another's; one still going round a cycle cannot.
    enum State : uint8_t { kUnknown, kEnds, kGoesRound };
    static constexpr unsigned kNouns = kNounCapacity - kFirstNoun + 1;
    ObjectNumber Find(ObjectNumber n) {
        if (!IsNoun(n)) return ObjectLocation(n);
        Learn(n - kFirstNoun);
        return answer_[n - kFirstNoun];
    }
    void Learn(int index);

    std::array<State, kNouns> state_;
    std::array<ObjectNumber, kNouns> answer_{};
};

// ObjectLocation's walk, finished early by a holder whose walk is known to end:
// the thing's walk goes on exactly as the holder's, and no chain that ends is
// longer than there are nouns, so the step limit never cuts it short.
inline void LocationMemo::Learn(int index) {
    ObjectNumber h = world.nouns[index].location;
    State state = kEnds;
    for (int step = 0; IsLookedThrough(h); ++step) {
        if (step == kMaxHolderChain) {
            state = kGoesRound;
            break;
        }
        const int holder = h - kFirstNoun;
        if (state_[holder] == kEnds) {
            h = answer_[holder];
            break;
        }
        h = world.nouns[holder].location;
    }
    state_[index] = state;
    answer_[index] = h;
}
