// Game files on a case-sensitive file system, and DOS text files read line by line.
#include "text/text.h"

#include <dirent.h>
#include <strings.h>
#include <sys/stat.h>

namespace {

// stat follows symbolic links, so a link to a regular file counts, while a directory or a missing
// path does not.
bool IsRegularFile(const std::string& path) {
    struct stat info {};
    return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

}  // namespace

// The exact name is tried first. After that only the current directory is searched, so a path with
// a slash must match as written. An empty string means nothing was found.
std::string FindFileIgnoringCase(const std::string& name) {
    if (name.empty()) return "";
    if (IsRegularFile(name)) return name;
    if (name.find('/') != std::string::npos) return "";
    DIR* directory = opendir(".");
    if (!directory) return "";
    std::string found;
    while (dirent* entry = readdir(directory)) {
        // A directory whose name matches is passed over and the scan goes on. If several files
        // differ only in case, the first one readdir yields wins.
        if (strcasecmp(entry->d_name, name.c_str()) == 0 && IsRegularFile(entry->d_name)) {
            found = entry->d_name;
            break;
        }
    }
    closedir(directory);
    return found;
}

// Opening the file makes one that cannot be read count as absent.
bool FileExists(const std::string& name) {
    std::string found = FindFileIgnoringCase(name);
    if (found.empty()) return false;
    std::FILE* file = std::fopen(found.c_str(), "rb");
    if (!file) return false;
    std::fclose(file);
    return true;
}

TextFileReader::TextFileReader(const std::string& path) {
    std::string found = FindFileIgnoringCase(path);
    if (!found.empty()) file_ = std::fopen(found.c_str(), "rb");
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
    // With "abc" and then Ctrl-Z, this call returns "abc" and the next returns false. Ctrl-Z at
    // the start of a line gives no line, whereas a bare CR LF is a real, empty line and is
    // counted.
    if (!any || (ended_ && c == 26 && line.empty())) return false;
    ++line_number_;
    return true;
}

// A file that was never opened reports false here, so this tells a read error from a normal end,
// not a missing file.
bool TextFileReader::failed() const { return file_ && std::ferror(file_); }
