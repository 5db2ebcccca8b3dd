// The bytes of each file of a compiled game, as talebuild writes them.
#pragma once

#include <string>
#include <vector>

#include "compiled_game.h"

namespace talebuild {

struct GameFileBytes {
    std::string extension;  // ".DA1" ... ".D$$", ".TTL", ".INS"
    std::string bytes;
};

// Every file of the game in the order written; the title and instructions
// only when the game has them.
std::vector<GameFileBytes> GameFilesAsBytes(const CompiledGame& game);

}  // namespace talebuild
