// The verb table: the fixed verbs, then the dummy verbs in their alternating order.
#include "format/verbs.h"

#include <array>
#include <string>
#include <unordered_map>

namespace {

const char* const kFixedVerbs[] = {
    "ANY",        "NORTH",
    "SOUTH",      "EAST",
    "WEST",       "SOUTHEAST",
    "SOUTHWEST",  "NORTHEAST",
    "NORTHWEST",  "UP",
    "DOWN",       "ENTER",
    "EXIT",       "SPECIAL",
    "THROW",      "OPEN",
    "CLOSE",      "LOCK",
    "UNLOCK",     "LOOK",
    "EXAMINE",    "CHANGE_LOCATIONS",
    "READ",       "EAT",
    "DRINK",      "SCORE",
    "ATTACK",     "WAIT",
    "YELL",       "PUT",
    "QUIT",       "TELL",
    "INVENTORY",  "GET",
    "ASK",        "TURN",
    "PUSH",       "PULL",
    "PLAY",       "LIST",
    "SHOW",       "DROP",
    "LIST_EXITS", "BRIEF",
    "VERBOSE",    "SAVE",
    "RESTORE",    "LIGHT",
    "EXTINGUISH", "FIRE",
    "HELP",       "WEAR",
    "REMOVE",     "SCRIPT",
    "UNSCRIPT",   "MAGIC_WORD",
};

std::array<Word, kLastVerbNumber + 1> MakeVerbNames() {
    std::array<Word, kLastVerbNumber + 1> names;
    for (auto& name : names) name = "none";
    int n = 0;
    for (const char* verb : kFixedVerbs) names[n++] = verb;
    // The dummy verbs alternate: DUMMY_VERBk is 54 + 2k, DUMMY_VERB(k + 25) is 55 + 2k.
    for (int k = 1; k <= 25; ++k) {
        names[54 + 2 * k] = "DUMMY_VERB" + std::to_string(k);
        names[55 + 2 * k] = "DUMMY_VERB" + std::to_string(k + 25);
    }
    return names;
}

const std::array<Word, kLastVerbNumber + 1>& VerbNames() {
    static const std::array<Word, kLastVerbNumber + 1> names = MakeVerbNames();
    return names;
}

}  // namespace

Word VerbName(int number) {
    if (number < 0 || number > kLastVerbNumber) return Word("none");
    return VerbNames()[number];
}

int VerbNumber(std::string_view word) {
    // The scripts ask at every pass: once for the command's verb, once for
    // ANY (entry 0), which needs no table.
    if (word == "ANY") return 0;
    static const std::unordered_map<std::string_view, int> numbers = [] {
        std::unordered_map<std::string_view, int> by_name;
        for (int n = 0; n <= kLastVerbNumber; ++n)
            by_name.emplace(VerbNames()[n].view(), n);  // the first of a name
        return by_name;
    }();
    auto found = numbers.find(word);
    return found == numbers.end() ? 0 : found->second;
}
