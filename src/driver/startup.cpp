// Start-up: the game's name and switches from the command line, its
// directory, the names of its files, and whether they are there.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include <dirent.h>
#include <strings.h>
#include <sys/stat.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "base/cp437.h"
#include "console/console.h"
#include "console/failure.h"
#include "driver/driver.h"
#include "format/game_files.h"
#include "text/text.h"
#include "world/saved_games.h"

namespace {

Word CommandWord(const std::vector<std::string>& words, std::size_t index) {
    if (index >= words.size()) return Word();
    Line word = words[index];
    UpperTrim(word);
    return Word(word);
}

bool IsSwitch(const Word& word, const char* letter) {
    return word.view() == letter || word.view() == std::string("/") + letter;
}

// "/L" and "/B" may stand second or third, in either order, with or without
// the slash; returns the number of words that are neither.
std::size_t ApplySwitches(const std::vector<std::string>& words) {
    std::size_t count = words.size();
    Word second = CommandWord(words, 1);
    Word third = CommandWord(words, 2);
    for (int pass = 0; pass < 2; ++pass) {
        if (IsSwitch(second, "L")) {
            console.echo_upper_case = false;
        } else if (IsSwitch(second, "B")) {
            console.direct_video = false;
        } else {
            break;
        }
        --count;
        second = third;
        third = Word();
    }
    return count;
}

std::string CurrentDirectory() {
    char path[PATH_MAX];
    return getcwd(path, sizeof path) ? std::string(path) : std::string();
}

// A relative --printer file is meant from where the program was started.
std::string PrinterFromOption(const std::string& file) {
    if (file.empty() || file[0] == '/') return file;
    std::string here = CurrentDirectory();
    return here.empty() ? file : here + "/" + file;
}

void NameGameFiles(std::string_view base) {
    Line name = base;
    UpperTrim(name);
    driver.base_name = name;
    const std::string b(driver.base_name.view());
    world.game_identity = b + ".DAT";
    driver.title_file_name = b + ".TTL";
    driver.description_file_name = b + ".D$$";
    driver.instructions_file_name = b + ".INS";
}

// A short key of the game's identity: where its files are and its name, so
// that two games of one base name keep their saves apart.
std::string GameKey() {
    char* here = realpath(".", nullptr);
    std::string identity = (here ? here : CurrentDirectory()) + "/" + driver.base_name;
    std::free(here);
    uint32_t hash = 2166136261u;  // FNV-1a
    for (unsigned char c : identity) hash = (hash ^ c) * 16777619u;
    char key[16];
    std::snprintf(key, sizeof key, "%08x", static_cast<unsigned>(hash));
    return key;
}

// The player's own directory for the saves of a game whose directory is
// read-only: $XDG_DATA_HOME/taleplay/BASE-KEY, by default under
// ~/.local/share; "" when there is none. `earlier` is BASE without the key,
// where earlier versions kept them.
std::string DataDirectoryOfGame(std::string& earlier) {
    const std::string base(driver.base_name.view());
    if (base.empty() || base == "." || base == "..") return "";  // would name the data directory itself
    const char* data = std::getenv("XDG_DATA_HOME");
    std::string home = data && data[0] == '/' ? data : "";
    if (home.empty()) {
        const char* user = std::getenv("HOME");
        if (!user || !*user) return "";
        home = std::string(user) + "/.local/share";
    }
    earlier = home + "/taleplay/" + base;
    return earlier + "-" + GameKey();
}

// Saves and the default paper go to --save-dir, else beside the game unless
// the game's directory cannot be written. The player's own directory is made
// only when something is first saved there.
void ChooseSavePlace() {
    save_place = SavePlace{};
    console.printer_directory.clear();
    if (!driver.options.save_dir.empty()) {
        save_place.directory = driver.options.save_dir;
    } else if (access(".", W_OK) != 0) {
        std::string earlier;
        std::string own = DataDirectoryOfGame(earlier);
        if (own.empty()) return;
        save_place.directory = own;
        save_place.earlier_directory = earlier;
        save_place.instead_of_game_directory = true;
        console.printer_directory = own;
    }
}

StartupResult Refuse(int exit_status, const std::string& line) {
    AlsoOnStandardError(line);
    return {false, exit_status};
}

// The extensions of a game's own files, any of which may name the game.
constexpr const char* kGameExtensions[] = {".DA1", ".DA2", ".DA3", ".DA4", ".DA5", ".D$$", ".TTL", ".INS"};

bool IsGameExtension(std::string_view extension) {
    for (const char* known : kGameExtensions)
        if (extension.size() == std::strlen(known) &&
            strncasecmp(extension.data(), known, extension.size()) == 0)
            return true;
    return false;
}

bool IsDirectory(const std::string& path) {
    struct stat info {};
    return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// The games in a directory, by the base names of their .DA1 files (one name
// for files that differ only in case), sorted.
std::vector<std::string> GamesIn(const std::string& directory) {
    std::vector<std::string> games;
    DIR* listing = opendir(directory.c_str());
    if (!listing) return games;
    while (dirent* entry = readdir(listing)) {
        std::string_view name = entry->d_name;
        if (name.size() <= 4 || strcasecmp(entry->d_name + name.size() - 4, ".DA1") != 0) continue;
        std::string base(name.substr(0, name.size() - 4));
        bool known = std::any_of(games.begin(), games.end(), [&](const std::string& game) {
            return strcasecmp(game.c_str(), base.c_str()) == 0;
        });
        if (!known) games.push_back(base);
    }
    closedir(listing);
    std::sort(games.begin(), games.end(), [](const std::string& a, const std::string& b) {
        return strcasecmp(a.c_str(), b.c_str()) < 0;
    });
    return games;
}

// GAME as the player may give it: a directory that holds one game, or one of
// the game's files (castle/Castle.Da1), both meaning that game; a game's own
// base name comes first, also when a directory has that name too. A directory
// with no game or several says so in one line and ends the program.
bool NamesAGame(const std::string& path) {
    std::size_t slash = path.find_last_of('/');
    std::string directory = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
    std::string base = slash == std::string::npos ? path : path.substr(slash + 1);
    return !base.empty() && !FindFileIgnoringCaseIn(directory, base + ".DA1").empty();
}

bool FindTheGame(std::string& path, StartupResult& refused) {
    if (IsDirectory(path) && !NamesAGame(path)) {
        std::vector<std::string> games = GamesIn(path);
        if (games.size() == 1) {
            path += (path.back() == '/' ? "" : "/") + games[0];
            return true;
        }
        std::string line = "No game in directory: " + path;
        if (!games.empty()) {
            line = "Several games in directory " + path + ":";
            for (const std::string& game : games) line += " " + game;
        }
        ScreenWriteLine(Cp437FromUtf8(line));
        refused = Refuse(1, line);
        return false;
    }
    std::size_t slash = path.find_last_of("/\\");
    std::size_t dot = path.rfind('.');
    bool in_name = dot != std::string::npos && (slash == std::string::npos || dot > slash + 1);
    if (in_name && IsGameExtension(std::string_view(path).substr(dot))) path.erase(dot);
    return true;
}

// --record and --transcript must not write over one of the game's own files.
StartupResult RefuseSessionFileOfGame() {
    for (const char* extension : kGameExtensions) {
        std::string found = FindFileIgnoringCase(driver.base_name + extension);
        std::string given = found.empty() ? "" : WrittenSessionFileAt(found);
        if (given.empty()) continue;
        std::string line = "taleplay: " + given + ": one of the game's own files";
        ScreenWriteLine(Cp437FromUtf8(line));
        return Refuse(2, line);
    }
    return {};
}

// talebuild's journal beside the game: its files may be a mix of two builds.
bool BuildInterrupted() {
    TextFileReader journal(driver.base_name + kBuildJournalExtension);
    std::string first;
    return journal.is_open() && journal.ReadLine(first) && first == kBuildJournalMark;
}

StartupResult GameFilesMissing() {
    GameBlankLine();
    GameWriteLine("Final version data file not present on default drive.");
    GameWriteLine("You need to compile your adventure, before playing it.");
    GameWriteLine("(i.e., First \"TALEMAKE BRAMBLE\")");
    GameWriteLine("TALEPLAY program terminated.");
    // Standard error names the first file that is missing or cannot be read.
    const std::string b(driver.base_name.view());
    for (const char* extension : {".DA1", ".DA2", ".D$$"}) {
        if (FileExists(b + extension)) continue;
        std::string found = FindFileIgnoringCase(b + extension);
        if (found.empty()) return Refuse(1, b + extension + ": file not found");
        int fd = open(found.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
        std::string why = fd < 0 ? std::strerror(errno) : "unknown error";
        if (fd >= 0) close(fd);
        return Refuse(1, b + extension + ": cannot be read: " + why);
    }
    return Refuse(1, b + ": the game's files are not all present");
}

}  // namespace

std::string GameBaseName(std::string path) {
    if (IsDirectory(path) && !NamesAGame(path)) {
        std::vector<std::string> games = GamesIn(path);
        if (games.size() != 1) return "";
        path = games[0];
    }
    std::size_t slash = path.find_last_of("/\\");
    std::string base = slash == std::string::npos ? path : path.substr(slash + 1);
    std::size_t dot = base.rfind('.');
    if (dot != std::string::npos && dot > 0 && IsGameExtension(std::string_view(base).substr(dot)))
        base.erase(dot);
    Line name = base;
    UpperTrim(name);
    return std::string(name.view());
}

void WriteUsage() {
    GameBlankLine();
    GameWriteLine("Command format: TALEPLAY filename");
    GameWriteLine(" (where \"filename\" is 1..8 characters; do not specify any file extension.)");
    GameBlankLine();
}

StartupResult ProcessCommandLine() {
    driver.game_files_present = false;
    console.echo_upper_case = true;
    const std::vector<std::string>& words = driver.options.words;
    std::size_t count = ApplySwitches(words);
    std::string path = words.empty() ? std::string() : words[0];
    Line asked = path;
    UpperTrim(asked);
    bool help = count == 1 && (asked == "HELP" || asked == "?");
    if (count != 1 || help) {
        WriteUsage();
        if (help) return {false, 0};
        return Refuse(2, words.empty() ? "taleplay: no game named" : "taleplay: wrong command line");
    }

    StartupResult refused;
    if (!FindTheGame(path, refused)) return refused;
    // The directory stays exactly as typed; only the base name is the game's.
    std::string directory, base = path;
    std::size_t slash = path.find_last_of("/\\");
    if (slash != std::string::npos) {
        directory = path.substr(0, slash);
        if (directory.empty()) directory = path.substr(0, 1);  // the root keeps its "/"
        base = path.substr(slash + 1);
    }
    console.printer_path = PrinterFromOption(driver.options.printer_file);
    if (!directory.empty() && chdir(directory.c_str()) != 0) {
        ScreenWriteLine(Cp437FromUtf8("Cannot find directory: " + directory));
        return Refuse(1, "Cannot find directory: " + directory);
    }
    driver.game_directory = directory;
    NameGameFiles(base);

    // File names are formed in full; only the identity is cut to 22.
    const std::string b(driver.base_name.view());
    ChooseSavePlace();
    if (console.printer_path.empty()) {
        const std::string& place = save_place.directory;
        std::string paper = FindFileIgnoringCaseIn(place, b + ".PRN");
        console.printer_path =
            (place == "." ? CurrentDirectory() : place) + "/" + (paper.empty() ? b + ".PRN" : paper);
        console.printer_beside_game = true;
    }
    if (!b.empty() && BuildInterrupted()) {
        std::string line = b + ": an interrupted build; run talebuild again";
        ScreenWriteLine(Cp437FromUtf8(line));
        return Refuse(1, line);
    }
    if (!b.empty() && FileExists(b + ".DA2") && FileExists(b + ".DA1") && FileExists(b + ".D$$")) {
        driver.game_files_present = true;
        return RefuseSessionFileOfGame();
    }
    return GameFilesMissing();
}
