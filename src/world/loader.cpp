// Loads a compiled game into the world: the main file and the record files
// (read as the authoring tool reads them too), the containment check, and the
// text references checked against the description file B.D$$. A damaged game
// is refused with one line naming the file and the fault.
#include "world/world.h"

#include <cstdio>
#include <string>
#include <vector>

#include "format/game_reader.h"
#include "world/word_index.h"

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
            throw LoadError{files.Shown(".DA3") + ": noun " + std::to_string(n) +
                            " is part of a containment cycle"};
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

void CheckDescriptions(const GameFiles& files, std::string& description_path) {
    std::string fault = CheckTextReferences(files.base, world, &description_path);
    if (!fault.empty()) throw LoadError{fault};
}

}  // namespace

std::string LoadWorldFiles(const std::string& base_name, std::string& description_path) {
    GameFiles files{base_name};
    try {
        ResetPlayGlobals();
        std::string fault = ReadGameFiles(files.base, world);
        NamesChanged();  // every name, synonym list and verb synonym is the new game's
        CommandsChanged();
        MarkEveryRecordChanged();
        if (!fault.empty()) throw LoadError{fault};
        world.current_room = world.start_room;
        CheckNoCycles(files);
        CheckDescriptions(files, description_path);
    } catch (const LoadError& error) {
        return error.message;
    }
    return "";
}
