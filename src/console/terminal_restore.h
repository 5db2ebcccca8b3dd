// Giving the terminal back when the program is stopped by a signal or
// crashes, with only what is safe inside a signal handler.
#pragma once

// Before curses starts: remembers the terminal's modes.
void SaveTerminalForSignals();
// After curses has started: learns how to leave its screen and installs the
// handlers of SIGTERM, SIGHUP, SIGQUIT, SIGSEGV, SIGBUS, SIGFPE and SIGABRT.
void ArmTerminalSignals();
// After a normal restore there is nothing left to give back.
void ForgetTerminalForSignals();
