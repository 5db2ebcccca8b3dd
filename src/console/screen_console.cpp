// What the full-screen consoles share: writing to their PcScreen, and keys.
#include "console/screen_console.h"

#include "console/line_editing.h"

void ScreenConsole::Write(std::string_view text) {
    if (!open_) return;
    for (int bells = screen_.Write(text); bells > 0; --bells) Bell();
    if (!screen_.DrawingStatus()) Shown(text);
}

void ScreenConsole::ClearWindow() {
    if (!open_) return;
    screen_.ClearWindow();
    Cleared();
}

// An extended key is 27 and then its scan code, read as the next key. What
// changed is drawn only when the read would wait: the echoes of keys already
// typed go out together.
int ScreenConsole::ReadKey() {
    if (!open_) return -1;
    if (pending_scan_code_ >= 0) {
        int scan_code = pending_scan_code_;
        pending_scan_code_ = -1;
        return scan_code;
    }
    if (!KeyWaiting()) Show();
    for (;;) {
        int key = NextKey();
        if (key == kNoKey) continue;
        if (key < kScanCodeKey) return key;
        if (editing_line_) continue;
        pending_scan_code_ = key - kScanCodeKey;
        return 27;
    }
}

// The RETURN pauses: the cursor and function keys mean nothing in them.
bool ScreenConsole::ReadLine(std::string& line) {
    editing_line_ = true;
    bool read = ReadEditedLine(*this, line);
    editing_line_ = false;
    return read;
}
