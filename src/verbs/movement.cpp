// The player's movement: direction words, closed ways, blocking creatures,
// followers, and the special passage.
#include <array>
#include <string>

#include "console/console.h"
#include "text/text.h"
#include "verbs/verbs.h"

namespace {

// The exits' names in capitals, as the parser hands direction words on.
using ExitWord = std::array<char, 10>;  // the longest name and its end
constexpr std::array<ExitWord, kExitCount> kExitWords = [] {
    std::array<ExitWord, kExitCount> words{};
    for (int i = 0; i < kExitCount; ++i) {
        std::string_view name = kExitNames[i];
        for (std::size_t k = 0; k < name.size() && k + 1 < ExitWord{}.size(); ++k)
            words[i][k] = static_cast<char>(name[k] - 'a' + 'A');
    }
    return words;
}();
constexpr bool EveryExitWordWhole() {
    for (int i = 0; i < kExitCount; ++i)
        if (std::string_view(kExitWords[i].data()).size() != std::string_view(kExitNames[i]).size())
            return false;
    return true;
}
static_assert(EveryExitWordWhole(), "room in an ExitWord for every exit name");

// The exit value of the current room for a direction word; SPECIAL (and any
// word that is no direction) leads nowhere.
int16_t ExitValue(const Word& direction) {
    for (int i = 0; i < kExitCount; ++i)
        if (direction == std::string_view(kExitWords[i].data())) return Room(world.current_room).exits[i];
    return 0;
}

bool TextPresent(std::string_view kind, int number) {
    DescriptionRef ref = DescriptionRefOf(kind, number);
    return ref.first_line >= 1 && ref.line_count >= 1;
}

void SayWayShut(const Word& direction) {
    if (direction == "ENTER") GameWriteLine("There's nothing to enter here!");
    else if (direction == "EXIT") GameWriteLine("Exiting doesn't seem appropriate just now.");
    else GameWriteLine("You can't go " + LowerCased(direction.view()) + " from here!");
}

// The hostile creature among those in the current room that would bar the
// way; of several, the highest numbered. 0 when there is none.
ObjectNumber BlockingCreature(const CreatureGroup& here) {
    for (int i = here.count - 1; i >= 0; --i)
        if (Creature(here.numbers[i]).hostile) return here.numbers[i];
    return 0;
}

}  // namespace

void MoveInDirection(Turn& turn, const Word& direction) {
    int16_t value = ExitValue(direction);
    if (value > 1000) {
        // A message without text falls back as every description does.
        Describe("MESSAGE", value - 1000, turn.command);
        return;
    }
    if (!IsRoom(value)) {
        SayWayShut(direction);
        return;
    }
    // One look at the creatures here finds both the one barring the way and those that follow.
    const CreatureGroup here = CreaturesAt(world.current_room);
    if (ObjectNumber blocker = BlockingCreature(here); blocker != 0 && RoomIsLit()) {
        GameWriteLine("The " + LowerCased(Creature(blocker).name.view()) +
                      " blocks your way and will not let you leave!");
        return;
    }
    MoveFollowers(here, value);
    world.current_room = value;
}

void SpecialMove(Turn& turn, ObjectNumber destination) {
    // The player is always in a room: a passage to anything else goes nowhere.
    if (!IsRoom(destination)) return;
    if (TextPresent("SPECIAL", destination)) Describe("SPECIAL", destination, turn.command);
    MoveFollowers(world.current_room, destination);
    if (IsRoom(world.current_room)) verbs.passage_taken[world.current_room] = destination;
    world.current_room = destination;
    ForgetVisit(destination);
}
