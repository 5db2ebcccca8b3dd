// The largest game loaded into a fresh program for the benchmarks that play
// inside this process, with the memory console as its screen.
#pragma once

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <string>

#include "console/console.h"
#include "driver/driver.h"
#include "text/text.h"
#include "world/world.h"

// False (and the benchmark skipped with the reason) when it cannot be loaded.
inline bool LoadMaximal(benchmark::State& state) {
    if (chdir(MAXIMAL_GAME_DIR) != 0) {
        state.SkipWithError("cannot enter " MAXIMAL_GAME_DIR);
        return false;
    }
    ResetProgram();
    BuildVerbTable();
    std::string fault = LoadGameFiles("MAXIMAL");
    if (!fault.empty()) {
        state.SkipWithError(fault.c_str());
        return false;
    }
    InstallMemoryConsole();
    return true;
}
