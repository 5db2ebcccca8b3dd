// The names of things and creatures as messages show them.
#include "text/text.h"

#include <cstddef>
#include <string_view>

namespace {

std::string_view StoredName(int number) {
    // These places have no record to look up, so they are tested before the number ranges and give
    // an empty name.
    if (number == kCarried || number == kWorn || number == kNowhere) return {};
    if (number < kFirstNoun) return Room(number).name.view();
    if (number < kFirstCreature) return Noun(number).name.view();
    return Creature(number).name.view();
}

}  // namespace

Word ObjectName(int number) {
    char name[Word::capacity];
    return Word(std::string_view(name, CopyObjectName(number, name)));
}

// No terminator is written, so the caller must use the returned length. Only A to Z are lowered;
// other bytes are copied as they are.
std::size_t CopyObjectName(int number, char* out) {
    std::string_view name = StoredName(number).substr(0, Word::capacity);
    for (std::size_t i = 0; i < name.size(); ++i)
        out[i] = name[i] >= 'A' && name[i] <= 'Z' ? static_cast<char>(name[i] - 'A' + 'a') : name[i];
    return name.size();
}

Word AdjectiveOf(int number) {
    Word adjective;
    if (IsNoun(number)) adjective = Noun(number).adjective;
    else if (IsCreature(number)) adjective = Creature(number).adjective;
    // A record may hold a single blank as its adjective, which counts as having none. Rooms and
    // the special places leave the adjective empty too.
    if (adjective == " ") return Word();
    return LowerCased(adjective.view());
}
