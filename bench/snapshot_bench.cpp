// What undo costs on the largest game: the state before a line kept in a
// full history of 100 levels (the newest snapshot brought up to the state in
// place, as each turn does), and the bytes that history holds when every
// line moved a thing.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <string>

#include "console/console.h"
#include "driver/driver.h"
#include "load_maximal.h"
#include "text/text.h"
#include "world/world.h"

namespace {

// Each line a turn passes, a thing moves and the random numbers are drawn.
void PlayALine(int k) {
    world.turn_count = static_cast<int16_t>(world.turn_count + 1);
    MoveThing(static_cast<ObjectNumber>(kFirstNoun + k % 100), k % 2 ? kCarried : world.current_room);
    RandomBelow(100);
}

void TakeUndoSnapshot(benchmark::State& state) {
    if (!LoadMaximal(state)) return;
    SnapshotStack history(100);
    int k = 0;
    for (auto _ : state) {
        PlayALine(k++);
        history.PushUpdate(UpdateSnapshot, "GET THING3");
    }
    state.counters["snapshot_bytes"] = static_cast<double>(TakeSnapshot().size());
    state.counters["history_bytes_100"] = static_cast<double>(history.HeldBytes());
    CloseDescriptionFile();
}

void RestoreUndoSnapshot(benchmark::State& state) {
    if (!LoadMaximal(state)) return;
    Snapshot snapshot = TakeSnapshot();
    for (auto _ : state) {
        RestoreSnapshot(snapshot);
        benchmark::DoNotOptimize(world.turn_count);
    }
    CloseDescriptionFile();
}

}  // namespace

BENCHMARK(TakeUndoSnapshot)->Unit(benchmark::kMicrosecond);
BENCHMARK(RestoreUndoSnapshot)->Unit(benchmark::kMicrosecond);
