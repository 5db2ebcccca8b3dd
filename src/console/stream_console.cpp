// Keys and line input of the stream consoles: one byte a key press.
#include "console/stream_console.h"

#include "console/line_editing.h"

// CR, LF and CR LF are one Enter (13); DEL and Ctrl-H are Backspace (8).
int StreamConsole::ReadKey() {
    for (;;) {
        int byte = NextByte();
        if (byte < 0) return -1;
        bool lf_after_cr = byte == '\n' && after_cr_;
        after_cr_ = byte == '\r';
        if (lf_after_cr) continue;
        if (byte == '\r' || byte == '\n') return 13;
        if (byte == 127) return 8;
        return byte;
    }
}

std::string_view StreamConsole::WaitingCharacters() {
    std::string_view bytes = WaitingBytes();
    std::size_t printable = 0;
    while (printable < bytes.size() && bytes[printable] >= ' ' && bytes[printable] <= '~') ++printable;
    return bytes.substr(0, printable);
}

void StreamConsole::SkipCharacters(std::size_t count) {
    if (count == 0) return;
    SkipBytes(count);
    after_cr_ = false;
}

bool StreamConsole::ReadLine(std::string& line) { return ReadEditedLine(*this, line); }
