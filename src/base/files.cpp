// Game files on a case-sensitive file system, and DOS text files read line by line.
#include "base/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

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

std::string FindFileIgnoringCase(const std::string& name, Links links) {
    if (name.empty()) return "";
    if (IsRegularFile(name, links)) return name;
    if (name.find('/') != std::string::npos) return "";
    DIR* directory = opendir(".");
    if (!directory) return "";
    std::string found;
    while (dirent* entry = readdir(directory)) {
        if (strcasecmp(entry->d_name, name.c_str()) == 0 && IsRegularFile(entry->d_name, links)) {
            found = entry->d_name;
            break;
        }
    }
    closedir(directory);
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

TextFileReader::TextFileReader(const std::string& path, Links links) {
    std::string found = FindFileIgnoringCase(path, links);
    if (!found.empty()) file_ = OpenForReading(found, links);
}

TextFileReader::~TextFileReader() {
    if (file_) std::fclose(file_);
}

bool TextFileReader::ReadLine(std::string& line) {
    line.clear();
    if (!file_ || ended_) return false;
    int c = 0;
    bool any = false;
    while ((c = std::fgetc(file_)) != EOF) {
        any = true;
        if (c == 26) {  // Ctrl-Z: the end of a DOS text file
            ended_ = true;
            break;
        }
        if (c == '\n') break;
        line.push_back(static_cast<char>(c));
    }
    if (c == EOF) ended_ = true;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!any || (ended_ && c == 26 && line.empty())) return false;
    ++line_number_;
    return true;
}

bool TextFileReader::failed() const { return file_ && std::ferror(file_); }
