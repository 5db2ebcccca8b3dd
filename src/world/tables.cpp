// The verb table and the token argument table that the program builds for itself.
#include "world/world.h"

#include <initializer_list>
#include <string>

namespace {

const char* const kFixedVerbs[] = {
    "ANY", "NORTH", "SOUTH", "EAST", "WEST", "SOUTHEAST", "SOUTHWEST", "NORTHEAST", "NORTHWEST",
    "UP", "DOWN", "ENTER", "EXIT", "SPECIAL", "THROW", "OPEN", "CLOSE", "LOCK", "UNLOCK", "LOOK",
    "EXAMINE", "CHANGE_LOCATIONS", "READ", "EAT", "DRINK", "SCORE", "ATTACK", "WAIT", "YELL",
    "PUT", "QUIT", "TELL", "INVENTORY", "GET", "ASK", "TURN", "PUSH", "PULL", "PLAY", "LIST",
    "SHOW", "DROP", "LIST_EXITS", "BRIEF", "VERBOSE", "SAVE", "RESTORE", "LIGHT", "EXTINGUISH",
    "FIRE", "HELP", "WEAR", "REMOVE", "SCRIPT", "UNSCRIPT", "MAGIC_WORD",
};

void SetArguments(int count, std::initializer_list<std::pair<int, int>> ranges) {
    for (auto [first, last] : ranges)
        for (int code = first; code <= last; ++code) world.token_arguments[code] = static_cast<uint8_t>(count);
}

}  // namespace

void BuildVerbTable() {
    for (auto& name : world.verb_names) name = "none";
    for (auto& synonyms : world.verb_synonyms) synonyms = "none";
    int n = 0;
    for (const char* verb : kFixedVerbs) world.verb_names[n++] = verb;
    // The dummy verbs alternate: DUMMY_VERBk is 54 + 2k, DUMMY_VERB(k + 25) is 55 + 2k.
    for (int k = 1; k <= 25; ++k) {
        world.verb_names[54 + 2 * k] = "DUMMY_VERB" + std::to_string(k);
        world.verb_names[55 + 2 * k] = "DUMMY_VERB" + std::to_string(k + 25);
    }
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

int VerbNumber(std::string_view word) {
    for (int n = 0; n <= world.last_verb_number && n <= kLastVerbNumber; ++n)
        if (world.verb_names[n] == word) return n;
    return 0;
}
