// The scripts' pseudo-random numbers, seeded from the clock or from --seed.
#include "world/change_marks.h"
#include "world/world.h"

std::mt19937& RandomGenerator() {
    static std::mt19937 generator(kFirstRandomSeed);
    return generator;
}

void SeedRandom(uint32_t seed) {
    MarkRandomDrawn();
    RandomGenerator().seed(seed);
}

int RandomBelow(int n) {
    if (n < 1) return 0;
    MarkRandomDrawn();
    std::uniform_int_distribution<int> draw(0, n - 1);
    return draw(RandomGenerator());
}
