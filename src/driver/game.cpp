// The program's main sequence: start the game, play the turns, end the game.
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <ctime>
#include <string>

#include "base/files.h"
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

namespace {

void OpenGameText() {
    const Options& o = driver.options;
    bool plain = o.plain || !isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO);
    console.no_colour = o.no_colour;
    console.no_pause = o.no_pause;
    console.status_lines = o.status_lines;
    InstallConsole(WithRecordedSession(MakeConsole(plain)));
    console.no_delay = o.no_delay;
    console.transcript_on = false;
}

// A comment naming the game and the options in force, the seed among them,
// so that a replay can be given the same ones.
std::string RecordingFirstLine() {
    const Options& o = driver.options;
    std::string line = "# taleplay " TALEPLAY_VERSION " recording of " + world.game_identity + ":";
    for (const std::string& word : o.option_words)
        if (!word.starts_with("--seed=") && !word.starts_with("--record=") && !word.starts_with("--replay="))
            line += " " + word;
    if (o.plain && std::find(o.option_words.begin(), o.option_words.end(), "--plain") == o.option_words.end())
        line += " --plain";
    line += " --seed=" + std::to_string(o.seed);
    for (std::size_t k = 1; k < o.words.size(); ++k) line += " " + o.words[k];
    return line;
}

// The largest file a game can use is well under a megabyte (the description
// file at most 65,536 lines of 81 bytes, the main file some thousands of
// short lines); a file far larger is refused by its size at once, before
// anything reads it.
constexpr long long kMostGameFileBytes = 16LL << 20;

std::string GameFileTooLarge() {
    for (const char* extension : {".DA1", ".DA2", ".DA3", ".DA4", ".DA5", ".D$$"}) {
        std::string name = driver.base_name + extension;
        std::string found = FindFileIgnoringCase(name);
        struct stat info {};
        if (found.empty() || stat(found.c_str(), &info) != 0 || info.st_size <= kMostGameFileBytes) continue;
        return name + ": " + std::to_string(static_cast<long long>(info.st_size)) +
               " bytes, far more than any game holds";
    }
    return "";
}

}  // namespace

// Loads the game named on the command line and shows its introduction; a
// damaged game ends the program with its one-line fault.
void LoadGame() {
    std::string fault = GameFileTooLarge();
    if (fault.empty()) fault = LoadGameFiles(std::string(driver.base_name.view()));
    if (!fault.empty()) FatalError(fault, 1);
    // Only a game that loaded empties the files it is recorded in.
    StartSessionFiles(RecordingFirstLine());
    if (world.intro.first_line >= 1) {
        ClearScreen();
        Describe("INTRO", 0, parser.command);
    }
}

void StartGame() {
    world.fresh_start_pending = true;
    world.described_room = 1000;
    driver.previous_line = " ";
    ShowTitleAndCredits();
    BuildVerbTable();
    world.bonus_score = 0;
    LoadGame();
    if (world.intro.first_line >= 1) WaitForReturn();
    ClearScreen();
    OfferInstructions();
    console.pager.Restart();
    GameBlankLine();
    GameBlankLine();
    DescribeRoom(parser.command);
}

void EndGame() {
    ScoreSummary();
    CloseDescriptionFile();
    RestoreCursor();
    if (console.device) console.device->Restore();
}

namespace {

// The key screen covers the text window, so the LOOK its key gives shows the
// room as if the player had just come in.
void DescribeRoomAfresh() { world.described_room = 0; }

}  // namespace

int RunGame() {
    Options& o = driver.options;
    if (!o.seed_given) o.seed = static_cast<uint32_t>(std::time(nullptr));
    SeedRandom(o.seed);
    OpenGameText();
    SetAfterKeyScreen(DescribeRoomAfresh);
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
