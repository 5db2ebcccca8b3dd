// talebuild --check: what an author wants to hear before the players find it.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "format/game_files.h"

namespace talebuild {

// A game to check, compiled from a source or read from its files, with the
// words that name its records and the places to report them at.
struct CheckedGame {
    const GameFileContents* contents = nullptr;
    std::vector<CommandRecord> commands;           // command 1 first
    std::function<std::string(int number)> name;   // room "hall"
    std::function<std::string(int number)> where;  // "FILE:LINE: " for a source, "" for a game
    std::function<std::string(int command)> command_where;
};

// One line for each thing found, without its place.
struct CheckFinding {
    std::string where;
    std::string message;
};
std::vector<CheckFinding> CheckGame(const CheckedGame& game);

// talebuild --check GAME-or-SOURCE: 0 when clean, 1 when it warned.
int CheckCommand(const std::string& target);

}  // namespace talebuild
