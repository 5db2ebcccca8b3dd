// The places of the things, kept while no thing is written.
#include "world/thing_places.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "world/change_marks.h"

namespace {

// Every write of a thing and every whole world written move the count of
// the things' marks, which never goes back.
struct Places {
    bool known = false;
    uint64_t thing_writes = 0;
    int last_noun = 0;
    std::array<ObjectNumber, kNounCapacity - kFirstNoun + 1> at{};
};

Places places;

}  // namespace

std::span<const ObjectNumber> ThingPlaces() {
    const int last = LastNoun();
    if (!places.known || places.thing_writes != change_marks.thing_writes || places.last_noun != last) {
        for (int n = kFirstNoun; n <= last; ++n)
            places.at[static_cast<std::size_t>(n - kFirstNoun)] =
                ObjectLocation(static_cast<ObjectNumber>(n));
        places.known = true;
        places.thing_writes = change_marks.thing_writes;
        places.last_noun = last;
    }
    return std::span<const ObjectNumber>(places.at.data(),
                                         static_cast<std::size_t>(std::max(0, last - kFirstNoun + 1)));
}
