// The things at each holder, in number order, from one pass over the nouns.
#include "world/contents_lists.h"

#include <algorithm>

#include "world/world.h"

ContentsLists::ContentsLists(ObjectNumber top) : top_(top), last_noun_(LastNoun()) {
    first_.fill(kEnd);
    // Walking down and putting each thing in front leaves every list in number order.
    for (int n = last_noun_; n >= kFirstNoun; --n) {
        int slot = SlotOf(world.nouns[n - kFirstNoun].location);
        if (slot == kNoSlot) continue;
        next_[n - kFirstNoun] = first_[slot];
        first_[slot] = static_cast<int16_t>(n - kFirstNoun);
    }
}
