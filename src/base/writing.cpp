// Writing files safely: every byte of a write, and a file replaced whole or
// not at all, keeping the mode of the file it replaces.
#include "base/writing.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>

namespace {

constexpr const char* kTemporaryMark = ".tmp";
constexpr std::size_t kSuffixDigits = 6;

std::string Reason() { return std::strerror(errno); }

std::string DirectoryOf(const std::string& path) {
    std::size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string NameOf(const std::string& path) {
    std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Six hex digits nobody else is likely to pick; the game's random numbers are
// left alone.
std::string Suffix() {
    static unsigned long long counter = 0;
    unsigned long long mix =
        static_cast<unsigned long long>(std::chrono::steady_clock::now().time_since_epoch().count());
    mix ^= (static_cast<unsigned long long>(getpid()) << 32) ^ (++counter * 0x9E3779B97F4A7C15ULL);
    char suffix[16];
    std::snprintf(suffix, sizeof suffix, "%06llx", (mix ^ (mix >> 29)) & 0xFFFFFF);
    return suffix;
}

// A name "NAME.tmpXXXXXX" made by ReplacingFile for the file NAME.
bool IsTemporaryOf(std::string_view entry, std::string_view name) {
    std::string_view mark = kTemporaryMark;
    if (entry.size() != name.size() + mark.size() + kSuffixDigits || !entry.starts_with(name)) return false;
    entry.remove_prefix(name.size());
    if (!entry.starts_with(mark)) return false;
    entry.remove_prefix(mark.size());
    return entry.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

// The mode a replacement of `path` gets: the mode of the file there now.
bool ModeOfReplaced(const std::string& path, mode_t& mode) {
    struct stat info {};
    if (lstat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return false;
    mode = info.st_mode & 07777;
    return true;
}

}  // namespace

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        ssize_t wrote = write(fd, bytes.data(), bytes.size());
        if (wrote < 0 && errno == EINTR) continue;
        if (wrote <= 0) {
            if (wrote == 0) errno = EIO;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(wrote));
    }
    return true;
}

ReplacingFile::ReplacingFile(ReplacingFile&& other) noexcept
    : path_(std::move(other.path_)), temporary_(std::move(other.temporary_)), fd_(other.fd_) {
    other.temporary_.clear();
    other.fd_ = -1;
}

ReplacingFile::~ReplacingFile() { Discard(); }

void ReplacingFile::Discard() {
    if (!temporary_.empty()) unlink(temporary_.c_str());
    temporary_.clear();
    if (fd_ >= 0) close(fd_);
    fd_ = -1;
}

std::string ReplacingFile::Write(std::string_view bytes) {
    Discard();
    // A directory (or a name that can only be one) is never replaced.
    struct stat info {};
    if (path_.empty() || path_.back() == '/' || (lstat(path_.c_str(), &info) == 0 && S_ISDIR(info.st_mode)))
        return std::strerror(EISDIR);
    for (int attempt = 0; attempt < 100 && fd_ < 0; ++attempt) {
        std::string name = path_ + kTemporaryMark + Suffix();
        fd_ = open(name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd_ >= 0) temporary_ = name;
        else if (errno != EEXIST) return Reason();
    }
    if (fd_ < 0) return std::strerror(EEXIST);
    flock(fd_, LOCK_EX);
    mode_t mode = 0;
    if (ModeOfReplaced(path_, mode) && fchmod(fd_, mode) != 0) return Reason();
    if (!WriteAll(fd_, bytes) || fsync(fd_) != 0) return Reason();
    return "";
}

std::string ReplacingFile::PutInPlace() {
    if (std::rename(temporary_.c_str(), path_.c_str()) != 0) return Reason();
    temporary_.clear();
    // Closing a written file can still report a fault of the disk.
    int fd = fd_;
    fd_ = -1;
    if (close(fd) != 0 && errno != EINTR) return Reason();
    return "";
}

void ReplacingFile::Leave() {
    temporary_.clear();
    if (fd_ >= 0) close(fd_);
    fd_ = -1;
}

std::string WriteFileReplacing(const std::string& path, std::string_view bytes) {
    ReplacingFile file(path);
    std::string fault = file.Write(bytes);
    if (fault.empty()) fault = file.PutInPlace();
    if (fault.empty()) SyncDirectoryOf(path);
    return fault;
}

void SyncDirectoryOf(const std::string& path) {
    int fd = open(DirectoryOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    fsync(fd);
    close(fd);
}

void RemoveStrayTemporaries(const std::string& path) {
    std::string directory = DirectoryOf(path), name = NameOf(path);
    DIR* listing = opendir(directory.c_str());
    if (!listing) return;
    while (dirent* entry = readdir(listing)) {
        if (!IsTemporaryOf(entry->d_name, name)) continue;
        std::string stray = directory + "/" + entry->d_name;
        int fd = open(stray.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) continue;
        // A running program holds the lock of its temporary until it is in place.
        if (flock(fd, LOCK_EX | LOCK_NB) == 0) unlink(stray.c_str());
        close(fd);
    }
    closedir(listing);
}
