// The map on the largest game, every room visited: /map as the terminal
// draws it (the description, the layout, the boxes) and as plain mode writes
// it, talebuild's SVG of the whole game in this process, and the real
// `talebuild --map` run from start to end.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "format/map_layout.h"
#include "load_maximal.h"
#include "verbs/verbs.h"
#include "world/world.h"

namespace {

bool LoadMaximalAllVisited(benchmark::State& state) {
    if (!LoadMaximal(state)) return false;
    for (int n = kFirstRoom; n <= LastRoom(); ++n) world.rooms[n].visited = true;
    return true;
}

void PlayerMapInBoxes(benchmark::State& state) {
    if (!LoadMaximalAllVisited(state)) return;
    std::size_t lines = 0;
    for (auto _ : state) {
        MapDescription map = PlayerMap(world, world.current_room, verbs.passage_taken.data());
        lines = DrawMapBoxes(map, LayOutMap(map)).size();
        benchmark::DoNotOptimize(lines);
    }
    state.counters["lines"] = static_cast<double>(lines);
    CloseDescriptionFile();
}

void PlayerMapAsLines(benchmark::State& state) {
    if (!LoadMaximalAllVisited(state)) return;
    for (auto _ : state) {
        MapDescription map = PlayerMap(world, world.current_room, verbs.passage_taken.data());
        benchmark::DoNotOptimize(DescribeMapLines(map));
    }
    CloseDescriptionFile();
}

void WholeGameSvg(benchmark::State& state) {
    if (!LoadMaximal(state)) return;
    std::size_t bytes = 0;
    for (auto _ : state) {
        MapDescription map = GameMap(world);
        bytes = DrawMapSvg(map, LayOutMap(map)).size();
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["svg_bytes"] = static_cast<double>(bytes);
    CloseDescriptionFile();
}

void TalebuildMapCommand(benchmark::State& state) {
    const std::string command = std::string(TALEBUILD_PATH) + " --map " MAXIMAL_GAME_DIR
                                                              "/MAXIMAL " MAXIMAL_GAME_DIR "/maximal_map.svg";
    for (auto _ : state)
        if (std::system(command.c_str()) != 0) state.SkipWithError("talebuild --map failed");
}

}  // namespace

BENCHMARK(PlayerMapInBoxes)->Unit(benchmark::kMillisecond);
BENCHMARK(PlayerMapAsLines)->Unit(benchmark::kMillisecond);
BENCHMARK(WholeGameSvg)->Unit(benchmark::kMillisecond);
BENCHMARK(TalebuildMapCommand)->Unit(benchmark::kMillisecond);
