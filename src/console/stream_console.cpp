// Keys and line input of the stream consoles: one byte a key press.
#include "console/stream_console.h"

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

// The RETURN pauses: the typing is echoed and edited here, not by the caller.
bool StreamConsole::ReadLine(std::string& line) {
    line.clear();
    for (;;) {
        int key = ReadKey();
        if (key < 0) {
            Write("\r\n");
            return false;
        }
        if (key == 13) {
            WriteEcho("\r\n");
            return true;
        }
        if (key == 8) {
            if (!line.empty()) {
                line.pop_back();
                WriteEcho("\b \b");
            }
            continue;
        }
        line += static_cast<char>(key);
        WriteEcho(std::string(1, static_cast<char>(key)));
    }
}
