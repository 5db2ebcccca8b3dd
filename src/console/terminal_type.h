// What the terminal type (TERM) says the terminal can do.
#pragma once

// Full-screen play needs a terminal type that can move the cursor; a dumb,
// unknown or missing one gets the plain stream.
bool TerminalCanPositionCursor();
