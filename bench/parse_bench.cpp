// How long the parser takes to analyse and resolve a typical command in the
// largest game: a verb, an adjective, a noun found by synonym, a preposition
// and an object.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <string>

#include "console/console.h"
#include "driver/driver.h"
#include "load_maximal.h"
#include "parser/parser.h"
#include "text/text.h"
#include "world/world.h"

namespace {

void ParseCommand(benchmark::State& state, const char* command) {
    if (!LoadMaximal(state)) return;
    for (auto _ : state) {
        ParsedCommand parsed = ParseSentence(command);
        benchmark::DoNotOptimize(parsed.noun_number);
        benchmark::DoNotOptimize(TakeMemoryOutput());  // the blank line the parser writes
    }
    CloseDescriptionFile();
}

void ParseTypicalCommand(benchmark::State& state) { ParseCommand(state, "PUT THE PLAIN ITEM5 INTO OBJECT7"); }
void ParseShortCommand(benchmark::State& state) { ParseCommand(state, "GET THING3"); }

}  // namespace

BENCHMARK(ParseTypicalCommand)->Unit(benchmark::kMicrosecond);
BENCHMARK(ParseShortCommand)->Unit(benchmark::kMicrosecond);
