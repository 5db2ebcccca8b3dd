// Player commands: a line at the "What Now? " prompt that begins with "/"
// speaks to this program, never to the game. The game's word splitter takes
// "/" for a separator, so no game can mean such a line; a player command takes
// no turn, runs no script and is answered in one short line.
#include <algorithm>
#include <string>
#include <string_view>

#include "base/numbers.h"
#include "console/console.h"
#include "driver/driver.h"
#include "parser/parser.h"
#include "text/text.h"

namespace {

void ShowHelp(std::string_view argument);
void Undo(std::string_view argument);
void Redo(std::string_view argument);

void Map(std::string_view) { ShowPlayerMap(); }
void Status(std::string_view) { SayStatus(); }

struct PlayerCommand {
    const char* name;  // as the line holds it (upper case), after the "/"
    // As the answer to an unknown command lists it; null for those that came
    // later, which /help lists, so that answer stays as it always was.
    const char* forms;
    const char* usage;  // the line that /help shows
    void (*run)(std::string_view argument);
};

constexpr PlayerCommand kPlayerCommands[] = {
    {"UNDO", "/undo, /undo N", "/undo [N]        take back the last command line, or the last N", Undo},
    {"REDO", "/redo", "/redo [N]        do again what /undo took back", Redo},
    {"HELP", "/help", "/help            this list of player commands and command-line options", ShowHelp},
    {"MAP", nullptr, "/map             the map of the rooms visited (in plain mode a line for each)", Map},
    {"STATUS", nullptr, "/status          the room, the score, the moves and the lives, in one line", Status},
};

void Answer(std::string_view line) {
    GameBlankLine();
    GameWriteLine(line);
}

std::string KnownCommands() {
    std::string known = "Player commands:";
    const char* separator = " ";
    for (const PlayerCommand& command : kPlayerCommands) {
        if (!command.forms) continue;
        known += separator;
        known += command.forms;
        separator = ", ";
    }
    return known;
}

// The states before the last command lines, and those /undo took back.
struct History {
    SnapshotStack undo{100}, redo{100};
};
History history;

// How many lines: none given is one; anything but a number above 0 is none,
// and a number past any history's depth is as many as there are.
int LineCount(std::string_view argument) {
    if (argument.empty()) return 1;
    constexpr long long kMostLines = 100000;
    long long count = 0;
    switch (ParseDecimal(argument, kDigitsOnly, 0, kMostLines, count)) {
        case DecimalVerdict::kNumber:
            return static_cast<int>(count);
        case DecimalVerdict::kOutOfRange:
            return kMostLines;
        case DecimalVerdict::kNotNumber:
            return 0;
    }
    return 0;
}

// Moves the game from one stack's newest states to the other's, up to
// `count` lines; returns the lines moved and the last one's text.
int MoveLines(SnapshotStack& from, SnapshotStack& to, int count, std::string& line) {
    int moved = 0;
    Snapshot current = TakeSnapshot();
    for (; moved < count && !from.empty(); ++moved) {
        UndoLevel level = from.Pop();
        to.Push({std::move(current), level.line});
        current = std::move(level.snapshot);
        line = level.line;
    }
    RestoreSnapshot(current);
    return moved;
}

// The answer, and the room as after a RESTORE: the screen cleared, then the room.
void DescribeRestoredRoom(const std::string& answer) {
    ClearScreen();
    Answer(answer);
    GameBlankLine();
    parser.command.verb_word = "LOOK";
    DescribeRoom(parser.command);
}

void TakeLinesBack(std::string_view argument, bool redo) {
    int count = LineCount(argument);
    const char* name = redo ? "/redo" : "/undo";
    if (count == 0)
        return Answer(std::string(name) + " takes the number of command lines, as in " + name + " 3");
    SnapshotStack& from = redo ? history.redo : history.undo;
    SnapshotStack& to = redo ? history.undo : history.redo;
    if (from.empty()) return Answer(redo ? "There is nothing to redo." : "There is nothing to undo.");
    std::string line;
    int moved = MoveLines(from, to, count, line);
    std::string answer = redo ? "Redone" : "Undone";
    if (moved == 1) answer += ": " + line;
    else
        answer +=
            " " + std::to_string(moved) + " lines, " + (redo ? "the last: " : "back to before: ") + line;
    DescribeRestoredRoom(answer);
}

void Undo(std::string_view argument) { TakeLinesBack(argument, false); }
void Redo(std::string_view argument) { TakeLinesBack(argument, true); }

void ShowHelp(std::string_view) {
    GameBlankLine();
    GameWriteLine("Player commands (a line that begins with \"/\"; they take no turn):");
    for (const PlayerCommand& command : kPlayerCommands) GameWriteLine(command.usage);
    GameWriteLine("Command-line options:");
    for (const std::string& line : OptionLines()) GameWriteLine(line);
}

}  // namespace

std::vector<std::string> PlayerCommandUsages() {
    std::vector<std::string> lines;
    for (const PlayerCommand& command : kPlayerCommands) lines.emplace_back(command.usage);
    return lines;
}

bool IsPlayerCommand(std::string_view line) {
    std::size_t first = line.find_first_not_of(' ');
    return first != std::string_view::npos && line[first] == '/';
}

void RememberForUndo(std::string_view line) {
    if (history.undo.levels() == 0) return;  // --undo=0: no snapshot at all
    const bool untrimmed = line.empty() || line.front() == ' ' || line.back() == ' ';
    history.undo.PushUpdate(UpdateSnapshot, untrimmed ? Trimmed(line) : line);
    if (!history.redo.empty()) history.redo.Clear();
}

void StartUndoHistory(std::size_t levels) {
    history.undo.SetLevels(levels);
    history.redo.SetLevels(levels);
}

void RunPlayerCommand(std::string_view line) {
    std::string_view rest = Trimmed(line).substr(1);
    std::size_t blank = rest.find(' ');
    std::string_view name = rest.substr(0, blank);
    std::string_view argument =
        blank == std::string_view::npos ? std::string_view() : Trimmed(rest.substr(blank));
    for (const PlayerCommand& command : kPlayerCommands) {
        if (name == command.name) {
            command.run(argument);
            return;
        }
    }
    Answer(KnownCommands());
}
