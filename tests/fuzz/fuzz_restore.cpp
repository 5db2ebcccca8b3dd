// A saved game restored through the real RESTORE dialogue of the demo game:
// a refused file changes nothing, and a restored game plays, saves again, and
// that save restores.
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz_common.h"
#include "parser/parser.h"
#include "verbs/verbs.h"
#include "world/saved_games.h"

namespace {

// The search is case-sensitive and reads the shown text alone, so a refusal worded without these
// exact lower-case words would pass for a restored game.
bool Refused(const std::string& shown) { return shown.find("can't restore") != std::string::npos; }

// The name is typed as the answer to the dialogue's question. A fatal error inside it is thrown on
// to the caller as GameEnded.
std::string Restore(const std::string& name) {
    InstallMemoryConsole(name + "\n");
    Turn turn{parser.command};
    RestoreGame(turn);
    return TakeMemoryOutput();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::EnterScratchDirectory();
    static bool copied = false;
    // One copy serves every input of the process, since RemoveSaves deletes saves and leaves the
    // game's own files in place.
    if (!copied) fuzz::CopyGame(std::string(FUZZ_GAMES_DIR) + "/DEMO", "DEMO");
    copied = true;
    fuzz::RemoveSaves();
    fuzz::WriteFile("FUZZ.$AV", std::string_view(reinterpret_cast<const char*>(data), size));
    try {
        if (!fuzz::StartFuzzGame("DEMO", "")) fuzz::Fail("the demo game did not start");
        TakeMemoryOutput();
        // Taken after start-up and before the dialogue, so a difference after a refusal can come
        // from the restore alone.
        std::vector<std::string> before = SavedGameLines();
        if (Refused(Restore("FUZZ"))) {
            if (SavedGameLines() != before) fuzz::Fail("a refused save changed the world");
            return 0;
        }
        InstallMemoryConsole("LOOK\nINVENTORY\nWAIT\n");
        PlayTurns();
        if (world.player_dead || world.player_won || world.game_ended) return 0;
        // Here AGAIN is the file name typed for the save, not a command.
        InstallMemoryConsole("AGAIN\n");
        SaveGame();
        std::string saved = TakeMemoryOutput();
        if (saved.find("Can't save") != std::string::npos)
            fuzz::Fail("a restored game could not be saved: " + saved);
        std::vector<std::string> written = SavedGameLines();
        std::string again = Restore("AGAIN");
        if (Refused(again)) fuzz::Fail("the save of a restored game was refused: " + again);
    } catch (const fuzz::GameEnded&) {}
    // Also reached when GameEnded cut the input short: a fatal error ends this input quietly and
    // is no finding.
    return 0;
}
