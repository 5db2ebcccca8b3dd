// Reading a compiled game back as a talebuild source: the game as the player
// loads it, and the source that compiles to the same game.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "format/game_files.h"

namespace talebuild {

// A compiled game as the player reads it, with what only the files show: the
// script line as written, every line of the description file, the title and
// the instructions.
struct LoadedGame {
    std::unique_ptr<GameFileContents> contents = std::make_unique<GameFileContents>();
    // The last record of each file, whole records counted: the player's, and
    // those beyond the counts that it never reads but the files hold.
    int last_room = 1, last_noun = 199, last_creature = 299;
    int commands_read = 0;                     // commands 1.. in contents, every whole record of B.DA5
    std::map<std::string, std::string> files;  // each file's bytes, by extension (".DA1")
    std::vector<std::string> descriptions;     // every record of B.D$$, as the player reads it
    std::optional<std::vector<std::string>> title, instructions;
    std::vector<std::string> warnings;  // places the player reads other than written
    std::string base;                   // the base name, as the lines name the files
};

// Reads the game of that base name (in the current directory, names found
// ignoring case): "" when the player would load it, else the player's line.
std::string LoadCompiledGame(const std::string& base, LoadedGame& game);

// The same for a game given as a path (DIR/BASE): the files are looked for in
// DIR, and the lines name them by the base name, as the player's do.
std::string LoadGameAt(const std::string& game, LoadedGame& loaded);

// The lines of a text file, each with its line end, and what follows the last.
std::vector<std::string_view> TextChunks(std::string_view bytes);

// Writes `text` as the whole of the file at `path`: "" or the fault.
std::string WriteWhole(const std::string& path, const std::string& text);

// The talebuild source of the game; `warnings` gets one line for each part of
// the files that the source cannot say, which will come back otherwise.
std::string DumpSource(const LoadedGame& game, std::vector<std::string>& warnings);

// What the dumped source compiles to, file by file, set beside the files.
struct PredictedFiles {
    std::map<std::string, std::string> files;  // by extension; a file absent is not written
    std::vector<std::string> main_file_items;  // the item each line of B.DA1 holds
};
// What the source says as stored where talebuild would write it otherwise, as
// tables of [game]; each sets the predicted file to the game's own there:
// lines of a text file that the player reads as talebuild's, written otherwise,
// and those after the last ([game.main_file_lines] for B.DA1, whose lines have
// these capacities, 0 for a number; [game.title_lines], [game.instructions_lines]),
std::string StoredLines(const LoadedGame& game, const char* extension, const char* table_name,
                        const std::vector<std::size_t>& capacities, std::string& file);
// description records holding the same text ([game.description_records]),
std::string StoredDescriptionRecords(const LoadedGame& game, std::string& description);
// and the bytes after the last whole record of a file ([game.bytes_after_records]).
std::string BytesAfterRecords(const LoadedGame& game, PredictedFiles& predicted);
// Game text inside a TOML string: PC glyphs, \u0000, escapes.
void AppendEscaped(std::string& out, std::string_view game_text);

// One warning for each record, line or stretch of bytes that differs.
std::vector<std::string> RoundTripWarnings(const LoadedGame& game, const PredictedFiles& predicted);

// talebuild --dump GAME [OUT.toml]: the exit status.
int DumpCommand(const std::string& game, const std::string& out);

}  // namespace talebuild
