// The terminal's keys read from its input: the bytes waiting taken with one
// read, the escape sequences curses knows for the terminal matched against
// them, and characters decoded as curses' wget_wch decodes them.
#pragma once

#include <climits>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// A sequence of bytes the terminal sends for one key, and its curses code.
struct KeyBinding {
    std::string sequence;
    int code = 0;
};

// The bound sequences, looked up as curses walks its tree of them: the first
// whole sequence met wins, even where a longer one starts with it.
class KeyTable {
  public:
    enum class Match { kNone, kPrefix, kWhole };
    explicit KeyTable(std::vector<KeyBinding> bindings);
    bool Starts(unsigned char byte) const { return first_bytes_[byte]; }
    // How `bytes` stands to the sequences; the code in `code` when kWhole.
    Match Find(std::string_view bytes, int& code) const;

  private:
    std::vector<KeyBinding> bindings_;  // sorted by their bytes
    bool first_bytes_[256] = {};
};

// Where the keys' bytes come from: the terminal, or a test's script.
class KeySource {
  public:
    virtual ~KeySource() = default;
    // Up to `size` bytes: how many came, 0 at the end of the input, -1 on
    // an error (errno says which; EINTR for a signal).
    virtual long Read(char* bytes, std::size_t size) = 0;
    // Whether a byte comes within `milliseconds`.
    virtual bool WaitForByte(int milliseconds) = 0;
};

// A file descriptor: blocks in read() while nothing is buffered, and polls
// with a time limit only while a sequence waits for its next byte.
class FileKeySource : public KeySource {
  public:
    explicit FileKeySource(int fd) : fd_(fd) {}
    long Read(char* bytes, std::size_t size) override;
    bool WaitForByte(int milliseconds) override;

  private:
    int fd_;
};

// What one read of a key gives, much as wget_wch gives it: a character, a
// curses key code (KEY_RESIZE after a SIGWINCH), an error (the end of the
// input, a key code that broke off a character), a signal that interrupted
// it, or bytes that make no character (dropped).
struct KeyRead {
    enum class Kind { kCharacter, kCode, kError, kInterrupted, kNotACharacter };
    Kind kind = Kind::kError;
    int value = 0;
};

class KeyReader {
  public:
    // `utf8`: the locale's characters are UTF-8 (decoded here); otherwise
    // the C library decodes them. `escape_delay`: milliseconds a sequence
    // waits for its next byte before its bytes count as keys of their own.
    KeyReader(KeySource& source, std::vector<KeyBinding> bindings, bool utf8, int escape_delay);
    KeyRead Next();
    // Bytes read and not yet given as keys (a paste, a broken sequence).
    bool HasBufferedBytes() const { return start_ < end_ || has_pushed_back_; }

  private:
    struct RawKey {
        KeyRead::Kind kind;  // kCharacter for a byte
        int value;
    };
    RawKey NextRaw();
    RawKey MatchSequence();
    bool FillBuffer(KeyRead::Kind& failure);
    static constexpr int kNeverACharacter = -2;
    int DecodeCharacter(std::size_t count, int& character) const;
    KeyRead DropBrokenCharacter(std::size_t count, const RawKey& last);

    KeySource& source_;
    KeyTable table_;
    bool utf8_;
    int escape_delay_;
    char buffer_[512];
    std::size_t start_ = 0, end_ = 0;
    // A key taken back (it broke off a character): given next as it is.
    bool has_pushed_back_ = false;
    RawKey pushed_back_{};
    // The bytes of the character being collected, as many as wget_wch keeps.
    char character_[MB_LEN_MAX * 9 + 1];
};

// From now on a SIGWINCH interrupts the read and comes as KEY_RESIZE.
void WatchTerminalResizes();
// Curses told the terminal's new size (LINES and COLS), found as curses
// finds it: the terminal's own, unless LINES or COLUMNS is set, or else
// the size it had, or else 24 x 80.
void ResizeCursesToTerminal();
