// The SAVE and RESTORE verbs: the dialogues around writing and reading a save
// file, with the disk-space check and the disk-swap prompts.
#include <cstdio>

#include "console/console.h"
#include "text/text.h"
#include "verbs/verbs.h"
#include "world/saved_games.h"

namespace {

// The saves' own directory when the game's cannot be written: said once,
// in one line, at the first save, and made then, private to the player (as
// the player's data directory should be): "" or why it cannot be made.
std::string PrepareSaveDirectory() {
    if (!save_place.instead_of_game_directory) return "";
    if (!save_place.told) {
        save_place.told = true;
        GameWriteLine("The game's directory is read-only: saved games go to " + save_place.directory);
    }
    return MakeDirectories(save_place.directory, 0700);
}

constexpr double kNewFileK = 20.0;
constexpr double kOverwriteK = 0.1;
constexpr double kMargin = 1.05;
constexpr std::size_t kMostListed = 31;

constexpr const char* kBadName = "Can't use that name - a file name is 1-8 letters and digits.";

bool IsYes(const Line& answer) { return !answer.empty() && (answer[0] == 'Y' || answer[0] == 'y'); }

// Whole K bytes, to the nearest (a half away from zero), right-aligned in
// five columns. Rounded by hand: the player then needs no maths library.
long long NearestWhole(double k) {
    long long whole = static_cast<long long>(k);
    double rest = k - static_cast<double>(whole);
    if (rest >= 0.5) ++whole;
    if (rest <= -0.5) --whole;
    return whole;
}

std::string KBytes(double k) {
    char text[32];
    std::snprintf(text, sizeof text, "%5lld", NearestWhole(k));
    return text;
}

// With --no-pause the disk prompts wait no more than the other pauses.
void AskToProceed() {
    if (console.no_pause) return;
    GameBlankLine();
    WaitForReturn("Hit RETURN when ready to proceed ");
}

// The fresh-disk dialogue, shown once: true when there is room afterwards.
bool AskForFreshDisk(double estimate, double free) {
    GameBlankLine();
    GameWriteLine("Save files require approximately " + KBytes(estimate) + " K bytes of disk space.");
    GameWriteLine("There are currently " + KBytes(free) + " K bytes free on your disk.");
    GameBlankLine();
    GameWriteLine("Please insert a fresh disk (already FORMATed).");
    AskToProceed();
    return kMargin * estimate < measure_free_space();
}

// After a disk swap the game's own disk is asked for; the player program's
// file is always there on this system, so one RETURN ends it.
void AskForGameDisk(bool blank_after) {
    GameBlankLine();
    GameWriteLine("Please re-insert the Adventure Game Disk now.");
    AskToProceed();
    if (blank_after) GameBlankLine();
}

// Reads a typed name at a prompt: false when the player abandons or the name
// is refused (with its one line).
bool AskForFileName(const char* prompt, bool blank_after, SaveFileName& file) {
    GameWrite(prompt);
    Line typed = ReadCommandLine();
    if (blank_after) GameBlankLine();
    file = FormSaveFileName(typed.view());
    if (file.typed && !file.valid) GameWriteLine(kBadName);
    return file.valid;
}

void WriteTheSave(const std::string& on_disk) {
    std::string fault = PrepareSaveDirectory();
    if (fault.empty()) fault = WriteSaveFile(on_disk, SavedGameLines());
    if (fault.empty()) {
        world.save_count = Add16(world.save_count, 1);
    } else {
        GameWriteLine("Can't save the game: " + fault);
    }
}

// Reads, checks and restores one save file; false (after saying why) when the
// world is left as it was.
bool RestoreFromFile(const std::string& name) {
    std::vector<std::string> lines;
    if (!ReadSaveFile(name, SavedGameLineCount() + 1, lines)) {
        GameWriteLine("Saved game " + name + " can't be read - can't restore");
        return false;
    }
    switch (RestoreFromLines(lines)) {
        case RestoreOutcome::kRestored:
            return true;
        case RestoreOutcome::kWrongGame:
            GameWriteLine("Saved from game \"" + Word(lines[0]) + "\" - can't restore");
            return false;
        case RestoreOutcome::kChangedFile:
            GameWriteLine("File changed since this game was saved - can't restore");
            return false;
        case RestoreOutcome::kDamaged:
            break;
    }
    GameWriteLine("Saved game " + name + " is damaged - can't restore");
    return false;
}

// A missing save file: the offer to wait for another disk. True when the
// file is there after all; `swapped` tells whether the player swapped disks.
bool LookOnAnotherDisk(const std::string& name, bool& swapped) {
    GameWriteLine("File not found, can't restore " + name);
    GameWrite("Does File exists on another disk (y/n)? ");
    if (!IsYes(ReadCommandLine())) return false;
    GameBlankLine();
    GameWriteLine("Please insert the disk with the saved game on it now.");
    AskToProceed();
    swapped = true;
    if (!SavedGamePath(name).empty()) return true;
    GameWriteLine("File not found, can't restore " + name);
    return false;
}

}  // namespace

