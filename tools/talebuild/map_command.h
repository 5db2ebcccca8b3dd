// talebuild --map: the whole game's map for authors and archivists.
#pragma once

#include <string>

namespace talebuild {

// talebuild --map GAME-or-SOURCE.toml OUT: SVG, or Graphviz's format when OUT
// ends in ".dot"; the exit status.
int MapCommand(const std::string& target, const std::string& out);

}  // namespace talebuild
