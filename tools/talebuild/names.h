// The ids and numbers of the game's rooms, things and creatures, and the
// reading of a number given as a number, an id or a special word.
#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <toml++/toml.h>

namespace talebuild {

enum class RecordKind { kRoom, kThing, kCreature };

struct NamedRecord {
    std::string id;
    RecordKind kind;
    int number = 0;
    int line = 0;
    const toml::table* table = nullptr;
};

// Every record of the source with its id and number, in file order.
struct NameTable {
    std::vector<NamedRecord> records;
    std::map<std::string, std::size_t, std::less<>> by_id;
    std::set<int> numbers;
    int last_room = 1, last_noun = 199, last_creature = 0;  // 0/1/199 when there are none
};

extern NameTable names;

// Numbers every [[room]], [[thing]] and [[creature]]: in file order from 2,
// 200 and 300, or as their `number` says; ids must be unique.
void NumberRecords(const toml::table& source);

// What kind of number an argument or field must be, by letter:
//   n any 16-bit number      r room          t thing          c creature
//   o thing or creature      x room, thing or creature
//   l location: nowhere, player, worn, a room, thing or creature
//   T thing or nothing (0)   e room or nothing (0)
//   f flag (0..255)  k counter (0..25)  v variable (0..25)
//   m message (1..250)  q question (1..25)  d direction (1..12, or its name)
//   a addressee: a creature, anybody, everybody or nobody
bool FitsKind(int number, char kind);
// Whether a word can be an id: letters, digits, _ and -, starting with a
// letter or _, and no special word.
bool ValidId(std::string_view id);
std::string KindName(char kind);

// A word of the source (a number, an id or a special word) as a number of
// the kind; `what` names the place for the report.
int ResolveWord(std::string_view word, char kind, int line, std::string_view what);
// The same for a TOML value: an integer or a string.
int ResolveNode(const toml::node& node, char kind, std::string_view what);

}  // namespace talebuild
