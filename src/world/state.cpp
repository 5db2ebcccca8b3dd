// The world's globals.
#include "world/word_index.h"
#include "world/world.h"

// Holds the world and, outside it, a commands version that a reset advances rather than restarts.
WorldState world;

namespace {
uint64_t commands_version = 1;
}  // namespace

void CommandsChanged() { ++commands_version; }
uint64_t CommandsVersion() { return commands_version; }

void ResetWorld() {
    world = WorldState{};
    NamesChanged();
    CommandsChanged();
    MarkEveryRecordChanged();
}
