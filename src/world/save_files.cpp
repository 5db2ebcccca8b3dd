// Save files on disk: written beside the old one and renamed into place, so a
// failed save never destroys the last good one; read back whole; free space.
// The temporary's name is never a save's own ("A.$AV.tmp1f2e3d"), so one left
// by a killed save is neither listed nor restored, and the next save of that
// name removes it.
#include <fcntl.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <limits>

#include "base/files.h"
#include "base/writing.h"
#include "world/saved_games.h"

std::string WriteSaveFile(const std::string& name_in_place, const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    std::string name = SavePath(name_in_place);
    // What a killed save of this name left behind goes first.
    RemoveStrayTemporaries(name);
    return WriteFileReplacing(name, text);
}

bool ReadSaveFile(const std::string& name, std::size_t most, std::vector<std::string>& lines) {
    lines.clear();
    std::string found = SavedGamePath(name);
    if (found.empty()) return false;
    TextFileReader reader(found, Links::kRefuse);
    if (!reader.is_open()) return false;
    std::string line;
    while (lines.size() < most && reader.ReadLine(line)) lines.push_back(line);
    return !reader.failed();
}

double FreeSpaceK() {
    struct statvfs disk {};
    // Space that cannot be measured is not reported short: the write itself is checked.
    if (statvfs(save_place.directory.c_str(), &disk) != 0) return std::numeric_limits<double>::infinity();
    unsigned long long bytes = static_cast<unsigned long long>(disk.f_bavail) * disk.f_frsize;
    return (static_cast<double>(bytes) + 500.0) / 1000.0;
}

double (*measure_free_space)() = FreeSpaceK;
