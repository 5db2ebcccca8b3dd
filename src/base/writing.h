// Writing files safely: every byte of a write, and a file replaced whole or
// not at all, keeping the mode of the file it replaces.
#pragma once

#include <string>
#include <string_view>

// Writes all of `bytes`, again after an interrupted write: false with errno
// set (EIO for a write that took nothing).
bool WriteAll(int fd, std::string_view bytes);

// A new file that is to replace `path`: made beside it, exclusively, under a
// name of its own (PATH.tmpXXXXXX, never followed through a link), with the
// mode of the file it replaces (a new file gets 0666 less the umask), and
// locked for as long as it is open, so that RemoveStrayTemporaries tells
// the temporary of a running program from one a killed program left.
class ReplacingFile {
  public:
    explicit ReplacingFile(std::string path) : path_(std::move(path)) {}
    ~ReplacingFile();  // a temporary never put in place goes again
    ReplacingFile(const ReplacingFile&) = delete;
    ReplacingFile& operator=(const ReplacingFile&) = delete;
    ReplacingFile(ReplacingFile&& other) noexcept;

    // Makes the temporary with the bytes, synced to the disk: "" or the
    // reason of the call that failed.
    std::string Write(std::string_view bytes);
    // Renames the temporary over the path: "" or why not.
    std::string PutInPlace();
    // Leaves the temporary where it is, for a later run to put in place.
    void Leave();
    const std::string& path() const { return path_; }
    const std::string& temporary() const { return temporary_; }

  private:
    void Discard();

    std::string path_;
    std::string temporary_;
    int fd_ = -1;
};

// Replaces `path` with `bytes` (ReplacingFile, then its directory synced, so
// that the new name survives a crash): "" or the reason.
std::string WriteFileReplacing(const std::string& path, std::string_view bytes);
// Syncs the directory that holds `path`.
void SyncDirectoryOf(const std::string& path);
// Removes the temporaries of `path` (PATH.tmpXXXXXX) that no running program
// holds: those left by a program that was killed while writing.
void RemoveStrayTemporaries(const std::string& path);
