// Where the saved games go: beside the game, or in a directory of their own;
// and where an earlier version of the program put them, still read.
#include <strings.h>

#include "base/files.h"
#include "world/saved_games.h"

SavePlace save_place;

std::string SavePath(const std::string& name) {
    return save_place.directory == "." ? name : save_place.directory + "/" + name;
}

std::string FindSaveFile(const std::string& name) {
    return FindFileIgnoringCaseIn(save_place.directory, name, Links::kRefuse);
}

std::string SavedGamePath(const std::string& name) {
    std::string found = FindSaveFile(name);
    if (!found.empty()) return SavePath(found);
    const std::string& earlier = save_place.earlier_directory;
    if (earlier.empty()) return "";
    found = FindFileIgnoringCaseIn(earlier, name, Links::kRefuse);
    return found.empty() ? "" : earlier + "/" + found;
}
