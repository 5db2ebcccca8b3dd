// Names of saved games: the file formed from a typed name, and the names of
// the saved games in the game directory.
#include <dirent.h>
#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "base/files.h"
#include "base/words.h"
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

// Why a save file cannot be opened for reading, or "" when it can. A symlink
// (or anything but a regular file) is no saved game at all: it could show
// the first line of any file.
enum class SaveAccess { kReadable, kNoSave, kUnreadable };
SaveAccess AccessOfSave(const std::string& path, int& error) {
    int fd = OpenRegularFile(path, O_RDONLY);
    if (fd >= 0) {
        close(fd);
        return SaveAccess::kReadable;
    }
    error = errno;
    return errno == ELOOP || errno == EINVAL ? SaveAccess::kNoSave : SaveAccess::kUnreadable;
}

// The base of a directory entry named as a saved game we could restore by
// name ("GAME1" of "game1.$av"), or "".
std::string SaveBase(const char* entry) {
    std::string_view name(entry);
    std::size_t dot = name.find('.');
    if (dot == std::string_view::npos || strcasecmp(entry + dot, kExtension) != 0) return "";
    std::string_view base = name.substr(0, dot);
    return IsDosName(base) ? std::string(base) : "";
}

// Calls `take(entry name, base)` for each save file of a directory.
template <typename Take>
void WalkSaves(const std::string& place, Take take) {
    if (place.empty()) return;
    DIR* directory = opendir(place.c_str());
    if (!directory) return;
    while (dirent* entry = readdir(directory)) {
        std::string base = SaveBase(entry->d_name);
        if (!base.empty()) take(place + "/" + entry->d_name, entry->d_name, base);
    }
    closedir(directory);
}

bool Listed(const std::vector<std::string>& names, const std::string& base) {
    return std::any_of(names.begin(), names.end(),
                       [&](const std::string& name) { return strcasecmp(name.c_str(), base.c_str()) == 0; });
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
    int error = 0;
    WalkSaves(save_place.directory, [&](const std::string& path, const char*, const std::string& base) {
        if (AccessOfSave(path, error) == SaveAccess::kReadable) names.push_back(base);
    });
    // The earlier directory's saves, unless one of the same name hides them.
    std::vector<std::string> own = names;
    WalkSaves(save_place.earlier_directory,
              [&](const std::string& path, const char*, const std::string& base) {
                  if (!Listed(own, base) && AccessOfSave(path, error) == SaveAccess::kReadable)
                      names.push_back(base);
              });
    std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        int order = strcasecmp(a.c_str(), b.c_str());
        return order != 0 ? order < 0 : a < b;
    });
    return names;
}

std::vector<UnreadableSave> UnreadableSavedGames() {
    std::vector<UnreadableSave> unreadable;
    int error = 0;
    WalkSaves(save_place.directory, [&](const std::string& path, const char* entry, const std::string&) {
        if (AccessOfSave(path, error) == SaveAccess::kUnreadable)
            unreadable.push_back({entry, std::strerror(error)});
    });
    std::sort(unreadable.begin(), unreadable.end(),
              [](const UnreadableSave& a, const UnreadableSave& b) { return a.name < b.name; });
    return unreadable;
}
