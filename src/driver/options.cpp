// The GNU options in front of the game's name: every default of the program.
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "console/console.h"
#include "driver/driver.h"
#include "world/saved_games.h"

namespace {

constexpr const char* kHelp =
    "Usage: taleplay [OPTION]... GAME [/L] [/B]\n"
    "Plays the adventure game whose files are GAME.DA1, GAME.DA2, GAME.D$$ ...\n"
    "(GAME may have a directory in front of it).\n"
    "\n"
    "  --plain          plain text on standard output, keys from standard input\n"
    "                   (also when either is not a terminal)\n"
    "  --no-delay       skip the timed waits and tones\n"
    "  --no-color       no colours on the terminal (also when NO_COLOR is set)\n"
    "  --no-pause       the RETURN pauses neither wait nor show: a file of commands\n"
    "                   is read as commands only\n"
    "  --status-lines   in plain mode, a line \"[ROOM]  Score: S  Moves: M\" before the\n"
    "                   prompt whenever the status line changes its room\n"
    "  --printer=FILE   the printer's paper (default: GAME.PRN beside the saved games)\n"
    "  --save-dir=DIR   the saved games and the default printer paper go to DIR (made\n"
    "                   when missing); without it they go beside the game, or, when\n"
    "                   its directory is read-only, to $XDG_DATA_HOME/taleplay/GAME\n"
    "                   (~/.local/share/taleplay/GAME)\n"
    "  --seed=N         start the random numbers from N, for repeatable games\n"
    "  --undo=N         keep N command lines for /undo to take back (default 100)\n"
    "  --record=FILE    write every line typed to FILE, to be replayed\n"
    "  --replay=FILE    type the lines of FILE first (# lines are comments)\n"
    "  --transcript=FILE  write all the game's text to FILE, as the printer would\n"
    "  --help           show this text\n"
    "  --version        show the version\n"
    "  /L               echo typed letters as typed, not in upper case\n"
    "  /B               accepted; it makes no difference here\n"
    "\n"
    "At the \"What Now? \" prompt a line that begins with \"/\" is for the player\n"
    "program, not the game, and takes no turn: /undo takes back the last command\n"
    "line (/undo N the last N), /redo does again what /undo took back, /help lists\n"
    "these and the options.\n";

bool ReadSeed(std::string_view digits, uint32_t& seed) {
    if (digits.empty()) return false;
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), seed);
    return error == std::errc() && end == digits.data() + digits.size();
}

// --save-dir must name a directory the player can write, made when missing;
// a relative one is meant from where the program was started.
bool TakeSaveDirectory(std::string_view typed, std::string& directory) {
    directory = typed;
    if (directory[0] != '/') {
        char here[4096];
        if (getcwd(here, sizeof here)) directory = std::string(here) + "/" + directory;
    }
    while (directory.size() > 1 && directory.back() == '/') directory.pop_back();
    std::string fault = MakeDirectories(directory);
    if (fault.empty() && access(directory.c_str(), W_OK | X_OK) != 0) fault = std::strerror(errno);
    if (fault.empty()) return true;
    std::fprintf(stderr, "taleplay: cannot keep saved games in %s: %s\n", std::string(typed).c_str(), fault.c_str());
    return false;
}

// The usage text as the plain stream shows it.
void WriteUsageOnStandardOutput() {
    InstallConsole(MakePlainConsole());
    WriteUsage();
    console.device.reset();
}

// The files of --replay, --record and --transcript, opened from where the
// program was started; a file that cannot be used ends it before the game.
bool OpenSessionFiles(const Options& options) {
    struct File {
        const std::string& path;
        std::string (*open)(const std::string&);
    } files[] = {
        {options.replay_file, OpenReplay},
        {options.record_file, OpenRecording},
        {options.transcript_file, OpenTranscriptFile},
    };
    for (const File& file : files) {
        if (file.path.empty()) continue;
        std::string failure = file.open(file.path);
        if (failure.empty()) continue;
        std::fprintf(stderr, "taleplay: %s: %s\n", file.path.c_str(), failure.c_str());
        CloseSessionFiles();
        return false;
    }
    return true;
}

}  // namespace

std::vector<std::string> OptionLines() {
    std::vector<std::string> lines;
    std::string_view help = kHelp;
    while (!help.empty()) {
        std::size_t end = help.find('\n');
        std::string_view line = help.substr(0, end);
        help = end == std::string_view::npos ? std::string_view() : help.substr(end + 1);
        if (line.starts_with("  ")) lines.emplace_back(line.substr(2));
    }
    return lines;
}

StartupResult ParseOptions(int argc, char** argv) {
    Options options;
    int next = 1;
    for (; next < argc; ++next) {
        std::string_view word = argv[next];
        if (word == "--") {
            ++next;
            break;
        }
        if (word.size() < 2 || word[0] != '-') break;
        if (word == "--plain") {
            options.plain = true;
        } else if (word == "--no-delay") {
            options.no_delay = true;
        } else if (word == "--no-color") {
            options.no_colour = true;
        } else if (word == "--no-pause") {
            options.no_pause = true;
        } else if (word == "--status-lines") {
            options.status_lines = true;
        } else if (word.starts_with("--printer=") && word.size() > 10) {
            options.printer_file = word.substr(10);
        } else if (word.starts_with("--save-dir=") && word.size() > 11) {
            if (!TakeSaveDirectory(word.substr(11), options.save_dir)) return {false, 2};
        } else if (word.starts_with("--seed=") && ReadSeed(word.substr(7), options.seed)) {
            options.seed_given = true;
        } else if (word.starts_with("--undo=") && ReadSeed(word.substr(7), options.undo_levels)) {
        } else if (word.starts_with("--replay=") && word.size() > 9) {
            options.replay_file = word.substr(9);
        } else if (word.starts_with("--record=") && word.size() > 9) {
            options.record_file = word.substr(9);
        } else if (word.starts_with("--transcript=") && word.size() > 13) {
            options.transcript_file = word.substr(13);
        } else if (word == "--help") {
            std::fputs(kHelp, stdout);
            return {false, 0};
        } else if (word == "--version") {
            std::fputs("taleplay " TALEPLAY_VERSION "\n", stdout);
            return {false, 0};
        } else {
            std::fprintf(stderr, "taleplay: wrong option %s\n", argv[next]);
            WriteUsageOnStandardOutput();
            return {false, 2};
        }
    }
    for (int given = 1; given < next; ++given) options.option_words.emplace_back(argv[given]);
    for (; next < argc; ++next) options.words.emplace_back(argv[next]);
    const char* no_color = std::getenv("NO_COLOR");
    options.no_colour = options.no_colour || (no_color && *no_color);
    if (!OpenSessionFiles(options)) return {false, 2};
    options.plain = options.plain || !isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO);
    driver.options = options;
    console.no_delay = options.no_delay;
    return {};
}
