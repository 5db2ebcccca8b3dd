// The creatures in each room and those with some anger, kept up to date from
// the change marks: a turn looks only at the creatures it has business with.
#pragma once

#include <array>
#include <bit>
#include <cstdint>

#include "format/records.h"

// A set of creatures, a bit for each by its place among the creature records.
struct CreatureSet {
    static constexpr int kWords = (kCreatureCapacity - kFirstCreature + 64) / 64;
    std::array<uint64_t, kWords> words{};

    void Put(int index, bool on) {
        const uint64_t bit = uint64_t{1} << (index % 64);
        uint64_t& word = words[static_cast<unsigned>(index / 64)];
        word = on ? word | bit : word & ~bit;
    }
    bool Has(int index) const { return (words[static_cast<unsigned>(index / 64)] >> (index % 64)) & 1; }
    CreatureSet operator|(const CreatureSet& other) const {
        CreatureSet both;
        for (int w = 0; w < kWords; ++w) both.words[w] = words[w] | other.words[w];
        return both;
    }
    // Calls visit(n) for each creature of the set up to `last`, by rising number.
    template <typename Visit>
    void ForEachUpTo(int last, Visit visit) const {
        for (int w = 0; w < kWords; ++w)
            for (uint64_t bits = words[w]; bits != 0; bits &= bits - 1) {
                const int n = kFirstCreature + w * 64 + std::countr_zero(bits);
                if (n > last) return;
                visit(static_cast<ObjectNumber>(n));
            }
    }
};

// The creatures whose place is the room `room` (any room number), and those
// whose anger is not 0, as the records are now.
const CreatureSet& CreaturesInRoom(ObjectNumber room);
const CreatureSet& CreaturesWithAnger();
inline bool IsRoomNumber(ObjectNumber n) { return n >= kFirstRoom && n <= kRoomCapacity; }
