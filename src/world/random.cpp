// The scripts' pseudo-random numbers, seeded from the clock or from --seed.
#include "world/world.h"

#include <random>

namespace {
std::mt19937& Generator() {
    static std::mt19937 generator(12345u);
    return generator;
}
}  // namespace

void SeedRandom(uint32_t seed) { Generator().seed(seed); }

int RandomBelow(int n) {
    if (n < 1) return 0;
    std::uniform_int_distribution<int> draw(0, n - 1);
    return draw(Generator());
}
