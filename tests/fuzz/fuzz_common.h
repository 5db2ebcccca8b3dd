// What the fuzz targets share: a scratch game directory of their own, games
// played through the in-memory console, and a fatal error that ends the one
// input instead of the whole process.
#pragma once

#include <dirent.h>
#include <strings.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "console/console.h"
#include "console/failure.h"
#include "driver/driver.h"
#include "world/world.h"

namespace fuzz {

// Thrown by the fatal-error hook: the game of this input is over.
struct GameEnded {};

[[noreturn]] inline void EndThisInput(const std::string&, int) { throw GameEnded{}; }

// Stops the fuzzer with a finding that no sanitizer would see.
[[noreturn]] inline void Fail(const std::string& what) {
    std::fprintf(stderr, "fuzz finding: %s\n", what.c_str());
    std::abort();
}

// A directory of this process's own under /tmp, entered once.
inline void EnterScratchDirectory() {
    static bool entered = false;
    if (entered) return;
    char pattern[] = "/tmp/taleplay_fuzz_XXXXXX";
    if (!mkdtemp(pattern) || chdir(pattern) != 0) Fail("no scratch directory");
    fatal_error_hook = EndThisInput;
    entered = true;
}

inline void WriteFile(const std::string& name, std::string_view bytes) {
    std::FILE* file = std::fopen(name.c_str(), "wb");
    if (!file) Fail("cannot write " + name);
    std::fwrite(bytes.data(), 1, bytes.size(), file);
    std::fclose(file);
}

inline std::string ReadFile(const std::string& path) {
    std::string bytes;
    if (std::FILE* file = std::fopen(path.c_str(), "rb")) {
        char chunk[4096];
        for (std::size_t got; (got = std::fread(chunk, 1, sizeof chunk, file)) > 0;) bytes.append(chunk, got);
        std::fclose(file);
    }
    return bytes;
}

// Copies the files of the game `from_stem` (".../DEMO") as `to_base`.* here.
inline void CopyGame(const std::string& from_stem, const std::string& to_base) {
    for (const char* extension : {".DA1", ".DA2", ".DA3", ".DA4", ".DA5", ".D$$", ".TTL", ".INS"}) {
        std::string bytes = ReadFile(from_stem + extension);
        if (!bytes.empty()) WriteFile(to_base + extension, bytes);
    }
}

// Saved games (and the new files of saves) left by the last input go.
inline void RemoveSaves() {
    DIR* directory = opendir(".");
    if (!directory) return;
    while (dirent* entry = readdir(directory)) {
        const char* dot = std::strchr(entry->d_name, '.');
        if (dot && strncasecmp(dot, ".$AV", 4) == 0) unlink(entry->d_name);
    }
    closedir(directory);
}

// Starts the game `base` in the current directory with these keys typed;
// false when start-up refused it. The keys left over are played by Play.
inline bool StartFuzzGame(const std::string& base, std::string keys) {
    ResetProgram();
    driver.options = Options{};
    driver.options.plain = true;
    driver.options.no_delay = true;
    driver.options.printer_file = "/dev/null";
    driver.options.words = {base};
    SeedRandom(1);
    InstallMemoryConsole(std::move(keys));
    console.no_delay = true;
    if (!ProcessCommandLine().proceed) return false;
    StartGame();
    return true;
}

// Plays the game `base` with these keys until they run out; what it showed.
inline std::string Play(const std::string& base, std::string keys) {
    try {
        if (StartFuzzGame(base, std::move(keys))) {
            PlayTurns();
            EndGame();
        }
    } catch (const GameEnded&) {}
    return TakeMemoryOutput();
}

}  // namespace fuzz
