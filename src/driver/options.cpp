// The GNU options in front of the game's name: every default of the program.
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <string>

#include "base/licence.h"
#include "console/console.h"
#include "driver/driver.h"
#include "installed_paths.h"
#include "world/saved_games.h"

namespace {

// One line per option, as --help and /help show them; an option added to
// the program gets its line here.
constexpr const char* kOptionLines[] = {
    "--plain          plain text on standard output, keys from standard input",
    "--no-delay       skip the timed waits and tones",
    "--no-color       no colours on the terminal (also when NO_COLOR is set)",
    "--no-pause       RETURN pauses neither wait nor show (for files of commands)",
    "--status-lines   plain mode: \"[ROOM]  Score: S  Moves: M\" as the room changes",
    "--printer=FILE   the printer's paper (default: GAME.PRN beside the saves)",
    "--save-dir=DIR   keep saved games and the paper in DIR (made when missing)",
    "--seed=N         start the random numbers from N, for repeatable games",
    "--undo=N         keep N command lines for /undo to take back (default 100)",
    "--record=FILE    write every line typed to FILE, to be replayed",
    "--replay=FILE    type the lines of FILE first (# lines are comments)",
    "--transcript=FILE  write all the game's text to FILE, as the printer would",
    "-h, --help       show this text",
    "--version        show the version",
    "/L               echo typed letters as typed, not in upper case",
    "/B               accepted; it makes no difference here",
};

constexpr const char* kUsageLines =
    "Usage: taleplay [OPTION]... GAME [/L] [/B]\n"
    "Plays the adventure game whose files are GAME.DA1, GAME.DA2, GAME.D$$ ...\n"
    "GAME may have a directory in front of it, be one of the game's files\n"
    "(castle/CASTLE.DA1, in any case) or a directory that holds one game.\n";

constexpr const char* kFilesAndStatus =
    "Saved games and the printer's paper go beside the game, or to --save-dir;\n"
    "when the game's directory is read-only, to $XDG_DATA_HOME/taleplay/GAME-KEY\n"
    "(by default ~/.local/share/taleplay/GAME-KEY; KEY tells games of one name\n"
    "apart), made private at the first save.\n"
    "\n"
    "Exit status:\n"
    "  0  a game ended in any way; --help, --version\n"
    "  1  the game's directory or files are missing or damaged, or an I/O error\n"
    "  2  a wrong command line, or a --save-dir that cannot be used\n"
    "\n"
    "The demo game: taleplay " TALEPLAY_INSTALLED_DEMO
    "\n"
    "More in the manual (man taleplay) and in " TALEPLAY_INSTALLED_DOCDIR "\n";

void ShowHelp() {
    std::string text = kUsageLines;
    text += "\nOptions:\n";
    for (const std::string& line : OptionLines()) text += "  " + line + "\n";
    text += "\nPlayer commands, typed at the \"What Now? \" prompt:\n";
    for (const std::string& line : PlayerCommandUsages()) text += "  " + line + "\n";
    text += "\n";
    text += kFilesAndStatus;
    std::fputs(text.c_str(), stdout);
}

// 0 when what went to standard output got there; else 1, with a line on
// standard error, as GNU programs do (--help > /dev/full).
int StandardOutputStatus() {
    if (std::fflush(stdout) == 0 && !std::ferror(stdout)) return 0;
    std::fprintf(stderr, "taleplay: write error: %s\n", std::strerror(errno));
    return 1;
}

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
    std::fprintf(stderr, "taleplay: cannot keep saved games in %s: %s\n", std::string(typed).c_str(),
                 fault.c_str());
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

std::vector<std::string> OptionLines() { return {std::begin(kOptionLines), std::end(kOptionLines)}; }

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
        } else if (word == "--help" || word == "-h") {
            ShowHelp();
            return {false, StandardOutputStatus()};
        } else if (word == "--version") {
            std::fputs("taleplay " TALEPLAY_VERSION "\n", stdout);
            std::fputs(kCopyrightLines, stdout);
            return {false, StandardOutputStatus()};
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
    // The test suite's runs check every undo update made from the change marks.
    const char* check_marks = std::getenv("TALEPLAY_CHECK_UNDO_MARKS");
    if (check_marks && std::string_view(check_marks) == "1") CheckChangeMarks(true);
    if (!OpenSessionFiles(options)) return {false, 2};
    options.plain = options.plain || !isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO);
    driver.options = options;
    console.no_delay = options.no_delay;
    return {};
}
