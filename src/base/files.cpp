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

std::FILE* OpenForReading(const std::string& path, Links links) {
    if (links == Links::kFollow) return std::fopen(path.c_str(), "rb");
    int fd = OpenRegularFile(path, O_RDONLY);
    if (fd < 0) return nullptr;
    std::FILE* file = fdopen(fd, "rb");
    if (!file) close(fd);
    return file;
}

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
    std::FILE* file = OpenForReading(found, links);
    if (!file) return false;
    std::fclose(file);
    return true;
}

TextFileReader::TextFileReader(const std::string& path, Links links, TextKind kind) {
    dos_ = kind == TextKind::kDos;
    if (!dos_) {
        file_ = OpenForReading(path, links);
        return;
    }
    std::string found = FindFileIgnoringCase(path, links);
    if (!found.empty()) file_ = OpenForReading(found, links);
}

TextFileReader::~TextFileReader() {
    if (file_) std::fclose(file_);
}

// A line longer than kMostLineBytes keeps its start and the rest is skipped,
// so a file of one endless line costs neither memory nor much time.
bool TextFileReader::ReadLine(std::string& line) {
    line.clear();
    if (!file_ || ended_) return false;
    bool any = false, cut = false, by_mark = false;
    for (;;) {
        if (next_ == end_ && !Fill()) {
            ended_ = true;
            break;
        }
        any = true;
        const char* start = buffer_.data() + next_;
        std::size_t left = end_ - next_;
        const char* line_end = static_cast<const char*>(std::memchr(start, '\n', left));
        std::size_t before_end = line_end ? static_cast<std::size_t>(line_end - start) : left;
        const char* mark = dos_ ? static_cast<const char*>(std::memchr(start, 26, before_end))
                                : nullptr;  // Ctrl-Z ends a DOS file
        std::size_t take = mark ? static_cast<std::size_t>(mark - start) : before_end;
        std::size_t room = kMostLineBytes - line.size();
        line.append(start, std::min(take, room));
        cut = cut || take > room;
        next_ += take;
        if (mark) {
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

bool TextFileReader::Fill() {
    if (buffer_.empty()) buffer_.resize(64 * 1024);
    next_ = 0;
    end_ = std::fread(buffer_.data(), 1, buffer_.size(), file_);
    return end_ > 0;
}

bool TextFileReader::failed() const { return file_ && std::ferror(file_); }
