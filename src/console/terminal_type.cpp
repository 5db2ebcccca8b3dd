// What the terminal type says, asked of terminfo apart from the screen's
// code (its header defines names that would clash there).
#include "console/terminal_type.h"

#include <curses.h>
#include <term.h>
#include <unistd.h>

#include <cstring>

bool TerminalCanPositionCursor() {
    int error = 0;
    if (setupterm(nullptr, STDOUT_FILENO, &error) != OK) return false;
    const char* move = tigetstr(const_cast<char*>("cup"));
    bool can = move != nullptr && move != reinterpret_cast<char*>(-1);
    del_curterm(cur_term);
    cur_term = nullptr;
    return can;
}

std::string WithoutPadding(const char* capability) {
    std::string text;
    for (const char* at = capability; *at;) {
        const char* end = at[0] == '$' && at[1] == '<' ? std::strchr(at + 2, '>') : nullptr;
        std::size_t inside = end ? static_cast<std::size_t>(end - at - 2) : 0;
        if (end && inside > 0 && std::strspn(at + 2, "0123456789.*/") == inside) {
            at = end + 1;
            continue;
        }
        text += *at++;
    }
    return text;
}
