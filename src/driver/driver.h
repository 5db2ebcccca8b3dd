// The game driver: the command line and start-up, the opening screens, the
// turn loop, the creatures' turn, death, resurrection, the order form.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/fixed_string.h"
#include "driver/undo_history.h"
#include "parser/parser.h"
#include "world/world.h"

// Every default of the program, filled from the command line.
struct Options {
    bool plain = false;                     // --plain, or standard input/output not a terminal
    bool no_delay = false;                  // --no-delay
    bool no_colour = false;                 // --no-color, or NO_COLOR set to anything
    bool no_pause = false;                  // --no-pause
    bool status_lines = false;              // --status-lines
    std::string printer_file;               // --printer=FILE; empty: B.PRN in the game directory
    std::string save_dir;                   // --save-dir=DIR, made absolute; empty: beside the game
    bool seed_given = false;                // --seed=N
    uint32_t seed = 0;                      // the seed in use once the game runs
    uint32_t undo_levels = 100;             // --undo=N: command lines /undo can take back
    std::string replay_file;                // --replay=FILE: typed lines fed first
    std::string record_file;                // --record=FILE: every typed line written
    std::string transcript_file;            // --transcript=FILE: all the game's text
    bool no_config = false;                 // --no-config: the configuration file is left unread
    std::vector<std::string> option_words;  // as given, for the recording's first line
    std::vector<std::string> words;         // GAME [/L] [/B]
};

struct DriverState {
    Options options;
    // Start-up
    bool game_files_present = false;
    Word base_name;
    Word title_file_name, description_file_name, instructions_file_name;
    std::string game_directory;
    // Turn loop
    Line input_line, previous_line = " ", current_command;
    bool more_commands = false, compound_line = false;
    Word previous_verb = " ";
    Addressee addressee;          // of the line in play
    int16_t status_score = 0;     // the score of the status line last drawn
    bool quit_requested = false;  // a QUIT got its turn and its confirmation kept it
};
extern DriverState driver;

void ResetDriver();

// How the command line ended start-up: go on, or end with this exit status.
struct StartupResult {
    bool proceed = true;
    int exit_status = 0;
};
// Reads the GNU options into driver.options; a wrong one ends with the usage.
StartupResult ParseOptions(int argc, char** argv);
StartupResult ProcessCommandLine();
// The base name (upper case) of the game GAME names, as ProcessCommandLine
// finds it; "" for a directory that holds no game or several.
std::string GameBaseName(std::string path);
// The option lines of the --help text, as /help shows them.
std::vector<std::string> OptionLines();
// The player commands, one line each, as /help and --help show them.
std::vector<std::string> PlayerCommandUsages();
void WriteUsage();

void ShowTitleAndCredits();
void OfferInstructions();

// The whole program after the options: returns the exit status.
int RunGame();
// Loads the game and shows its introduction; a damaged game ends the program.
void LoadGame();
void StartGame();
void PlayTurns();
void EndGame();
void RunCommandLoop();

// A line whose first non-blank character is "/" is a player command.
bool IsPlayerCommand(std::string_view line);
// Answers a player command; it takes no turn and runs no script.
void RunPlayerCommand(std::string_view line);
// The state before a command line, kept for /undo; a new line forgets what /redo had.
void RememberForUndo(std::string_view line);
// An empty history that keeps `levels` lines.
void StartUndoHistory(std::size_t levels);
// /map: the rooms visited, drawn in the text window and moved with the cursor
// keys, or as a line for each room on a stream. /status: the status line as a sentence.
void ShowPlayerMap();
void SayStatus();
// The words Tab completes to at the main prompt; NoteSeenThings, before each
// prompt, adds what the player sees there now to what they have seen.
void NoteSeenThings();
void ForgetSeenThings();
std::vector<std::string> CompletionWordsOfGame();
// What /map shows, as an SVG document (UTF-8), for the web page's map pane.
std::string PlayerMapSvg();

// The whole state of a game in play, as one value (game_state.cpp says what
// lives where): back to a fresh start (for tests), and to and from a snapshot.
void ResetProgram();
Snapshot TakeSnapshot();
// The same into `into`, whose buffer is reused: every byte is written again.
void TakeSnapshot(Snapshot& into);
// Brings `snapshot`, one of this game's, up to the state now in place, and
// tells `back` what it held where it changed (any other is written whole).
void UpdateSnapshot(Snapshot& snapshot, SnapshotDeltaWriter& back);
void RestoreSnapshot(const Snapshot& snapshot);

void CreaturesTurn();
void CreatureAttacks(ObjectNumber creature);
void OfferResurrection();
void PrintOrderForm();
