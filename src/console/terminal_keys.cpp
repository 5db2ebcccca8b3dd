// Keys of the terminal in the PC's form.
#include "console/terminal_keys.h"

#include <curses.h>

#include "base/cp437.h"

int ScanCodeOfKey(int key) {
    if (key >= KEY_F(1) && key <= KEY_F(10)) return 59 + (key - KEY_F(1));
    switch (key) {
        case KEY_HOME:
            return 71;
        case KEY_UP:
            return 72;
        case KEY_PPAGE:
            return 73;
        case KEY_LEFT:
            return 75;
        case KEY_RIGHT:
            return 77;
        case KEY_END:
            return 79;
        case KEY_DOWN:
            return 80;
        case KEY_NPAGE:
            return 81;
        case KEY_IC:
            return 82;
        case KEY_DC:
            return 83;
        default:
            return 0;
    }
}

int ByteOfTypedCharacter(wint_t character) {
    if (character == L'\r' || character == L'\n') return 13;
    if (character == 127 || character == 8) return 8;
    if (character < 128) return static_cast<int>(character);
    return Cp437OfUnicode(static_cast<char32_t>(character));
}

PageMove ScrollbackMoveOfKey(int key, bool is_code) {
    constexpr int kCtrlB = 2, kCtrlF = 6;
    if (is_code)
        return key == KEY_SPREVIOUS ? PageMove::kBack
               : key == KEY_SNEXT   ? PageMove::kForward
                                    : PageMove::kNone;
    return key == kCtrlB ? PageMove::kBack : key == kCtrlF ? PageMove::kForward : PageMove::kNone;
}
