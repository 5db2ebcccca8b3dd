// Save files on disk: written beside the old one and renamed into place, so a
// failed save never destroys the last good one; read back whole; free space.
#include <fcntl.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <limits>

#include "base/files.h"
#include "world/saved_games.h"

namespace {

bool WriteAll(int fd, const std::string& text) {
    for (std::size_t done = 0; done < text.size();) {
        ssize_t wrote = write(fd, text.data() + done, text.size() - done);
        if (wrote < 0 && errno == EINTR) continue;
        if (wrote <= 0) {
            if (wrote == 0) errno = EIO;
            return false;
        }
        done += static_cast<std::size_t>(wrote);
    }
    return true;
}

// The renamed file survives a crash only once its directory is synced too.
void SyncDirectory() {
    int fd = open(save_place.directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    fsync(fd);
    close(fd);
}

// A new file beside `name` under a name nobody else has, made exclusively: a
// link or a file left there (by a killed save, or put there on purpose) is
// never written through. The names are never a save's own ("A.$AV.tmp1f2e3d"),
// so a stale one is neither listed nor restored. The game's random numbers
// are left alone.
int CreateTemporary(const std::string& name, std::string& temp) {
    static unsigned long long counter = 0;
    for (int attempt = 0; attempt < 100; ++attempt) {
        unsigned long long mix =
            static_cast<unsigned long long>(std::chrono::steady_clock::now().time_since_epoch().count());
        mix ^= (static_cast<unsigned long long>(getpid()) << 32) ^ (++counter * 0x9E3779B97F4A7C15ULL);
        char suffix[16];
        std::snprintf(suffix, sizeof suffix, "%06llx", (mix ^ (mix >> 29)) & 0xFFFFFF);
        temp = name + ".tmp" + suffix;
        int fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    errno = EEXIST;
    return -1;
}

std::string Failure(int error, const std::string& temp) {
    unlink(temp.c_str());
    return std::strerror(error);
}

}  // namespace

std::string WriteSaveFile(const std::string& name_in_place, const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    std::string name = SavePath(name_in_place);
    std::string temp;
    int fd = CreateTemporary(name, temp);
    if (fd < 0) return std::strerror(errno);
    if (!WriteAll(fd, text) || fsync(fd) != 0) {
        int error = errno;
        close(fd);
        return Failure(error, temp);
    }
    if (close(fd) != 0) return Failure(errno, temp);
    if (std::rename(temp.c_str(), name.c_str()) != 0) return Failure(errno, temp);
    SyncDirectory();
    return "";
}

bool ReadSaveFile(const std::string& name, std::size_t most, std::vector<std::string>& lines) {
    lines.clear();
    std::string found = FindSaveFile(name);
    if (found.empty()) return false;
    TextFileReader reader(SavePath(found), Links::kRefuse);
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
