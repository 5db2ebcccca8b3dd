// Loads a compiled game: the main file and the record files (read as the
// authoring tool reads them too), the containment check, and opens the
// description file B.D$$. A damaged game is refused with one line naming the
// file and the fault.
#include "world/world.h"

#include <cstdio>
#include <string>
#include <vector>

#include "console/console.h"
#include "driver/driver.h"
#include "format/game_reader.h"
#include "text/text.h"

namespace {

// A fault found while loading: the one line the player sees.
struct LoadError {
    std::string message;
};

struct GameFiles {
    std::string base;
    std::string Shown(const char* extension) const { return base + extension; }
};

void CheckNoCycles(const GameFiles& files) {
    for (int n = kFirstNoun; n <= world.max_noun; ++n)
        if (WouldContain(static_cast<ObjectNumber>(n), Noun(n).location))
            throw LoadError{files.Shown(".DA3") + ": noun " + std::to_string(n) + " is part of a containment cycle"};
}

void ResetPlayGlobals() {
    world.player_dead = false;
    world.lives_used = 1;
    world.turn_count = 0;
    world.player_won = false;
    world.game_ended = false;
    world.save_count = 0;
    world.restore_count = 0;
    world.verbose = true;
    world.counters.fill(0);
    world.variables.fill(0);
    world.flags.fill(false);
}

void OpenDescriptions(const GameFiles& files) {
    std::string found;
    std::string fault = CheckTextReferences(files.base, world, &found);
    if (!fault.empty()) throw LoadError{fault};
    if (!OpenDescriptionFile(found)) throw LoadError{files.Shown(".D$$") + ": cannot be opened"};
}

}  // namespace

std::string LoadGameFiles(const std::string& base_name) {
    GameFiles files{base_name};
    try {
        ResetPlayGlobals();
        std::string fault = ReadGameFiles(files.base, world);
        if (!fault.empty()) throw LoadError{fault};
        world.current_room = world.start_room;
        CheckNoCycles(files);
        OpenDescriptions(files);
    } catch (const LoadError& error) {
        return error.message;
    }
    return "";
}

void LoadGame() {
    std::string fault = LoadGameFiles(driver.base_name.str());
    if (!fault.empty()) FatalError(fault, 1);
    if (world.intro.first_line >= 1) {
        ClearScreen();
        Describe("INTRO", 0);
    }
}