void SaveGame() {
    SaveFileName file;
    if (!AskForFileName("Name to save under (1-8 characters, CR to abort): ", false, file)) return;
    double estimate = kNewFileK;
    double free = measure_free_space();
    // Overwriting keeps the name the file already has on disk, whatever its case.
    std::string on_disk = FindSaveFile(file.name);
    if (!on_disk.empty()) {
        GameWrite("File exists. Overwrite (y/n)?");
        if (!IsYes(ReadCommandLine())) return;
        estimate = kOverwriteK;
    } else {
        on_disk = file.name;
    }
    bool swapped = false;
    bool room = true;
    if (kMargin * estimate > free) {
        swapped = true;
        room = AskForFreshDisk(estimate, free);
    }
    if (room) {
        WriteTheSave(on_disk);
    } else {
        GameWriteLine("There is still not enough space on your disk - game not saved.");
    }
    if (swapped) AskForGameDisk(true);
}

namespace {

// A save does not hold which special passages were taken: of those taken in
// this session, the map keeps the ones between rooms the restored game has seen.
void ForgetPassagesNotSeen() {
    for (int room = kFirstRoom; room <= LastRoom(); ++room) {
        ObjectNumber& taken = verbs.passage_taken[room];
        if (taken != 0 && !(Room(room).visited && Room(taken).visited)) taken = 0;
    }
}

}  // namespace

void RestoreGame(Turn& turn) {
    if (!ListSavedGames()) {
        WaitForReturn();
        if (!ListSavedGames()) {
            AskForGameDisk(false);
            return;
        }
    }
    bool swapped = false;
    SaveFileName file;
    if (!AskForFileName("Name saved under (1-8 characters, CR to abort): ", true, file)) return;
    bool found = !SavedGamePath(file.name).empty() || LookOnAnotherDisk(file.name, swapped);
    if (found && RestoreFromFile(file.name)) {
        ForgetPassagesNotSeen();
        ClearScreen();
        DescribeRoom(turn.command);
    }
    if (swapped) AskForGameDisk(false);
}

namespace {

// Save files that are there but cannot be read are told, each on a line of
// its own, rather than hidden.
void TellUnreadableSaves() {
    for (const UnreadableSave& save : UnreadableSavedGames())
        GameWriteLine("Saved game " + save.name + " can't be read: " + save.reason);
}

}  // namespace

bool ListSavedGames() {
    std::vector<std::string> names = SavedGameNames();
    if (names.empty()) {
        GameWriteLine("No saved files on this disk.  Please insert another disk and try again.");
        TellUnreadableSaves();
        return false;
    }
    if (names.size() > kMostListed) names.resize(kMostListed);
    GameWrite("Saved files on this disk:");
    for (const std::string& name : names) GameWrite(" " + name);
    GameWriteLine(" ");
    TellUnreadableSaves();
    GameBlankLine();
    return true;
}
