// The things at each holder, in number order, from one pass over the nouns:
// a listing that goes down through containers looks at each noun once, not
// once per holder. Built for one listing and dropped after it, so a move made
// by any means (a script, a restore, undo) can never leave it out of date.
#pragma once

#include <array>
#include <cstdint>

#include "format/records.h"

class ContentsLists {
  public:
    // The things whose stored holder is `top`, and those inside each noun.
    explicit ContentsLists(ObjectNumber top);

    // The first thing at `holder` (the top or a noun), 0 when none.
    ObjectNumber First(ObjectNumber holder) const { return Number(first_[SlotOf(holder)]); }
    // The thing after `thing` at the same holder, 0 when none.
    ObjectNumber Next(ObjectNumber thing) const { return Number(next_[thing - kFirstNoun]); }

  private:
    static constexpr int kNounSlots = kNounCapacity - kFirstNoun + 1;
    static constexpr int kTopSlot = kNounSlots;
    static constexpr int kNoSlot = kNounSlots + 1;
    static constexpr int16_t kEnd = -1;

    // The top's list, a noun's own, or none for any other holder.
    int SlotOf(ObjectNumber holder) const {
        if (holder == top_) return kTopSlot;
        return holder >= kFirstNoun && holder <= last_noun_ ? holder - kFirstNoun : kNoSlot;
    }
    static ObjectNumber Number(int16_t slot) {
        return slot == kEnd ? 0 : static_cast<ObjectNumber>(slot + kFirstNoun);
    }

    ObjectNumber top_;
    int last_noun_;
    std::array<int16_t, kNounSlots + 2> first_;
    std::array<int16_t, kNounSlots> next_;
};
