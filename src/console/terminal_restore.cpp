// Giving the terminal back when the program is stopped by a signal or
// crashes, with only what is safe inside a signal handler.
#include "console/terminal_restore.h"

#include <curses.h>
#include <signal.h>
#include <term.h>
#include <termios.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <string>

#include "console/terminal_type.h"

namespace {

termios saved_modes;  // the player's, from before curses started
termios game_modes;   // the game's, taken again after a stop
bool have_modes = false;
volatile sig_atomic_t armed = 0;
volatile sig_atomic_t repaint_wanted = 0;
char leave_sequence[256];  // normal attributes, visible cursor, main screen
std::size_t leave_length = 0;
char enter_sequence[64];  // the game's screen again
std::size_t enter_length = 0;
char region_reset[64];  // the whole screen as the scroll region, the cursor kept
volatile sig_atomic_t region_reset_length = 0;

// Every signal whose default action ends the program. SIGINT is not among
// them: Ctrl-C does not end the game, so it is ignored.
constexpr int kEndingSignals[] = {SIGHUP,  SIGQUIT, SIGILL,    SIGTRAP, SIGABRT, SIGBUS,  SIGFPE,
                                  SIGUSR1, SIGSEGV, SIGUSR2,   SIGPIPE, SIGALRM, SIGTERM, SIGSTKFLT,
                                  SIGXCPU, SIGXFSZ, SIGVTALRM, SIGPROF, SIGIO,   SIGPWR,  SIGSYS};
// The signals that stop the program until a SIGCONT.
constexpr int kStopSignals[] = {SIGTSTP, SIGTTIN, SIGTTOU};

void AddCapability(const char* name, char* sequence_out, std::size_t size, std::size_t& length) {
    char* raw = tigetstr(const_cast<char*>(name));
    if (!raw || raw == reinterpret_cast<char*>(-1)) return;
    std::string sequence = WithoutPadding(raw);
    if (length + sequence.size() >= size) return;
    std::memcpy(sequence_out + length, sequence.data(), sequence.size());
    length += sequence.size();
}

void Put(const char* bytes, std::size_t length) {
    if (length == 0) return;
    ssize_t ignored = write(STDOUT_FILENO, bytes, length);
    (void)ignored;
}

void GiveTerminalBack() {
    Put(region_reset, static_cast<std::size_t>(region_reset_length));
    Put(leave_sequence, leave_length);
    if (have_modes) tcsetattr(STDIN_FILENO, TCSANOW, &saved_modes);
}

// Restores the terminal, then lets the signal do what it would have done
// (the handler was reset to the default on entry).
void OnEndingSignal(int signal_number) {
    if (armed) {
        armed = 0;
        GiveTerminalBack();
    }
    raise(signal_number);
}

void OnStopSignal(int signal_number);

void Install(int signal_number, void (*handler)(int), int flags) {
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = flags;
    sigaction(signal_number, &action, nullptr);
}

// While stopped the terminal is the shell's; on SIGCONT the game takes it
// again and its screen is drawn anew at the next key read.
void OnStopSignal(int signal_number) {
    int saved_errno = errno;
    bool was_armed = armed;
    if (was_armed) {
        tcgetattr(STDIN_FILENO, &game_modes);
        GiveTerminalBack();
    }
    signal(signal_number, SIG_DFL);
    sigset_t stop;
    sigemptyset(&stop);
    sigaddset(&stop, signal_number);
    sigprocmask(SIG_UNBLOCK, &stop, nullptr);
    raise(signal_number);  // stopped here until SIGCONT
    Install(signal_number, OnStopSignal, 0);
    if (was_armed && armed) {
        tcsetattr(STDIN_FILENO, TCSANOW, &game_modes);
        Put(enter_sequence, enter_length);
        repaint_wanted = 1;
    }
    errno = saved_errno;
}

// A SIGSTOP cannot be caught, but the SIGCONT after it can: the screen may
// have been written over meanwhile.
void OnContinue(int) {
    if (armed) repaint_wanted = 1;
}

bool Ignored(int signal_number) {
    struct sigaction old {};
    return sigaction(signal_number, nullptr, &old) == 0 && old.sa_handler == SIG_IGN;
}

}  // namespace

void SaveTerminalForSignals() { have_modes = tcgetattr(STDIN_FILENO, &saved_modes) == 0; }

void ArmTerminalSignals() {
    leave_length = enter_length = 0;
    AddCapability("sgr0", leave_sequence, sizeof leave_sequence, leave_length);
    AddCapability("cnorm", leave_sequence, sizeof leave_sequence, leave_length);
    AddCapability("rmcup", leave_sequence, sizeof leave_sequence, leave_length);
    AddCapability("smcup", enter_sequence, sizeof enter_sequence, enter_length);
    // A signal the player's shell set to be ignored (nohup) stays ignored.
    for (int signal_number : kEndingSignals)
        if (!Ignored(signal_number)) Install(signal_number, OnEndingSignal, SA_RESETHAND | SA_NODEFER);
    for (int signal_number = SIGRTMIN; signal_number <= SIGRTMAX; ++signal_number)
        if (!Ignored(signal_number)) Install(signal_number, OnEndingSignal, SA_RESETHAND | SA_NODEFER);
    for (int signal_number : kStopSignals)
        if (!Ignored(signal_number)) Install(signal_number, OnStopSignal, 0);
    Install(SIGCONT, OnContinue, 0);
    signal(SIGINT, SIG_IGN);  // Ctrl-C does not end the game
    armed = 1;
}

// A signal in the middle of the change finds no reset rather than half of one.
void KeepRegionResetForSignals(std::string_view sequence) {
    region_reset_length = 0;
    std::atomic_signal_fence(std::memory_order_seq_cst);
    if (sequence.size() > sizeof region_reset) return;
    std::memcpy(region_reset, sequence.data(), sequence.size());
    std::atomic_signal_fence(std::memory_order_seq_cst);
    region_reset_length = static_cast<sig_atomic_t>(sequence.size());
}

void ForgetTerminalForSignals() { armed = 0; }

bool TakeRepaintRequest() {
    if (!repaint_wanted) return false;
    repaint_wanted = 0;
    return true;
}
