// The terminal's keys read from its input, matched and decoded as curses
// would, at a few instructions for a plain byte.
#ifndef _XOPEN_SOURCE_EXTENDED
#define _XOPEN_SOURCE_EXTENDED 1
#endif
#include "console/terminal_key_reader.h"

#include <curses.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <cwchar>

namespace {

volatile sig_atomic_t resize_pending = 0;

void OnResizeSignal(int) { resize_pending = 1; }

bool TakeResize() {
    if (!resize_pending) return false;
    resize_pending = 0;
    return true;
}

long MonotonicMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long>(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

// The length of the well-formed UTF-8 character `bytes` starts, 0 where it
// is unfinished, -1 where it is not a well-formed start (surrogates and the
// forms past U+10FFFF included: the C library judges those).
int WellFormedUtf8(const unsigned char* bytes, std::size_t count, int& character) {
    unsigned char lead = bytes[0];
    int length = lead >= 0xC2 && lead <= 0xDF   ? 2
                 : lead >= 0xE0 && lead <= 0xEF ? 3
                 : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                : 0;
    if (length == 0) return -1;
    unsigned char low = lead == 0xE0 ? 0xA0 : lead == 0xF0 ? 0x90 : 0x80;
    unsigned char high = lead == 0xED ? 0x9F : lead == 0xF4 ? 0x8F : 0xBF;
    int value = lead & (0x7F >> length);
    for (std::size_t i = 1; i < count && i < static_cast<std::size_t>(length); ++i) {
        unsigned char byte = bytes[i];
        if (byte < (i == 1 ? low : 0x80) || byte > (i == 1 ? high : 0xBF)) return -1;
        value = (value << 6) | (byte & 0x3F);
    }
    if (count < static_cast<std::size_t>(length)) return 0;
    character = value;
    return length;
}

int ScreenSizeFromEnvironment(const char* name) {
    const char* text = std::getenv(name);
    return text ? std::atoi(text) : 0;
}

}  // namespace

KeyTable::KeyTable(std::vector<KeyBinding> bindings) : bindings_(std::move(bindings)) {
    std::erase_if(bindings_, [](const KeyBinding& binding) { return binding.sequence.empty(); });
    std::sort(bindings_.begin(), bindings_.end(),
              [](const KeyBinding& a, const KeyBinding& b) { return a.sequence < b.sequence; });
    for (const KeyBinding& binding : bindings_)
        first_bytes_[static_cast<unsigned char>(binding.sequence[0])] = true;
}

// Sorted, the sequences that start with `bytes` follow it at once.
KeyTable::Match KeyTable::Find(std::string_view bytes, int& code) const {
    auto found =
        std::lower_bound(bindings_.begin(), bindings_.end(), bytes,
                         [](const KeyBinding& binding, std::string_view b) { return binding.sequence < b; });
    if (found == bindings_.end() || !std::string_view(found->sequence).starts_with(bytes))
        return Match::kNone;
    if (found->sequence.size() != bytes.size()) return Match::kPrefix;
    code = found->code;
    return Match::kWhole;
}

long FileKeySource::Read(char* bytes, std::size_t size) {
    return static_cast<long>(::read(fd_, bytes, size));
}

// A signal does not shorten the wait; the end of the input is no byte.
bool FileKeySource::WaitForByte(int milliseconds) {
    long end = MonotonicMilliseconds() + milliseconds;
    for (;;) {
        pollfd input{fd_, POLLIN, 0};
        int ready = poll(&input, 1, static_cast<int>(std::max(0L, end - MonotonicMilliseconds())));
        if (ready >= 0 || errno != EINTR) return ready > 0 && (input.revents & POLLIN);
    }
}

KeyReader::KeyReader(KeySource& source, std::vector<KeyBinding> bindings, bool utf8, int escape_delay)
    : source_(source), table_(std::move(bindings)), utf8_(utf8), escape_delay_(escape_delay) {}

// More bytes after those buffered; false with the failure's kind when none
// came (an error or the end of the input, or a signal).
bool KeyReader::FillBuffer(KeyRead::Kind& failure) {
    if (start_ == end_) start_ = end_ = 0;
    if (end_ == sizeof buffer_) {
        std::memmove(buffer_, buffer_ + start_, end_ - start_);
        end_ -= start_;
        start_ = 0;
    }
    errno = 0;
    long got = source_.Read(buffer_ + end_, sizeof buffer_ - end_);
    if (got > 0) {
        end_ += static_cast<std::size_t>(got);
        return true;
    }
    failure = got < 0 && errno == EINTR ? KeyRead::Kind::kInterrupted : KeyRead::Kind::kError;
    return false;
}

// A byte, a key code, or why neither came: a key taken back first, then a
// resize, then the bytes, a sequence of them matched whole where it can be.
KeyReader::RawKey KeyReader::NextRaw() {
    if (has_pushed_back_) {
        has_pushed_back_ = false;
        return pushed_back_;
    }
    if (TakeResize()) return {KeyRead::Kind::kCode, KEY_RESIZE};
    if (start_ == end_) {
        KeyRead::Kind failure;
        if (!FillBuffer(failure)) {
            if (TakeResize()) return {KeyRead::Kind::kCode, KEY_RESIZE};
            return {failure, 0};
        }
    }
    auto byte = static_cast<unsigned char>(buffer_[start_]);
    if (!table_.Starts(byte)) {
        ++start_;
        return {KeyRead::Kind::kCharacter, byte};
    }
    return MatchSequence();
}

// Byte by byte, each next one waited for as long as the escape delay: a
// whole sequence is its key; a byte that fits none, or a wait in vain, gives
// the first byte alone and leaves the rest to be read again. An input that
// ends meanwhile leaves them all.
KeyReader::RawKey KeyReader::MatchSequence() {
    for (std::size_t length = 1;; ++length) {
        int code = 0;
        KeyTable::Match match = table_.Find(std::string_view(buffer_ + start_, length), code);
        if (match == KeyTable::Match::kNone) break;
        if (match == KeyTable::Match::kWhole) {
            start_ += length;
            return {KeyRead::Kind::kCode, code};
        }
        if (start_ + length < end_) continue;
        if (!source_.WaitForByte(escape_delay_)) break;
        KeyRead::Kind failure;
        if (!FillBuffer(failure)) return {failure, 0};
    }
    return {KeyRead::Kind::kCharacter, static_cast<unsigned char>(buffer_[start_++])};
}

// As wget_wch: bytes are gathered until they make a character; a key code
// among them, or more bytes than it keeps, is taken back and the character
// given up as an error.
KeyRead KeyReader::Next() {
    for (std::size_t count = 0;;) {
        RawKey raw = NextRaw();
        if (raw.kind == KeyRead::Kind::kCharacter && count == 0 && raw.value < 0x80 && utf8_)
            return {KeyRead::Kind::kCharacter, raw.value};
        if (raw.kind == KeyRead::Kind::kError || raw.kind == KeyRead::Kind::kInterrupted)
            return {raw.kind, 0};
        if (raw.kind == KeyRead::Kind::kCode && count == 0) return {raw.kind, raw.value};
        if (raw.kind == KeyRead::Kind::kCode || count + 1 >= sizeof character_) {
            has_pushed_back_ = true;
            pushed_back_ = raw;
            return {KeyRead::Kind::kError, 0};
        }
        character_[count++] = static_cast<char>(raw.value);
        int character = 0;
        int length = DecodeCharacter(count, character);
        if (length >= 0) return {KeyRead::Kind::kCharacter, character};
        if (length == kNeverACharacter) return DropBrokenCharacter(count, raw);
    }
}

// Bytes that can start no character are dropped, so that the keys typed
// after them still come (wget_wch gathered up to 144 bytes and lost them
// all); the last byte read starts afresh, as it may begin a character.
KeyRead KeyReader::DropBrokenCharacter(std::size_t count, const RawKey& last) {
    if (count > 1) {
        has_pushed_back_ = true;
        pushed_back_ = last;
    }
    return {KeyRead::Kind::kNotACharacter, 0};
}

// The length of the character the gathered bytes make, -1 while they are
// its unfinished start, or kNeverACharacter when no byte can follow to make one.
int KeyReader::DecodeCharacter(std::size_t count, int& character) const {
    const auto* bytes = reinterpret_cast<const unsigned char*>(character_);
    if (utf8_) {
        if (bytes[0] < 0x80) {
            character = bytes[0];
            return 1;
        }
        int length = WellFormedUtf8(bytes, count, character);
        if (length > 0) return length;
        if (length == 0) return -1;
    }
    std::mbstate_t state{};
    wchar_t wide = 0;
    std::size_t length = std::mbrtowc(&wide, character_, count, &state);
    if (length == static_cast<std::size_t>(-1)) return kNeverACharacter;
    if (length == static_cast<std::size_t>(-2)) return -1;
    character = static_cast<int>(wide);
    return static_cast<int>(length);
}

void WatchTerminalResizes() {
    struct sigaction action {};
    action.sa_handler = OnResizeSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = 0;  // the read is interrupted, not resumed
    sigaction(SIGWINCH, &action, nullptr);
}

void ResizeCursesToTerminal() {
    int rows = 0, columns = 0;
    winsize size{};
    if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0) {
        rows = size.ws_row;
        columns = size.ws_col;
    }
    if (int value = ScreenSizeFromEnvironment("LINES"); value > 0) rows = value;
    if (int value = ScreenSizeFromEnvironment("COLUMNS"); value > 0) columns = value;
    // Curses keeps the size it last found as terminfo's, and falls back on it.
    if (rows <= 0) rows = LINES;
    if (columns <= 0) columns = COLS;
    if (rows <= 0) rows = 24;
    if (columns <= 0) columns = 80;
    if (rows != LINES || columns != COLS) {
        resize_term(rows, columns);
        clearok(curscr, TRUE);  // what the terminal shows is not known
    }
}
