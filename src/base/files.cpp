// Game files on a case-sensitive file system, and DOS text files read line by line.
#include "base/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace {

bool IsRegularFile(const std::string& path, Links links) {
    struct stat info {};
    int got = links == Links::kFollow ? stat(path.c_str(), &info) : lstat(path.c_str(), &info);
    return got == 0 && S_ISREG(info.st_mode);
}

int OpenForReading(const std::string& path, Links links) {
    if (links == Links::kFollow) return open(path.c_str(), O_RDONLY | O_CLOEXEC);
    return OpenRegularFile(path, O_RDONLY);
}

constexpr std::size_t kReadBytes = 64 * 1024;

}  // namespace

int OpenRegularFile(const std::string& path, int flags, unsigned mode) {
    // O_NONBLOCK: a FIFO put there must not hang the game before it is refused.
    int fd = open(path.c_str(), flags | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK, mode);
    if (fd < 0) return -1;
    struct stat info {};
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        close(fd);
        errno = EINVAL;
        return -1;
    }
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}

std::string MakeDirectories(const std::string& directory, unsigned mode) {
    for (std::size_t slash = directory.find('/', 1);; slash = directory.find('/', slash + 1)) {
        std::string part = directory.substr(0, slash);
        if (!part.empty() && mkdir(part.c_str(), mode) != 0 && errno != EEXIST) return std::strerror(errno);
        if (slash == std::string::npos) break;
    }
    struct stat info {};
    if (stat(directory.c_str(), &info) != 0) return std::strerror(errno);
    if (!S_ISDIR(info.st_mode)) return std::strerror(ENOTDIR);
    return "";
}

std::string FindFileIgnoringCase(const std::string& name, Links links) {
    if (name.empty()) return "";
    if (IsRegularFile(name, links)) return name;
    return FindFileIgnoringCaseIn(".", name, links);
}

std::string FindFileIgnoringCaseIn(const std::string& directory, const std::string& name, Links links) {
    if (name.empty() || name.find('/') != std::string::npos) return "";
    if (IsRegularFile(directory + "/" + name, links)) return name;
    DIR* listing = opendir(directory.c_str());
    if (!listing) return "";
    std::string found;
    while (dirent* entry = readdir(listing)) {
        if (strcasecmp(entry->d_name, name.c_str()) == 0 &&
            IsRegularFile(directory + "/" + entry->d_name, links)) {
            found = entry->d_name;
            break;
        }
    }
    closedir(listing);
    return found;
}

bool FileExists(const std::string& name, Links links) {
    std::string found = FindFileIgnoringCase(name, links);
    if (found.empty()) return false;
    int fd = OpenForReading(found, links);
    if (fd < 0) return false;
    close(fd);
    return true;
}

TextFileReader::TextFileReader(const std::string& path, Links links, TextKind kind) {
    dos_ = kind == TextKind::kDos;
    if (!dos_) {
        fd_ = OpenForReading(path, links);
        return;
    }
    std::string found = FindFileIgnoringCase(path, links);
    if (!found.empty()) fd_ = OpenForReading(found, links);
}

TextFileReader::~TextFileReader() {
    if (fd_ >= 0) close(fd_);
}

bool TextFileReader::ReadLine(std::string& line) {
    std::string_view view;
    bool read = ReadLine(view);
    line.assign(view);
    return read;
}

// A line not whole in the buffer, or none left.
bool TextFileReader::ReadLineBeyondBuffer(std::string_view& line) {
    line = {};
    if (fd_ < 0 || ended_) return false;
    if (!GatherLine(gathered_)) return false;
    line = gathered_;
    return true;
}

// A line that goes past the buffer, is too long or meets a Ctrl-Z: gathered
// piece by piece. A line longer than kMostLineBytes keeps its start and the
// rest is skipped, so a file of one endless line costs neither memory nor
// much time.
bool TextFileReader::GatherLine(std::string& line) {
    line.clear();
    gathered_bytes_ = 0;
    bool any = false, cut = false, by_mark = false;
    for (;;) {
        if (next_ == end_ && !Fill()) {
            ended_ = true;
            break;
        }
        any = true;
        const char* start = buffer_.get() + next_;
        std::size_t left = end_ - next_;
        const char* line_end = static_cast<const char*>(std::memchr(start, '\n', left));
        std::size_t before_end = line_end ? static_cast<std::size_t>(line_end - start) : left;
        bool marked = dos_ && next_ + before_end > mark_;  // a Ctrl-Z ends a DOS file
        std::size_t take = marked ? mark_ - next_ : before_end;
        std::size_t room = kMostLineBytes - line.size();
        if (!dos_ && !TakePlainPiece(start, take)) return false;
        line.append(start, std::min(take, room));
        cut = cut || take > room;
        next_ += take;
        if (marked) {
            ended_ = by_mark = true;
            break;
        }
        if (line_end) {
            ++next_;
            break;
        }
    }
    line_cut_ = cut;
    if (!cut && !line.empty() && line.back() == '\r') line.pop_back();
    if (!any || (by_mark && line.empty())) return false;
    ++line_number_;
    return true;
}

// A piece of a line of a file not from DOS: false, the reading ended by the
// fault, when it holds a NUL byte or makes the line too long to be typed.
bool TextFileReader::TakePlainPiece(const char* piece, std::size_t size) {
    gathered_bytes_ += size;
    if (gathered_bytes_ > kMostPlainLineBytes) fault_ = LineFault::kTooLong;
    else if (std::memchr(piece, 0, size)) fault_ = LineFault::kNulByte;
    else return true;
    ended_ = true;
    return false;
}

bool TextFileReader::Fill() {
    if (!buffer_) buffer_.reset(new char[kReadBytes]);  // not cleared: only what was read is looked at
    next_ = end_ = 0;
    ssize_t got;
    do got = read(fd_, buffer_.get(), kReadBytes);
    while (got < 0 && errno == EINTR);
    if (got < 0) read_error_ = true;
    end_ = got > 0 ? static_cast<std::size_t>(got) : 0;
    const void* mark = dos_ ? std::memchr(buffer_.get(), 26, end_) : nullptr;
    mark_ = mark ? static_cast<std::size_t>(static_cast<const char*>(mark) - buffer_.get()) : end_;
    return end_ > 0;
}
