// Writes the game files through temporary files renamed into place at the
// end, so that a failure leaves no partial game behind: either every file is
// the new game's or every file is still the old one's.
#include "write_game.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "base/fixed_string.h"
#include "base/letter_case.h"
#include "game_bytes.h"

namespace talebuild {

namespace {

using Bytes = std::string;

struct OutputFile {
    std::string path;
    Bytes bytes;
    std::string temporary;
    std::string old{};  // the earlier game's file, kept until every file is in place
    bool replaced = false;
};

std::string Reason(const std::string& path) { return "cannot write " + path + ": " + std::strerror(errno); }

// Writes the bytes to a new temporary file beside the final one.
std::string WriteTemporary(OutputFile& file) {
    std::string pattern = file.path + ".XXXXXX";
    int fd = mkstemp(pattern.data());
    if (fd < 0) return Reason(file.path);
    file.temporary = pattern;
    mode_t mask = umask(0);
    umask(mask);
    fchmod(fd, 0666 & ~mask);
    std::size_t done = 0;
    while (done < file.bytes.size()) {
        ssize_t n = write(fd, file.bytes.data() + done, file.bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            std::string reason = Reason(file.path);
            close(fd);
            return reason;
        }
        done += static_cast<std::size_t>(n);
    }
    if (fsync(fd) != 0) {
        std::string reason = Reason(file.path);
        close(fd);
        return reason;
    }
    if (close(fd) != 0) return Reason(file.path);
    return "";
}

void RemoveTemporaries(const std::vector<OutputFile>& files) {
    for (const OutputFile& file : files)
        if (!file.temporary.empty()) unlink(file.temporary.c_str());
}

// A file of the earlier game that could not be replaced (a directory of that
// name) is found before anything is renamed.
std::string CheckTarget(const OutputFile& file) {
    struct stat info {};
    if (lstat(file.path.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) return "";
    errno = EISDIR;
    return Reason(file.path);
}

// Keeps the earlier game's file under a name of its own, so that it can be put
// back: a second name for it where the disk allows, else the file moved aside.
std::string KeepOld(OutputFile& file) {
    if (access(file.path.c_str(), F_OK) != 0) return "";
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string pattern = file.path + ".old.XXXXXX";
        int fd = mkstemp(pattern.data());
        if (fd < 0) return Reason(file.path);
        close(fd);
        unlink(pattern.c_str());
        if (link(file.path.c_str(), pattern.c_str()) == 0 ||
            (errno != EEXIST && std::rename(file.path.c_str(), pattern.c_str()) == 0)) {
            file.old = pattern;
            return "";
        }
        if (errno != EEXIST) return Reason(file.path);
    }
    return Reason(file.path);
}

// After a failed rename: the files already replaced get their old contents
// back (or go, when the earlier game had none), so the old game is whole.
void PutBackOldFiles(std::vector<OutputFile>& files) {
    for (OutputFile& file : files) {
        if (!file.old.empty()) {
            std::rename(file.old.c_str(), file.path.c_str());
            file.old.clear();
        } else if (file.replaced) {
            unlink(file.path.c_str());
        }
    }
}

void RemoveOldFiles(const std::vector<OutputFile>& files) {
    for (const OutputFile& file : files)
        if (!file.old.empty()) unlink(file.old.c_str());
}

std::vector<OutputFile> GameFiles(const CompiledGame& game, const std::string& stem) {
    std::vector<OutputFile> files;
    for (GameFileBytes& file : GameFilesAsBytes(game))
        files.push_back({stem + file.extension, std::move(file.bytes), "", "", false});
    return files;
}

}  // namespace

std::string WriteGameFiles(const CompiledGame& game, const std::string& target) {
    std::filesystem::path path(target);
    std::filesystem::path directory = path.parent_path();
    std::string base = UpperCased(path.filename().string());
    if (base.empty()) return "no base name in " + target;
    std::error_code error;
    if (!directory.empty()) std::filesystem::create_directories(directory, error);
    std::string stem = (directory / base).string();
    std::vector<OutputFile> files = GameFiles(game, stem);
    for (const OutputFile& file : files) {
        std::string reason = CheckTarget(file);
        if (!reason.empty()) return reason;
    }
    for (OutputFile& file : files) {
        std::string reason = WriteTemporary(file);
        if (!reason.empty()) {
            RemoveTemporaries(files);
            return reason;
        }
    }
    for (OutputFile& file : files) {
        std::string reason = KeepOld(file);
        if (reason.empty() && std::rename(file.temporary.c_str(), file.path.c_str()) != 0)
            reason = Reason(file.path);
        if (!reason.empty()) {
            RemoveTemporaries(files);
            PutBackOldFiles(files);
            return reason;
        }
        file.temporary.clear();
        file.replaced = true;
    }
    RemoveOldFiles(files);
    // A title or instructions left from an earlier build would show in a game that has none.
    if (!game.title) std::remove((stem + ".TTL").c_str());
    if (!game.instructions) std::remove((stem + ".INS").c_str());
    return "";
}

}  // namespace talebuild
