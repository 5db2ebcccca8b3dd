// Saved games inside the world database: save-file names, the lines of a save
// file, writing and reading them safely, the list of saved games, free space.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "base/files.h"

// The file for a typed name: "MY.GAME" gives "MY.$AV". `typed` is false when
// nothing but blanks was typed (the player abandons); `valid` is false when
// what is left is no name a DOS disk would take (a "/", a blank, "..").
struct SaveFileName {
    bool typed = false;
    bool valid = false;
    std::string name;  // NAME.$AV
};
SaveFileName FormSaveFileName(std::string_view typed);

// The world's changing part as the lines of a save file, `save_count` already
// counting this save.
std::vector<std::string> SavedGameLines();
// The number of lines a save file of the loaded game has.
std::size_t SavedGameLineCount();

enum class RestoreOutcome { kRestored, kWrongGame, kChangedFile, kDamaged };
// Checks every line of a save file and only then puts them into the world;
// anything but kRestored leaves the world as it was.
RestoreOutcome RestoreFromLines(const std::vector<std::string>& lines);

// Writes the lines, each ending in CR LF, to a new file beside `name`, syncs it
// and renames it into place: "" on success, otherwise why it failed.
std::string WriteSaveFile(const std::string& name, const std::vector<std::string>& lines);
// Reads a save file's lines (at most `most` of them, so a huge file cannot
// flood memory); false when it cannot be read.
bool ReadSaveFile(const std::string& name, std::size_t most, std::vector<std::string>& lines);

// Where the saved games go: beside the game (the current directory), or a
// directory of their own: --save-dir, or the player's data directory when the
// game's directory cannot be written.
struct SavePlace {
    std::string directory = ".";
    bool instead_of_game_directory = false;  // the game's directory is read-only
    // Where earlier versions kept this game's saves instead (BASE/ without the
    // game's key): listed and restored from, never written.
    std::string earlier_directory;
    bool told = false;  // the player has been told where saves go
};
extern SavePlace save_place;
// A file of the save directory as a path from the current directory.
std::string SavePath(const std::string& name);
// The name on disk of a save file in the save directory (found ignoring case,
// symlinks refused), or "".
std::string FindSaveFile(const std::string& name);
// The path of a save file to restore: in the save directory, else in the
// earlier one (found ignoring case, symlinks refused), or "".
std::string SavedGamePath(const std::string& name);

// The base names of the saved games in the save directory (and the earlier
// one), sorted.
std::vector<std::string> SavedGameNames();
// The save files in the save directory that cannot be read, and why.
struct UnreadableSave {
    std::string name;  // as on disk
    std::string reason;
};
std::vector<UnreadableSave> UnreadableSavedGames();

// Free K bytes (of 1000 bytes) of the game directory's file system.
double FreeSpaceK();
// How the save measures free space (tests put a disk of their own here).
extern double (*measure_free_space)();
