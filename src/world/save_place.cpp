// Where the saved games go: beside the game, or in a directory of their own.
#include <sys/stat.h>

#include <cerrno>
#include <cstring>

#include "base/files.h"
#include "world/saved_games.h"

SavePlace save_place;

std::string SavePath(const std::string& name) {
    return save_place.directory == "." ? name : save_place.directory + "/" + name;
}

std::string FindSaveFile(const std::string& name) {
    return FindFileIgnoringCaseIn(save_place.directory, name, Links::kRefuse);
}

std::string MakeDirectories(const std::string& directory) {
    for (std::size_t slash = directory.find('/', 1);; slash = directory.find('/', slash + 1)) {
        std::string part = directory.substr(0, slash);
        if (!part.empty() && mkdir(part.c_str(), 0777) != 0 && errno != EEXIST) return std::strerror(errno);
        if (slash == std::string::npos) break;
    }
    struct stat info {};
    if (stat(directory.c_str(), &info) != 0) return std::strerror(errno);
    if (!S_ISDIR(info.st_mode)) return std::strerror(ENOTDIR);
    return "";
}
