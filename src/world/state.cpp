// The world's globals.
#include "world/world.h"
#include "world/word_index.h"

WorldState world;

void ResetWorld() {
    world = WorldState{};
    NamesChanged();
}
