// The world's globals.
#include "world/world.h"

WorldState world;

void ResetWorld() { world = WorldState{}; }
