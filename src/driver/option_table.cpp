// The table of the program's options and what each does with its value.
#include "driver/option_table.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>

#include "base/numbers.h"
#include "world/saved_games.h"

namespace {

// Holds the program's options as rows of a table, each with its name, its help text and a function
// that stores its value in Options. FindOption gives the row for a name, and the caller runs the
// row's function, which answers with a verdict. OptionLines turns the same rows into the help
// text, so a new row is both recognised and listed.
bool ReadNumber(std::string_view digits, uint32_t& number) {
    long long value = 0;
    // The upper bound makes the cast below lose nothing. A refused value returns before `number`
    // is written, so the option keeps what it had.
    if (!ParseDecimalIn(digits, kDigitsOnly, 0, UINT32_MAX, value)) return false;
    number = static_cast<uint32_t>(value);
    return true;
}

// --save-dir must name a directory the player can write, made when missing;
// a relative one is meant from where the program was started.
OptionVerdict TakeSaveDirectory(Options& o, std::string_view typed, std::string& fault) {
    std::string directory(typed);
    // Given "saves/" when started in /home/games, this makes /home/games/saves/, and the loop
    // below takes off the last slash. That loop stops at one character, so "/" itself survives.
    if (directory[0] != '/') {
        char here[4096];
        if (getcwd(here, sizeof here)) directory = std::string(here) + "/" + directory;
    }
    while (directory.size() > 1 && directory.back() == '/') directory.pop_back();
    std::string reason = MakeDirectories(directory);
    // A directory that exists may still refuse new files: making an entry in it needs both write
    // and search permission. errno is read only when access has just failed, and a reason from
    // MakeDirectories is kept.
    if (reason.empty() && access(directory.c_str(), W_OK | X_OK) != 0) reason = std::strerror(errno);
    if (reason.empty()) {
        o.save_dir = directory;
        return OptionVerdict::kTaken;
    }
    // The message quotes the directory as the player typed it, not the absolute form. Options is
    // left untouched on this path.
    fault = "cannot keep saved games in " + std::string(typed) + ": " + reason;
    return OptionVerdict::kUnusable;
}

OptionVerdict TakeSeed(Options& o, std::string_view value, std::string&) {
    if (!ReadNumber(value, o.seed)) return OptionVerdict::kWrongValue;
    // RunGame takes the seed from the clock unless this is set, so a given seed of 0 counts as
    // given.
    o.seed_given = true;
    return OptionVerdict::kTaken;
}

OptionVerdict TakeUndo(Options& o, std::string_view value, std::string&) {
    return ReadNumber(value, o.undo_levels) ? OptionVerdict::kTaken : OptionVerdict::kWrongValue;
}

// An option that only switches something on.
template <bool Options::*field>
OptionVerdict TakeSwitch(Options& o, std::string_view, std::string&) {
    // The member is a template argument, so each switch becomes a plain function of the one
    // signature the table's rows hold.
    o.*field = true;
    return OptionVerdict::kTaken;
}

// An option whose value is a file's name, kept as given.
template <std::string Options::*field>
OptionVerdict TakeName(Options& o, std::string_view value, std::string&) {
    o.*field = value;
    return OptionVerdict::kTaken;
}

// The rows' order is the order of the help lines. The help and version rows have no function, so a
// caller must test for null before calling through a row.
constexpr OptionRow kOptions[] = {
    {"plain", nullptr, "plain text on standard output, keys from standard input", true,
     TakeSwitch<&Options::plain>},
    {"no-delay", nullptr, "skip the timed waits and tones", true, TakeSwitch<&Options::no_delay>},
    {"no-color", nullptr, "no colours on the terminal (also when NO_COLOR is set)", true,
     TakeSwitch<&Options::no_colour>},
    {"no-pause", nullptr, "RETURN pauses neither wait nor show (for files of commands)", true,
     TakeSwitch<&Options::no_pause>},
    {"status-lines", nullptr, "plain mode: \"[ROOM]  Score: S  Moves: M\" as the room changes", true,
     TakeSwitch<&Options::status_lines>},
    {"printer", "FILE", "the printer's paper (default: GAME.PRN beside the saves)", true,
     TakeName<&Options::printer_file>},
    {"save-dir", "DIR", "keep saved games and the paper in DIR (made when missing)", true, TakeSaveDirectory},
    {"seed", "N", "start the random numbers from N, for repeatable games", true, TakeSeed},
    {"undo", "N", "keep N command lines for /undo to take back (default 100)", true, TakeUndo},
    {"record", "FILE", "write every line typed to FILE, to be replayed", false,
     TakeName<&Options::record_file>},
    {"replay", "FILE", "type the lines of FILE first (# lines are comments)", false,
     TakeName<&Options::replay_file>},
    {"transcript", "FILE", "write all the game's text to FILE, as the printer would", false,
     TakeName<&Options::transcript_file>},
    {"no-config", nullptr, "leave the configuration file unread", false, TakeSwitch<&Options::no_config>},
    {"help", nullptr, "show this text", false, nullptr, "-h"},
    {"version", nullptr, "show the version", false, nullptr},
};

// The words after GAME, which --help lists with the options.
constexpr const char* kSwitchLines[] = {
    "/L               echo typed letters as typed, not in upper case",
    "/B               accepted; it makes no difference here",
};

// "--name=VALUE" and its text, the text in column 18 or two blanks after a longer form.
std::string OptionLine(const OptionRow& row) {
    std::string form =
        std::string(row.short_form ? row.short_form : "") + (row.short_form ? ", --" : "--") + row.name;
    if (row.value_name) form += std::string("=") + row.value_name;
    // Two blanks are always added and 17 is the least width: "--seed=N" has 8 characters and is
    // filled to 17, while "--transcript=FILE" already has 17 and grows to 19.
    form.resize(std::max<std::size_t>(form.size() + 2, 17), ' ');
    return form + row.help;
}

}  // namespace

// The whole name must match, without its leading dashes, but a short form is stored with its dash:
// "help" and "-h" are found, "h" is not. The row belongs to the constant table, so the pointer
// stays valid; an unknown name gives null.
const OptionRow* FindOption(std::string_view name) {
    for (const OptionRow& row : kOptions)
        if (name == row.name || (row.short_form && name == row.short_form)) return &row;
    return nullptr;
}

std::vector<std::string> OptionLines() {
    std::vector<std::string> lines;
    for (const OptionRow& row : kOptions) lines.push_back(OptionLine(row));
    lines.insert(lines.end(), std::begin(kSwitchLines), std::end(kSwitchLines));
    return lines;
}
