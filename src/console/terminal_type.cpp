// What the terminal type says, asked of terminfo apart from the screen's
// code (its header defines names that would clash there).
#include "console/terminal_type.h"

#include <curses.h>
#include <term.h>
#include <unistd.h>

bool TerminalCanPositionCursor() {
    int error = 0;
    if (setupterm(nullptr, STDOUT_FILENO, &error) != OK) return false;
    const char* move = tigetstr(const_cast<char*>("cup"));
    bool can = move != nullptr && move != reinterpret_cast<char*>(-1);
    del_curterm(cur_term);
    cur_term = nullptr;
    return can;
}
