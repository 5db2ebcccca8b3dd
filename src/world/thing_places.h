// Where every thing is (ObjectLocation), worked out again only after a thing
// was written: the status line's score and the things the player has seen
// ask at every prompt, and a step into another room moves no thing.
#pragma once

#include <span>

#include "world/world.h"

// The place of each thing kFirstNoun..LastNoun(), by its number less kFirstNoun.
std::span<const ObjectNumber> ThingPlaces();
