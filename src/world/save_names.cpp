// Names of saved games: the file formed from a typed name, and the names of
// the saved games in the game directory.
#include <dirent.h>
#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>

#include "base/files.h"
#include "world/saved_games.h"

namespace {

constexpr std::size_t kMostNameCharacters = 8;
constexpr const char* kExtension = ".$AV";

// The characters a DOS file name could hold; anything else could leave the
// game directory or trip the shell, so it is refused.
bool IsDosNameCharacter(char c) {
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) return true;
    return c != '\0' && std::strchr("!#$%&'()@^_{}~", c) != nullptr;
}

bool IsDosName(std::string_view name) {
    return !name.empty() && name.size() <= kMostNameCharacters &&
           std::all_of(name.begin(), name.end(), IsDosNameCharacter);
}

std::string_view Trimmed(std::string_view text) {
    std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    std::size_t last = text.find_last_not_of(' ');
    return text.substr(first, last - first + 1);
}

// A symlink is no saved game (it could show the first line of any file), and
// one that cannot be read is not offered.
bool IsReadableSave(const char* path) {
    int fd = OpenRegularFile(path, O_RDONLY);
    if (fd < 0) return false;
    close(fd);
    return true;
}

// The base of a directory entry that is a saved game we could restore by
// name ("GAME1" of "game1.$av"), or "".
std::string SavedGameBase(const char* entry) {
    std::string_view name(entry);
    std::size_t dot = name.find('.');
    if (dot == std::string_view::npos || strcasecmp(entry + dot, kExtension) != 0) return "";
    std::string_view base = name.substr(0, dot);
    return IsDosName(base) && IsReadableSave(SavePath(entry).c_str()) ? std::string(base) : "";
}

}  // namespace

SaveFileName FormSaveFileName(std::string_view typed) {
    SaveFileName file;
    std::string_view name = Trimmed(typed);
    file.typed = !name.empty();
    name = name.substr(0, name.find('.'));
    name = name.substr(0, kMostNameCharacters);
    file.valid = file.typed && IsDosName(name);
    if (file.valid) file.name = std::string(name) + kExtension;
    return file;
}

std::vector<std::string> SavedGameNames() {
    std::vector<std::string> names;
    DIR* directory = opendir(save_place.directory.c_str());
    if (!directory) return names;
    while (dirent* entry = readdir(directory)) {
        std::string base = SavedGameBase(entry->d_name);
        if (!base.empty()) names.push_back(base);
    }
    closedir(directory);
    std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        int order = strcasecmp(a.c_str(), b.c_str());
        return order != 0 ? order < 0 : a < b;
    });
    return names;
}
