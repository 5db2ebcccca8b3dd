// What the terminal type (TERM) says the terminal can do.
#pragma once

#include <cstddef>
#include <string>

// Full-screen play needs a terminal type that can move the cursor; a dumb,
// unknown or missing one gets the plain stream.
bool TerminalCanPositionCursor();
// A capability's text without its padding ($<5>, $<2*/>): the delays that
// old terminals needed, which a terminal of today would show as text.
std::string WithoutPadding(const char* capability);
