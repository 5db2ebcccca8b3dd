// Giving the terminal back when the program is stopped by a signal or
// crashes, with only what is safe inside a signal handler.
#pragma once

#include <string_view>

// Before curses starts: remembers the terminal's modes.
void SaveTerminalForSignals();
// After curses has started: learns how to leave its screen and installs the
// handlers of every signal whose default action ends the program (they give
// the terminal back and then end it as the signal would), and of SIGTSTP,
// SIGTTIN, SIGTTOU and SIGCONT (the terminal is given back while stopped and
// taken again after).
void ArmTerminalSignals();
// What gives the terminal its whole screen to scroll again (the game keeps a
// scroll region set), sent first whenever it is given back on a signal.
void KeepRegionResetForSignals(std::string_view sequence);
// After a normal restore there is nothing left to give back.
void ForgetTerminalForSignals();
// True once after a stop and a SIGCONT: the whole screen is to be drawn again.
bool TakeRepaintRequest();
