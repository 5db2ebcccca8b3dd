// talebuild --dump GAME [OUT.toml]: a compiled game read back as source.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <filesystem>
#include <iostream>

#include "base/writing.h"
#include "dump.h"

namespace talebuild {

namespace {

// Runs `read` in the game's directory, as the player reads a game there.
template <typename Read>
std::string InGameDirectory(const std::string& game, Read read) {
    std::filesystem::path path(game);
    std::filesystem::path directory = path.parent_path();
    std::error_code error;
    std::filesystem::path before = std::filesystem::current_path(error);
    if (!directory.empty() && chdir(directory.c_str()) != 0) return game + ".DA1: file not found";
    std::string fault = read(path.filename().string());
    if (!directory.empty() && chdir(before.c_str()) != 0)
        return "talebuild: cannot go back to " + before.string();
    return fault;
}

// An output that exists and is no regular file (/dev/null, /dev/stdout, a
// pipe) is written as it is: a rename would put a file in the device's place.
bool IsSpecialFile(const std::string& path) {
    struct stat status {};
    return stat(path.c_str(), &status) == 0 && !S_ISREG(status.st_mode) && !S_ISDIR(status.st_mode);
}

std::string WriteSpecial(const std::string& path, const std::string& text) {
    int fd = open(path.c_str(), O_WRONLY | O_CLOEXEC);
    if (fd < 0) return "cannot write " + path + ": " + std::strerror(errno);
    bool written = WriteAll(fd, text);
    int saved = errno;
    if (close(fd) != 0 && written) saved = errno, written = false;
    return written ? "" : "cannot write " + path + ": " + std::strerror(saved);
}

}  // namespace

// Through a temporary file beside it, so that a failed write leaves no half a
// file behind and an earlier one as it was (with its mode).
std::string WriteWhole(const std::string& path, const std::string& text) {
    if (IsSpecialFile(path)) return WriteSpecial(path, text);
    std::string why = WriteFileReplacing(path, text);
    return why.empty() ? "" : "cannot write " + path + ": " + why;
}

std::string LoadGameAt(const std::string& game, LoadedGame& loaded) {
    return InGameDirectory(game, [&](const std::string& base) { return LoadCompiledGame(base, loaded); });
}

int DumpCommand(const std::string& game, const std::string& out) {
    LoadedGame loaded;
    std::string fault = LoadGameAt(game, loaded);
    if (!fault.empty()) {
        std::cerr << fault << "\n";
        return 1;
    }
    std::vector<std::string> warnings = loaded.warnings;
    std::string source = DumpSource(loaded, warnings);
    for (const std::string& warning : warnings) std::cerr << "warning: " << warning << "\n";
    if (out.empty()) {
        std::cout << source;
        return std::cout.flush() ? 0 : 1;
    }
    fault = WriteWhole(out, source);
    if (!fault.empty()) {
        std::cerr << "talebuild: " << fault << "\n";
        return 1;
    }
    return 0;
}

}  // namespace talebuild
