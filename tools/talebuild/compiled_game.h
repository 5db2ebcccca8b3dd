// The game as the compiler builds it, ready to be written as game files.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <toml++/toml.h>

#include "format/game_files.h"
#include "format/verbs.h"

namespace talebuild {

// Bytes of a record that no field says (the unused end of a text field, a
// true stored as another number than 1), laid over the record as encoded.
struct BytePatch {
    std::size_t offset = 0;
    std::string bytes;
};

struct CompiledGame {
    // Records, reference tables, questions, synonyms, the command index and
    // the main file's counts, in the player's own layout.
    std::unique_ptr<GameFileContents> contents = std::make_unique<GameFileContents>();
    std::vector<CommandRecord> commands;                   // in file order, filed by block
    std::vector<int> command_lines;                        // where each command stands in the source
    std::vector<std::vector<BytePatch>> command_patches;   // beside `commands`
    std::map<int, std::vector<BytePatch>> record_patches;  // by room, thing or creature number
    // What a game read back holds beyond its items and records, stored as it was:
    std::map<int, std::string> main_file_lines;  // line (from 1) of B.DA1, its line end included
    std::map<int, std::string> title_lines, instructions_lines;  // the same of B.TTL and B.INS
    std::map<int, std::string> description_records;              // whole records of B.D$$, by line
    std::map<std::string, std::string> bytes_after_records;      // by extension (".DA2")
    std::vector<std::string> descriptions;  // the description file's lines; line 0 is filler
    std::optional<std::vector<std::string>> title, instructions;  // the lines of B.TTL and B.INS
    int last_room = 1, last_noun = 199, last_creature = 0;        // records to write
    std::map<int, int16_t> contents_given;                        // contents counts the author set, by holder
};

// Stores a long text in the description file and gives its reference;
// no lines give no text. `line` is where the text stands in the source.
DescriptionRef AddText(CompiledGame& game, const std::vector<std::string>& lines, int line);

// A colour name of a title's colour line, or MONO or DEFAULT.
bool IsColourWord(const std::string& word);

// The compiler's steps, each reading one part of the parsed source.
void ReadRooms(CompiledGame& game);
void ReadThings(CompiledGame& game);
void ReadCreatures(CompiledGame& game);
void ReadSynonyms(const toml::table* synonyms, CompiledGame& game);
void ReadCommands(const toml::table& source, CompiledGame& game);
void ReadGameSettings(const toml::table& source, CompiledGame& game);
void ReadUnreferencedTexts(const toml::table& source, CompiledGame& game);
// Counts of contents, carried and worn things from where things start.
void CountContents(CompiledGame& game);
void CheckContainment(const CompiledGame& game);

// The whole compilation of a parsed source. Every fault is noted
// (source_error.h); when there was one, the first is thrown at the end.
CompiledGame CompileGame(const toml::table& source);
// Reads a source file as TOML (the syntax error reported in plain words), and
// compiles it, reporting every fault; false when the source has one.
bool ParseSource(const std::string& path, toml::table& source);
bool CompileSource(const toml::table& source, CompiledGame& game);

}  // namespace talebuild
