// Game files on a case-sensitive file system, and DOS text files read line by line.
#pragma once

#include <cstddef>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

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

// Makes the directory and the ones above it that are missing, each with
// `mode` (less the umask): "" or the reason of the call that failed.
std::string MakeDirectories(const std::string& directory, unsigned mode = 0777);

// A text file from DOS read line by line: a trailing carriage return is
// dropped and a Ctrl-Z ends the file. A line keeps at most kMostLineBytes
// (far more than any line of a game, which holds at most 80); the rest of a
// longer one is skipped, and the file's own checks judge what is left.
//
// A text file that does not come from DOS (a recorded session, the
// configuration) is opened by its exact name, and a Ctrl-Z in it is a byte
// like any other. Such a file is typed by people, and may be no file at all
// (/dev/zero): a line without an end within kMostPlainLineBytes, or one
// holding a NUL byte, ends the reading as a fault instead of reading on.
enum class TextKind { kDos, kPlain };
enum class LineFault { kNone, kTooLong, kNulByte };
class TextFileReader {
  public:
    static constexpr std::size_t kMostLineBytes = 4096;
    static constexpr std::size_t kMostPlainLineBytes = 1 << 20;
    explicit TextFileReader(const std::string& path, Links links = Links::kFollow,
                            TextKind kind = TextKind::kDos);
    ~TextFileReader();
    TextFileReader(const TextFileReader&) = delete;
    TextFileReader& operator=(const TextFileReader&) = delete;
    bool is_open() const { return fd_ >= 0; }
    int descriptor() const { return fd_; }
    // False at the end of the file (or at a Ctrl-Z, or at a fault).
    bool ReadLine(std::string& line);
    // The same, the line a view that stays valid until the next read. Inline
    // for the common line, whole in the buffer: a game's main file has
    // thousands of short ones.
    bool ReadLine(std::string_view& line) { return TakeLineInBuffer(line) || ReadLineBeyondBuffer(line); }
    // The whole lines ahead in the buffer, up to the Ctrl-Z that ends a DOS
    // file (perhaps none, or a line cut off by the buffer's end): for a reader
    // that takes its commonest lines itself and leaves the rest to ReadLine.
    std::string_view Ahead() const {
        if (next_ >= end_ || ended_) return {};
        return std::string_view(buffer_.get() + next_, (end_ < mark_ ? end_ : mark_) - next_);
    }
    // Passes over the first `bytes` of Ahead(), a short line and its '\n', as read.
    void TakeAhead(std::size_t bytes) {
        next_ += bytes;
        line_cut_ = false;
        ++line_number_;
    }
    int line_number() const { return line_number_; }
    // Whether the line last read was longer than kMostLineBytes, and so cut.
    bool line_cut() const { return line_cut_; }
    // A read error, or the fault that ended a file that is not from DOS.
    bool failed() const { return read_error_ || fault_ != LineFault::kNone; }
    LineFault fault() const { return fault_; }

  private:
    bool Fill();
    // The common case, read where it lies: a whole line before the buffer's
    // end, with no Ctrl-Z, and short enough.
    bool TakeLineInBuffer(std::string_view& line) {
        if (next_ >= end_ || ended_) return false;
        const char* start = buffer_.get() + next_;
        const std::size_t left = (end_ < mark_ ? end_ : mark_) - next_;
        const char* line_end = static_cast<const char*>(std::memchr(start, '\n', left));
        if (!line_end) return false;
        std::size_t length = static_cast<std::size_t>(line_end - start);
        if (length > kMostLineBytes || (!dos_ && std::memchr(start, 0, length))) return false;
        next_ += length + 1;
        if (length > 0 && start[length - 1] == '\r') --length;
        line = std::string_view(start, length);
        line_cut_ = false;
        ++line_number_;
        return true;
    }
    bool ReadLineBeyondBuffer(std::string_view& line);
    bool GatherLine(std::string& line);
    bool TakePlainPiece(const char* piece, std::size_t size);

    int fd_ = -1;
    std::unique_ptr<char[]> buffer_;
    std::size_t next_ = 0, end_ = 0;
    std::size_t mark_ = 0;            // the buffer's first Ctrl-Z that ends a DOS file, or end_
    std::string gathered_;            // a line that crossed the end of the buffer
    std::size_t gathered_bytes_ = 0;  // its length before any cut
    bool ended_ = false;
    bool line_cut_ = false;
    bool dos_ = true;
    bool read_error_ = false;
    LineFault fault_ = LineFault::kNone;
    int line_number_ = 0;
};
