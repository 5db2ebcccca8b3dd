// The verb table and the token argument table that the program builds for itself.
#include "world/world.h"

#include <initializer_list>
#include <string>

namespace {

void SetArguments(int count, std::initializer_list<std::pair<int, int>> ranges) {
    for (auto [first, last] : ranges)
        for (int code = first; code <= last; ++code) world.token_arguments[code] = static_cast<uint8_t>(count);
}

}  // namespace

void BuildVerbTable() {
    for (int n = 0; n <= kLastVerbNumber; ++n) world.verb_names[n] = VerbName(n);
    for (auto& synonyms : world.verb_synonyms) synonyms = "none";
    world.last_verb_number = kLastVerbNumber;
}

void BuildTokenArguments() {
    world.token_arguments.fill(1);
    SetArguments(0, {{3, 7}, {9, 9}, {32, 37}, {39, 48}, {55, 56}, {65, 66}, {78, 78}, {84, 91},
                     {105, 111}, {114, 114}, {120, 120}, {127, 127}, {134, 138}, {141, 143},
                     {145, 145}, {147, 147}, {149, 149}, {167, 171}});
    SetArguments(2, {{19, 20}, {70, 77}, {93, 93}, {98, 98}, {113, 113}, {117, 118}, {121, 122},
                     {128, 128}, {150, 151}, {153, 153}, {159, 164}});
}
