// The score of the status line and the summary at the end of the game.
#include <string>

#include "console/console.h"
#include "driver/driver.h"

namespace {

// A record whose name is "none" counts as an unused slot, so its points stay out of the possible
// score.
bool Named(const Word& name) { return !(name == "none"); }

int16_t RoomsSeen() {
    int16_t seen = 0;
    for (int r = kFirstRoom; r <= world.max_room; ++r)
        if (Room(r).visited) seen = Add16(seen, 1);
    return seen;
}

// The "out of" figure of the summary: rooms with a name other than "none", visited or not.
int16_t RoomsNamed() {
    int16_t total = 0;
    for (int r = kFirstRoom; r <= world.max_room; ++r)
        if (!(Room(r).name == "none")) total = Add16(total, 1);
    return total;
}

// A max_score above 0 is taken as it stands. Otherwise the points of the named rooms, nouns and
// creatures are added up: rooms of 5 and 10 and a noun of 20 give 35. The bonus score has no part
// in that sum.
int16_t PossibleScore() {
    if (world.max_score > 0) return world.max_score;
    int16_t possible = 0;
    for (int r = kFirstRoom; r <= world.max_room; ++r)
        if (!(Room(r).name == "none")) possible = Add16(possible, Room(r).points);
    for (int n = kFirstNoun; n <= world.max_noun; ++n)
        if (Named(Noun(n).name)) possible = Add16(possible, Noun(n).points);
    if (world.max_creature >= kFirstCreature)
        for (int c = kFirstCreature; c <= world.max_creature; ++c)
            if (Named(Creature(c).name)) possible = Add16(possible, Creature(c).points);
    return possible;
}

}  // namespace

// Worked out afresh from the world at each call, so points can go down again. With a bonus of 5, a
// visited room of 10 and a carried noun of 20 it gives 35; once the noun is left behind in a room
// other than the treasure room, 15.
int16_t ComputeScore() {
    int16_t score = world.bonus_score;
    for (int r = kFirstRoom; r <= world.max_room; ++r)
        if (Room(r).visited) score = Add16(score, Room(r).points);
    for (int n = kFirstNoun; n <= world.max_noun; ++n) {
        // In the treasure room, or within reach (carried, worn or here). A game
        // without a treasure room does not score the things that are nowhere.
        ObjectNumber at = ObjectLocation(static_cast<ObjectNumber>(n));
        bool in_treasure_room = at == world.treasure_room && world.treasure_room != kNowhere;
        if (in_treasure_room || at == kCarried || at == kWorn || at == world.current_room)
            score = Add16(score, Noun(n).points);
    }
    // A creature's points count just while IsPresent holds for it; nothing remembers an earlier
    // meeting.
    if (world.max_creature >= kFirstCreature)
        for (int c = kFirstCreature; c <= world.max_creature; ++c)
            if (IsPresent(static_cast<ObjectNumber>(c))) score = Add16(score, Creature(c).points);
    return score;
}

// The two flags are tested independently, so both banners appear if both are set.
// OfferResurrection clears player_dead before it asks and sets it again on a refusal or when the
// lives are used up.
void ScoreSummary() {
    if (world.player_dead) {
        GameBlankLine();
        GameWriteLine("*** You are dead. ***");
        GameBlankLine();
    }
    if (world.player_won) {
        GameBlankLine();
        GameWriteLine("*** Congratulations. You have won the game. ***");
        GameBlankLine();
    }
    GameWriteLine("You have seen " + std::to_string(RoomsSeen()) + " locations (out of " +
                  std::to_string(RoomsNamed()) + "), in " + std::to_string(world.turn_count) + " turns.");
    GameWriteLine("Your score is " + std::to_string(ComputeScore()) + " out of a possible " +
                  std::to_string(PossibleScore()) + " points.");
    GameWriteLine("(This game was saved " + std::to_string(world.save_count) + " times and restored " +
                  std::to_string(world.restore_count) + " times.)");
}
