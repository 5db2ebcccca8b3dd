// A whole session on the largest game: 10,000 commands of walking, looking,
// taking and dropping, typed through a pipe in plain mode, or typed on an
// 80 x 24 pseudo-terminal in terminal mode. Reports turns per second
// (commands taken at the prompt; the session's other lines answer the
// screenful pauses) and the player's peak memory, without undo (--undo=0) and
// with the 100 levels it keeps by default.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/ptrace.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

namespace {

constexpr int kCommands = 10000;

// The typed session: RETURN for the introduction's pauses, then rounds of
// commands along the ring of rooms that no hostile creature guards.
std::string WriteSession() {
    std::string path = std::string(MAXIMAL_GAME_DIR) + "/session.txt";
    std::FILE* f = std::fopen(path.c_str(), "w");
    if (!f) return "";
    for (int k = 0; k < 6; ++k) std::fputs("\n", f);
    const char* round[] = {"look",           "get all",          "inventory", "drop all", "south",
                           "examine thing0", "get plain thing0", "drop it",   "l",        "s"};
    for (int k = 0; k < kCommands; ++k) std::fprintf(f, "%s\n", round[k % 10]);
    std::fclose(f);
    return path;
}

// The player's own peak resident memory, read while it is stopped at its exit
// (the kernel's count of a waited child would include this process's memory).
long PeakResidentKb(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
    return -1;
}

// The turns of a session's output: every prompt but the last, which met the
// end of the input.
long TurnsShown(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::string shown((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    long prompts = 0;
    for (std::size_t at = shown.find("What Now? "); at != std::string::npos;
         at = shown.find("What Now? ", at + 1))
        ++prompts;
    return prompts - 1;
}

// Lets a traced player go on from a stop; returns its peak memory when the
// stop was its exit, else `peak` unchanged.
long ContinueTraced(pid_t pid, int status, long peak) {
    if (status >> 8 == (SIGTRAP | (PTRACE_EVENT_EXIT << 8))) peak = PeakResidentKb(pid);
    int signal = WIFSTOPPED(status) && WSTOPSIG(status) != SIGTRAP ? WSTOPSIG(status) : 0;
    ptrace(PTRACE_CONT, pid, nullptr, signal);
    return peak;
}

// Waits for a traced player that has just started, and has it report its exit.
void StartTracing(pid_t pid) {
    int status = 0;
    waitpid(pid, &status, 0);  // stopped at the start of the program
    ptrace(PTRACE_SETOPTIONS, pid, nullptr, PTRACE_O_TRACEEXIT);
    ptrace(PTRACE_CONT, pid, nullptr, nullptr);
}

long PeakIfClean(int status, long peak) { return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? peak : -1; }

std::string MaximalGame() { return std::string(MAXIMAL_GAME_DIR) + "/MAXIMAL"; }

// Plays the session once in plain mode, showing into `output`; returns the
// peak memory in kB, or -1 on failure.
long RunPlain(const std::string& session, const std::string& output, const std::string& undo) {
    std::string game = MaximalGame();
    pid_t pid = fork();
    if (pid == 0) {
        int in = open(session.c_str(), O_RDONLY);
        int out = open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        dup2(in, 0);
        dup2(out, 1);
        ptrace(PTRACE_TRACEME, 0, nullptr, nullptr);
        execl(TALEPLAY_PATH, TALEPLAY_PATH, "--plain", "--no-delay", "--seed=1", undo.c_str(), game.c_str(),
              nullptr);
        _exit(127);
    }
    StartTracing(pid);
    int status = 0;
    long peak = -1;
    while (waitpid(pid, &status, 0) == pid && !WIFEXITED(status) && !WIFSIGNALED(status))
        peak = ContinueTraced(pid, status, peak);
    return PeakIfClean(status, peak);
}

// The session as typed on a terminal: RETURN for each line, then QUIT and Y.
std::string TerminalKeys(const std::string& session) {
    std::ifstream in(session, std::ios::binary);
    std::string keys((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::replace(keys.begin(), keys.end(), '\n', '\r');
    return keys + "QUIT\rY\r";
}

// Plays the session once in terminal mode, typing it as fast as the player
// reads and keeping what it shows in `output`; returns the peak memory in kB,
// or -1 on failure (or when the player shows nothing for ten seconds).
long RunTerminal(const std::string& session, const std::string& output, const std::string& undo) {
    std::string game = MaximalGame(), keys = TerminalKeys(session);
    winsize size{24, 80, 0, 0};
    int master = -1;
    pid_t pid = forkpty(&master, nullptr, nullptr, &size);
    if (pid == 0) {
        setenv("TERM", "xterm", 1);
        ptrace(PTRACE_TRACEME, 0, nullptr, nullptr);
        execl(TALEPLAY_PATH, TALEPLAY_PATH, "--no-delay", "--seed=1", undo.c_str(), game.c_str(), nullptr);
        _exit(127);
    }
    if (pid < 0) return -1;
    StartTracing(pid);
    std::FILE* shown = std::fopen(output.c_str(), "wb");
    std::size_t sent = 0;
    long peak = -1;
    int status = 0, quiet_polls = 0;
    char buffer[65536];
    while (quiet_polls < 1000) {
        pollfd poll_master{master, static_cast<short>(POLLIN | (sent < keys.size() ? POLLOUT : 0)), 0};
        poll(&poll_master, 1, 10);
        bool busy = false;
        if (poll_master.revents & POLLIN) {
            ssize_t got = read(master, buffer, sizeof buffer);
            if (got > 0 && shown) std::fwrite(buffer, 1, static_cast<std::size_t>(got), shown);
            busy = got > 0;
        }
        if (poll_master.revents & POLLOUT) {
            ssize_t put = write(master, keys.data() + sent, std::min<std::size_t>(64, keys.size() - sent));
            if (put > 0) sent += static_cast<std::size_t>(put);
            busy = busy || put > 0;
        }
        pid_t stopped = waitpid(pid, &status, WNOHANG);
        if (stopped == pid && (WIFEXITED(status) || WIFSIGNALED(status))) break;
        if (stopped == pid) peak = ContinueTraced(pid, status, peak);
        quiet_polls = busy || stopped == pid ? 0 : quiet_polls + 1;
    }
    if (quiet_polls >= 1000) {
        kill(pid, SIGKILL);
        waitpid(pid, &status, 0);
        peak = -1;
    }
    if (shown) std::fclose(shown);
    close(master);
    return PeakIfClean(status, peak);
}

// range(0): the undo levels; range(1): 1 for terminal mode, 0 for plain mode.
void PlaySession(benchmark::State& state) {
    std::string session = WriteSession();
    if (session.empty()) {
        state.SkipWithError("cannot write the session");
        return;
    }
    std::string output = std::string(MAXIMAL_GAME_DIR) + "/session.out";
    long peak_kb = 0;
    for (auto _ : state) {
        std::string undo = "--undo=" + std::to_string(state.range(0));
        peak_kb = state.range(1) ? RunTerminal(session, output, undo) : RunPlain(session, output, undo);
        if (peak_kb < 0) {
            state.SkipWithError("taleplay did not end the session cleanly");
            break;
        }
    }
    long turns = TurnsShown(output);
    state.counters["turns"] = static_cast<double>(turns);
    state.counters["turns/s"] =
        benchmark::Counter(static_cast<double>(turns) * state.iterations(), benchmark::Counter::kIsRate);
    state.counters["peak_rss_kB"] = static_cast<double>(peak_kb);
}

}  // namespace

BENCHMARK(PlaySession)
    ->ArgsProduct({{0, 100}, {0, 1}})
    ->ArgNames({"undo", "terminal"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
