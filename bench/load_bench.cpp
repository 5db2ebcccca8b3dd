// How long the player takes to load the largest game it accepts: 198 rooms,
// 100 things, 100 creatures, 400 commands and 20,000 lines of text.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "text/text.h"
#include "world/world.h"

namespace {

void LoadMaximalGame(benchmark::State& state) {
    if (chdir(MAXIMAL_GAME_DIR) != 0) {
        state.SkipWithError("cannot enter " MAXIMAL_GAME_DIR);
        return;
    }
    BuildVerbTable();
    for (auto _ : state) {
        std::string fault = LoadGameFiles("MAXIMAL");
        CloseDescriptionFile();
        if (!fault.empty()) {
            state.SkipWithError(fault.c_str());
            break;
        }
        benchmark::DoNotOptimize(world.max_creature);
    }
}

}  // namespace

BENCHMARK(LoadMaximalGame)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
