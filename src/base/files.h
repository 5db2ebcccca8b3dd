// Game files on a case-sensitive file system, and DOS text files read line by line.
#pragma once

#include <cstdio>
#include <string>

// Whether a symlink counts as the file it points to. The saved games and the
// order form refuse them: a game's directory may come from anyone, and a link
// there could lead to any file of the player's.
enum class Links { kFollow, kRefuse };
// A regular file of that name (found ignoring case) can be opened for reading.
bool FileExists(const std::string& name, Links links = Links::kFollow);
// The name on disk of a file in the current directory: the exact name when it
// exists, else the first name that matches ignoring case, else "".
std::string FindFileIgnoringCase(const std::string& name, Links links = Links::kFollow);
// The same within `directory`: the name on disk (without the directory), or
// "" (also for a name holding a "/").
std::string FindFileIgnoringCaseIn(const std::string& directory, const std::string& name,
                                   Links links = Links::kFollow);
// Opens a regular file that is not a symlink (O_NOFOLLOW, then fstat): the
// descriptor, or -1 with errno set.
int OpenRegularFile(const std::string& path, int flags, unsigned mode = 0);

// A text file from DOS read line by line: a trailing carriage return is
// dropped and a Ctrl-Z ends the file. A line keeps at most kMostLineBytes
// (far more than any line of a game, which holds at most 80); the rest of a
// longer one is skipped, and the file's own checks judge what is left.
// Makes the directory and the ones above it that are missing, each with
// `mode` (less the umask): "" or the reason of the call that failed.
std::string MakeDirectories(const std::string& directory, unsigned mode = 0777);

// A text file that does not come from DOS (a recorded session) is opened by
// its exact name, and a Ctrl-Z in it is a byte like any other.
enum class TextKind { kDos, kPlain };
class TextFileReader {
  public:
    static constexpr std::size_t kMostLineBytes = 4096;
    explicit TextFileReader(const std::string& path, Links links = Links::kFollow,
                            TextKind kind = TextKind::kDos);
    ~TextFileReader();
    TextFileReader(const TextFileReader&) = delete;
    TextFileReader& operator=(const TextFileReader&) = delete;
    bool is_open() const { return file_ != nullptr; }
    int descriptor() const { return file_ ? fileno(file_) : -1; }
    // False at the end of the file (or at a Ctrl-Z).
    bool ReadLine(std::string& line);
    int line_number() const { return line_number_; }
    // Whether the line last read was longer than kMostLineBytes, and so cut.
    bool line_cut() const { return line_cut_; }
    bool failed() const;

  private:
    bool Fill();

    std::FILE* file_ = nullptr;
    std::string buffer_;
    std::size_t next_ = 0, end_ = 0;
    bool ended_ = false;
    bool line_cut_ = false;
    bool dos_ = true;
    int line_number_ = 0;
};
