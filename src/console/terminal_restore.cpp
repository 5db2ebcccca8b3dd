// Giving the terminal back when the program is stopped by a signal or crashes.
#include "console/terminal_restore.h"

#include <curses.h>
#include <signal.h>
#include <term.h>
#include <termios.h>
#include <unistd.h>

#include <cstring>

namespace {

termios saved_modes;
bool have_modes = false;
volatile sig_atomic_t armed = 0;
char leave_sequence[256];  // normal attributes, visible cursor, main screen
std::size_t leave_length = 0;

constexpr int kSignals[] = {SIGTERM, SIGHUP, SIGQUIT, SIGSEGV, SIGBUS, SIGFPE, SIGABRT};

void AddCapability(const char* name) {
    char* sequence = tigetstr(const_cast<char*>(name));
    if (!sequence || sequence == reinterpret_cast<char*>(-1)) return;
    std::size_t length = std::strlen(sequence);
    if (leave_length + length >= sizeof leave_sequence) return;
    std::memcpy(leave_sequence + leave_length, sequence, length);
    leave_length += length;
}

// Restores the terminal, then lets the signal do what it would have done
// (the handler was reset to the default on entry).
void OnFatalSignal(int signal_number) {
    if (armed) {
        armed = 0;
        if (leave_length > 0) {
            ssize_t ignored = write(STDOUT_FILENO, leave_sequence, leave_length);
            (void)ignored;
        }
        if (have_modes) tcsetattr(STDIN_FILENO, TCSANOW, &saved_modes);
    }
    raise(signal_number);
}

}  // namespace

void SaveTerminalForSignals() { have_modes = tcgetattr(STDIN_FILENO, &saved_modes) == 0; }

void ArmTerminalSignals() {
    leave_length = 0;
    AddCapability("sgr0");
    AddCapability("cnorm");
    AddCapability("rmcup");
    struct sigaction action {};
    action.sa_handler = OnFatalSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESETHAND | SA_NODEFER;
    for (int signal_number : kSignals) sigaction(signal_number, &action, nullptr);
    signal(SIGINT, SIG_IGN);  // Ctrl-C does not end the game
    armed = 1;
}

void ForgetTerminalForSignals() { armed = 0; }
