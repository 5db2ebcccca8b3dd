// Writing a compiled game as its set of game files.
#pragma once

#include <string>

#include "compiled_game.h"

namespace talebuild {

// Writes TARGET.DA1 .. TARGET.DA5, TARGET.D$$ and, when the game has them,
// TARGET.TTL and TARGET.INS, the base name of TARGET in upper case. Either all
// files are replaced or none: an empty result, or the reason for failing.
std::string WriteGameFiles(const CompiledGame& game, const std::string& target);

// The main file's lines, as written to B.DA1 (each then ends in "\r\n").
std::vector<std::string> MainFileLines(const MainFileItems& items);
// What each of those lines holds: "start room", "message reference 7 (first
// line)"; `capacities` gets the capacity of each text line, 0 for a number.
std::vector<std::string> MainFileItemNames(const MainFileItems& items,
                                           std::vector<std::size_t>* capacities = nullptr);

}  // namespace talebuild
