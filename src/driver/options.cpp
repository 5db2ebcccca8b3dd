// The GNU options in front of the game's name: every default of the program.
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "base/licence.h"
#include "console/console.h"
#include "driver/driver.h"
#include "driver/option_table.h"
#include "installed_paths.h"
#include "world/saved_games.h"

namespace {

constexpr const char* kUsageLines =
    "Usage: taleplay [OPTION]... GAME [/L] [/B]\n"
    "Plays the adventure game whose files are GAME.DA1, GAME.DA2, GAME.D$$ ...\n"
    "GAME may have a directory in front of it, be one of the game's files\n"
    "(castle/CASTLE.DA1, in any case) or a directory that holds one game.\n";

constexpr const char* kFilesAndStatus =
    "The options may also stand in $XDG_CONFIG_HOME/taleplay/taleplay.conf (by\n"
    "default ~/.config/taleplay/taleplay.conf), one a line without the dashes\n"
    "(undo=50); lines after [GAME] are for that game only, # begins a comment,\n"
    "the command line wins, and --no-config leaves the file unread.\n"
    "\n"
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

// An option word split at its "=": the row it names (null for none, or for a
// value where the option takes none or none where it needs one) and the value.
struct OptionWord {
    const OptionRow* row;
    std::string_view value;
};

OptionWord SplitOptionWord(std::string_view word) {
    if (!word.starts_with("--")) return {FindOption(word), ""};
    std::string_view body = word.substr(2);
    std::size_t equals = body.find('=');
    const OptionRow* row = FindOption(body.substr(0, equals));
    std::string_view value = equals == std::string_view::npos ? "" : body.substr(equals + 1);
    bool well_formed = row && (row->value_name ? !value.empty() : equals == std::string_view::npos);
    return {well_formed ? row : nullptr, value};
}

// --help and --version: the text on standard output, and the program ends.
StartupResult EndingOption(const OptionRow& row) {
    if (std::string_view(row.name) == "help") {
        ShowHelp();
    } else {
        std::fputs("taleplay " TALEPLAY_VERSION "\n", stdout);
        std::fputs(kCopyrightLines, stdout);
    }
    return {false, StandardOutputStatus()};
}

// The configuration file's settings for this game, where the command line
// gave none of the same option. A value that cannot be used is named with its
// line and skipped. What was taken joins the options named in a recording.
void TakeConfigFile(Options& options, const std::vector<const OptionRow*>& given) {
    std::string path = ConfigFilePath();
    if (path.empty()) return;
    std::string game = options.words.empty() ? "" : GameBaseName(options.words[0]);
    std::vector<std::string> taken;
    for (const ConfigSetting& setting : ReadConfigFile(path, game)) {
        if (std::find(given.begin(), given.end(), setting.row) != given.end()) continue;
        std::string fault;
        OptionVerdict verdict = setting.row->take(options, setting.value, fault);
        if (verdict == OptionVerdict::kWrongValue)
            fault = "wrong value for \"" + std::string(setting.row->name) + "\": " + setting.value;
        if (verdict != OptionVerdict::kTaken) {
            std::fprintf(stderr, "taleplay: %s:%d: %s\n", path.c_str(), setting.line, fault.c_str());
            continue;
        }
        taken.push_back("--" + std::string(setting.row->name) +
                        (setting.row->value_name ? "=" + setting.value : ""));
    }
    options.option_words.insert(options.option_words.begin(), taken.begin(), taken.end());
}

}  // namespace

StartupResult ParseOptions(int argc, char** argv) {
    Options options;
    std::vector<const OptionRow*> given;
    int next = 1;
    for (; next < argc; ++next) {
        std::string_view word = argv[next];
        if (word == "--") {
            ++next;
            break;
        }
        if (word.size() < 2 || word[0] != '-') break;
        OptionWord option = SplitOptionWord(word);
        if (option.row && !option.row->take) return EndingOption(*option.row);
        std::string fault;
        OptionVerdict verdict =
            option.row ? option.row->take(options, option.value, fault) : OptionVerdict::kWrongValue;
        if (verdict == OptionVerdict::kUnusable) {
            std::fprintf(stderr, "taleplay: %s\n", fault.c_str());
            return {false, 2};
        }
        if (verdict == OptionVerdict::kWrongValue) {
            std::fprintf(stderr, "taleplay: wrong option %s\n", argv[next]);
            WriteUsageOnStandardOutput();
            return {false, 2};
        }
        given.push_back(option.row);
    }
    for (int given = 1; given < next; ++given) options.option_words.emplace_back(argv[given]);
    for (; next < argc; ++next) options.words.emplace_back(argv[next]);
    if (!options.no_config) TakeConfigFile(options, given);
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
