// Keys of the terminal in the PC's form: characters as PC bytes, the
// function and cursor keys as 27 and their PC scan code.
#pragma once

#include <cwchar>
#include <vector>

#include "console/scrollback_view.h"
#include "console/terminal_key_reader.h"

// Teaches curses the keys as terminals send them outside the keypad mode
// that terminfo knows (the cursor keys of xterm's normal mode, and others).
void DefineExtraKeys();
// Every sequence curses has bound for the terminal in use (its terminfo keys
// and the extra ones), with the code it gives for each.
std::vector<KeyBinding> CursesKeyBindings();
// The same found by asking curses for every key code it has: exact, and
// some hundred times dearer.
std::vector<KeyBinding> CursesKeyBindingsOfEveryCode();
// The PC scan code of a curses key code, or 0 when the key has none.
int ScanCodeOfKey(int key);
// The PC byte of a typed character: Enter 13, Backspace 8, code page 437 for
// the rest; -1 for a character the code page lacks.
int ByteOfTypedCharacter(wint_t character);
// The scrollback's keys: Shift+Page Up and Shift+Page Down, or Ctrl-B and
// Ctrl-F where the terminal keeps Shift+Page Up for its own scrollback.
// `key` is a curses key code when `is_code`, else a typed character.
PageMove ScrollbackMoveOfKey(int key, bool is_code);
