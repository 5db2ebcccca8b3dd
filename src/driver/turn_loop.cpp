// The turn loop: one pass per typed line, one turn per command of the line.
#include <string>

#include "console/console.h"
#include "driver/driver.h"
#include "parser/parser.h"
#include "script/script.h"
#include "text/text.h"
#include "verbs/verbs.h"

namespace {

bool IsQuitVerb(const Word& verb) { return verb == "Q" || verb == "QUIT"; }

bool GameOver() { return world.player_dead || world.player_won || world.game_ended; }

void ReadEndBytes() {
    const RoomRecord& room = Room(world.current_room);
    world.player_won = room.wins_game;
    world.game_ended = room.ends_game;
    if (!world.player_dead) world.player_dead = room.kills_player;
}

// One command that parsed gets its turn: the scripts and the built-in verb
// may rewrite it, and what they decided comes back.
TurnOutcome TakeTurn(ParsedCommand& p) {
    Turn turn{p};
    world.turn_count = Add16(world.turn_count, 1);
    world.fresh_start = world.fresh_start_pending;
    world.fresh_start_pending = false;
    if (world.has_scripts) RunScriptPasses(turn);
    if (turn.outcome.command_pending) CheckThingsPresent(turn);
    if (turn.outcome.command_pending) RunBuiltInVerb(turn);
    DescribeRoom(p);
    CreaturesTurn();
    ReadEndBytes();
    if (IsQuitVerb(p.verb_word)) driver.quit_requested = true;
    return turn.outcome;
}

// Splits the next command off the line at " THEN " or " AND ", whichever comes first.
void SplitNextCommand() {
    std::string line(driver.input_line.view());
    std::size_t t = line.find(" THEN ");
    std::size_t a = line.find(" AND ");
    if (t == std::string::npos && a == std::string::npos) {
        driver.current_command = line;
        driver.more_commands = false;
        return;
    }
    driver.more_commands = true;
    driver.compound_line = true;
    std::size_t c = std::min(t, a);
    driver.current_command = line.substr(0, c);
    driver.input_line = line.substr(c + 5);
}

void RepaintAfterColours() {
    UseFullScreen();
    TextColours();
    ClearScreen();
    DrawStatusLine(Room(world.current_room).name.view(), driver.status_score, world.turn_count);
    UseTextWindow();
    TextColours();
    ClearScreen();
    GameBlankLine();
    parser.command.verb_word = "LOOK";
    DescribeRoom(parser.command);
}

void GrantOrderFormPoints() {
    PrintOrderForm();
    ClearScreen();
    GameBlankLine();
    GameWriteLine("You just received 10 extra points for printing the order form.");
    GameBlankLine();
    world.bonus_score = Add16(world.bonus_score, 10);
    parser.command.verb_word = "LOOK";
    DescribeRoom(parser.command);
}

// Reads the command line at the main prompt; false when the input has run out.
bool PromptForLine() {
    if (StatusLineShows(Room(world.current_room).name.view())) driver.status_score = UpdatedScore();
    DrawStatusLine(Room(world.current_room).name.view(), driver.status_score, world.turn_count);
    TextColours();
    GameBlankLine();
    constexpr std::string_view kPrompt = "What Now? ";
    GameWrite(kPrompt);
    InputColours();
    ShowBlockCursor();
    driver.previous_verb = " ";
    if (MainLineHasAids()) NoteSeenThings();
    console.command_keys_enabled = true;
    driver.input_line = ReadMainCommandLine(kPrompt, CompletionWordsOfGame);
    console.command_keys_enabled = false;
    return !(console.input_ended && driver.input_line.empty());
}

// What the parser is told of the line around the command in play.
LineContext CommandContext() {
    return {driver.input_line.view(), driver.compound_line || driver.more_commands, driver.previous_verb,
            driver.addressee};
}

}  // namespace

void RunCommandLoop() {
    ParsedCommand& p = parser.command;
    Line last_command;  // the command carried out just before, on this line
    bool first = true;
    do {
        bool again = driver.input_line == "G" || driver.input_line == "AGAIN";
        if (again && !first) driver.input_line = last_command;  // once, never the whole line again
        else if (again) driver.input_line = driver.previous_line;
        else driver.previous_line = driver.input_line;
        first = false;
        SplitNextCommand();
        last_command = driver.current_command;
        // The command stays the parser's between lines: AGAIN, the next line's
        // addressee and an empty command's verb look back at it.
        parser.command = ParseSentence(driver.current_command.view(), CommandContext());
        driver.previous_verb = p.verb_word;
        if (!p.abort_rest_of_line) p.abort_rest_of_line = TakeTurn(p).abort_rest_of_line;
        if (world.player_dead && !world.game_ended && world.max_lives > 0) OfferResurrection();
        console.pager.Count(2);
    } while (!IsQuitVerb(p.verb_word) && !GameOver() && !p.abort_rest_of_line && driver.more_commands);
}

void PlayTurns() {
    driver.quit_requested = false;
    StartUndoHistory(driver.options.undo_levels);
    while (true) {
        if (!PromptForLine()) return;
        if (IsPlayerCommand(driver.input_line.view())) {
            HideCursor();
            TextColours();
            console.pager.Restart();
            RunPlayerCommand(driver.input_line.view());
            continue;
        }
        RememberForUndo(driver.input_line.view());
        CleanInput(driver.input_line);
        driver.addressee = FindAddressedCreature(driver.input_line);
        // COLORS and PRINT ORDER FORM describe the room with this line's addressee.
        parser.command.name_word = driver.addressee.name_word;
        parser.command.name_number = driver.addressee.name_number;
        driver.compound_line = false;
        driver.more_commands = false;
        HideCursor();
        TextColours();
        console.pager.Restart();
        if (driver.input_line.view().substr(0, 6) == "COLORS") {
            SetColours(driver.input_line.view());
            RepaintAfterColours();
        } else if (driver.input_line == "PRINT ORDER FORM") {
            GrantOrderFormPoints();
        } else {
            RunCommandLoop();
        }
        if ((driver.quit_requested && IsQuitVerb(parser.command.verb_word)) || GameOver()) return;
    }
}
