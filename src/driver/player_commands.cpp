// Player commands: a line at the "What Now? " prompt that begins with "/"
// speaks to this program, never to the game. The game's word splitter takes
// "/" for a separator, so no game can mean such a line; a player command takes
// no turn, runs no script and is answered in one short line.
#include <string>
#include <string_view>

#include "console/console.h"
#include "driver/driver.h"

namespace {

void ShowHelp(std::string_view argument);

struct PlayerCommand {
    const char* name;   // as the line holds it (upper case), after the "/"
    const char* forms;  // as the list of known commands shows it
    const char* usage;  // the line that /help shows
    void (*run)(std::string_view argument);
};

constexpr PlayerCommand kPlayerCommands[] = {
    {"HELP", "/help", "/help            this list of player commands and command-line options", ShowHelp},
};

std::string_view Trimmed(std::string_view text) {
    std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    std::size_t last = text.find_last_not_of(' ');
    return text.substr(first, last - first + 1);
}

void Answer(std::string_view line) {
    GameBlankLine();
    GameWriteLine(line);
}

std::string KnownCommands() {
    std::string known = "Player commands:";
    const char* separator = " ";
    for (const PlayerCommand& command : kPlayerCommands) {
        known += separator;
        known += command.forms;
        separator = ", ";
    }
    return known;
}

void ShowHelp(std::string_view) {
    GameBlankLine();
    GameWriteLine("Player commands (a line that begins with \"/\"; they take no turn):");
    for (const PlayerCommand& command : kPlayerCommands) GameWriteLine(command.usage);
    GameWriteLine("Command-line options:");
    for (const std::string& line : OptionLines()) GameWriteLine(line);
}

}  // namespace

bool IsPlayerCommand(std::string_view line) {
    std::size_t first = line.find_first_not_of(' ');
    return first != std::string_view::npos && line[first] == '/';
}

void RunPlayerCommand(std::string_view line) {
    std::string_view rest = Trimmed(line).substr(1);
    std::size_t blank = rest.find(' ');
    std::string_view name = rest.substr(0, blank);
    std::string_view argument = blank == std::string_view::npos ? std::string_view() : Trimmed(rest.substr(blank));
    for (const PlayerCommand& command : kPlayerCommands) {
        if (name == command.name) {
            command.run(argument);
            return;
        }
    }
    Answer(KnownCommands());
}
