// The program's main sequence: start the game, play the turns, end the game.
#include <unistd.h>

#include <ctime>

#include "console/console.h"
#include "driver/driver.h"
#include "parser/parser.h"
#include "script/tokens.h"
#include "text/text.h"
#include "verbs/verbs.h"

DriverState driver;

void ResetDriver() {
    Options options = driver.options;
    driver = DriverState{};
    driver.options = options;
}

void ResetProgram() {
    CloseDescriptionFile();
    text_state = TextState{};
    ResetWorld();
    ResetParser();
    ResetConsole();
    ResetDriver();
    verbs = VerbsState{};
    script_state = ScriptState{};
}

namespace {

void OpenGameText() {
    const Options& o = driver.options;
    bool plain = o.plain || !isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO);
    console.no_colour = o.no_colour;
    console.no_pause = o.no_pause;
    console.status_lines = o.status_lines;
    InstallConsole(plain ? MakePlainConsole() : MakeTerminalConsole());
    console.no_delay = o.no_delay;
    console.transcript_on = false;
}

}  // namespace

// Loads the game named on the command line and shows its introduction; a
// damaged game ends the program with its one-line fault.
void LoadGame() {
    std::string fault = LoadGameFiles(driver.base_name.str());
    if (!fault.empty()) FatalError(fault, 1);
    if (world.intro.first_line >= 1) {
        ClearScreen();
        Describe("INTRO", 0);
    }
}

void StartGame() {
    world.fresh_start_pending = true;
    world.described_room = 1000;
    driver.previous_line = " ";
    ShowTitleAndCredits();
    BuildVerbTable();
    world.bonus_score = 0;
    BuildTokenArguments();
    LoadGame();
    if (world.intro.first_line >= 1) WaitForReturn();
    ClearScreen();
    OfferInstructions();
    console.pager.Restart();
    GameBlankLine();
    GameBlankLine();
    DescribeRoom();
}

void EndGame() {
    ScoreSummary();
    CloseDescriptionFile();
    RestoreCursor();
    if (console.device) console.device->Restore();
}

int RunGame() {
    const Options& o = driver.options;
    SeedRandom(o.seed_given ? o.seed : static_cast<uint32_t>(std::time(nullptr)));
    OpenGameText();
    StartupResult startup = ProcessCommandLine();
    if (!startup.proceed) {
        if (console.device) console.device->Restore();
        return startup.exit_status;
    }
    HideCursor();
    StartGame();
    PlayTurns();
    EndGame();
    return 0;
}
