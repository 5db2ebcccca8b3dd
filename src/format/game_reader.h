// Reading a compiled game's files, for the player's loader and the authoring
// tool: the main file and the record files, and the check of every text
// reference against the description file. A fault is one line naming the file.
#pragma once

#include <string>

#include "format/game_files.h"

// Reads BASE.DA1 and the record files it calls for (found ignoring case) into
// `contents`: "" when the game is sound, else the one line of the fault.
std::string ReadGameFiles(const std::string& base_name, GameFileContents& contents);
// Checks that every text reference of `contents` lies within BASE.D$$: "" or
// the fault. Gives the file's name on disk and its number of lines.
std::string CheckTextReferences(const std::string& base_name, const GameFileContents& contents,
                                std::string* found_name = nullptr, long* line_count = nullptr);
