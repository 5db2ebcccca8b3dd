// Keys of the terminal in the PC's form: characters as PC bytes, the
// function and cursor keys as 27 and their PC scan code.
#pragma once

#include <cwchar>

// The PC scan code of a curses key code, or 0 when the key has none.
int ScanCodeOfKey(int key);
// The PC byte of a typed character: Enter 13, Backspace 8, code page 437 for
// the rest; -1 for a character the code page lacks.
int ByteOfTypedCharacter(wint_t character);
