// Any keystrokes through the real turn loop of a few small games: the first
// byte picks the game, the rest is typed.
#include <cstdint>
#include <string>

#include "fuzz_common.h"

namespace {

constexpr std::size_t kMostKeys = 2048;
const char* const kGames[] = {FUZZ_TURN_GAMES};

void CopyGames() {
    static bool copied = false;
    if (copied) return;
    for (const char* game : kGames) {
        std::string stem = std::string(FUZZ_GAMES_DIR) + "/" + game;
        fuzz::CopyGame(stem, game);
    }
    copied = true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    fuzz::EnterScratchDirectory();
    CopyGames();
    fuzz::RemoveSaves();
    const char* game = kGames[data[0] % std::size(kGames)];
    std::string keys(reinterpret_cast<const char*>(data + 1), std::min(size - 1, kMostKeys));
    fuzz::Play(game, keys);
    return 0;
}
