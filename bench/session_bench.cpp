// A whole session on the largest game: 10,000 commands of walking, looking,
// taking and dropping, typed through a pipe in plain mode. Reports turns per
// second (commands taken at the prompt; the session's other lines answer the
// screenful pauses) and the player's peak memory,
// without undo (--undo=0) and with the 100 levels it keeps by default.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/ptrace.h>
#include <sys/wait.h>
#include <unistd.h>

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
    const char* round[] = {"look", "get all", "inventory", "drop all", "south", "examine thing0",
                           "get plain thing0", "drop it", "l", "s"};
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
    for (std::size_t at = shown.find("What Now? "); at != std::string::npos; at = shown.find("What Now? ", at + 1))
        ++prompts;
    return prompts - 1;
}

// Plays the session once, showing into `output`; returns the peak memory in
// kB, or -1 on failure.
long RunPlayer(const std::string& session, const std::string& output, const std::string& undo) {
    std::string game = std::string(MAXIMAL_GAME_DIR) + "/MAXIMAL";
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
    int status = 0;
    waitpid(pid, &status, 0);  // stopped at the start of the program
    ptrace(PTRACE_SETOPTIONS, pid, nullptr, PTRACE_O_TRACEEXIT);
    ptrace(PTRACE_CONT, pid, nullptr, nullptr);
    long peak = -1;
    while (waitpid(pid, &status, 0) == pid && !WIFEXITED(status) && !WIFSIGNALED(status)) {
        if (status >> 8 == (SIGTRAP | (PTRACE_EVENT_EXIT << 8))) peak = PeakResidentKb(pid);
        int signal = WIFSTOPPED(status) && WSTOPSIG(status) != SIGTRAP ? WSTOPSIG(status) : 0;
        ptrace(PTRACE_CONT, pid, nullptr, signal);
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? peak : -1;
}

void PlaySession(benchmark::State& state) {
    std::string session = WriteSession();
    if (session.empty()) {
        state.SkipWithError("cannot write the session");
        return;
    }
    std::string output = std::string(MAXIMAL_GAME_DIR) + "/session.out";
    long peak_kb = 0;
    for (auto _ : state) {
        peak_kb = RunPlayer(session, output, "--undo=" + std::to_string(state.range(0)));
        if (peak_kb < 0) {
            state.SkipWithError("taleplay did not end the session cleanly");
            break;
        }
    }
    long turns = TurnsShown(output);
    state.counters["turns"] = static_cast<double>(turns);
    state.counters["turns/s"] = benchmark::Counter(static_cast<double>(turns) * state.iterations(),
                                                   benchmark::Counter::kIsRate);
    state.counters["peak_rss_kB"] = static_cast<double>(peak_kb);
}

}  // namespace

BENCHMARK(PlaySession)->Arg(0)->Arg(100)->Unit(benchmark::kMillisecond)->UseRealTime();
