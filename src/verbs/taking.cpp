// GET and WEAR of one thing: the refusals in their order, the load limits,
// and creatures that will not be picked up.
#include <string>

#include "console/console.h"
#include "parser/parser.h"
#include "text/text.h"
#include "verbs/verbs.h"

namespace {

// No thing heavier or larger than this is ever carried, and no load beyond it.
constexpr int kMaxSingleWeight = 100;
constexpr int kMaxSingleSize = 100;
constexpr int kMaxLoadWeight = 100;
constexpr int kMaxLoadSize = 100;

// The words a message needs: the lower-cased noun word, its adjective, the verb as typed.
struct Naming {
    std::string word, adj, verb;
};

Naming NamingOf(Turn& turn, const Word& noun, ObjectNumber n) {
    return {LowerCased(noun.view()), std::string(AdjectiveOf(n).view()),
            std::string(turn.command.typed_verb.view())};
}

// A creature answers GET and WEAR by slipping away or glaring; nothing moves.
void CreatureResponse(ObjectNumber n, const std::string& word) {
    std::string s = GenderWords(kSubject, n);
    std::string o = GenderWords(kObject, n);
    if (Creature(n).hostile) {
        GameWriteLine("As you reach out to take the " + word + ", " + s + " " + GenderWords(kGrowlVerb, n));
        GameWriteLine("at you. " + GenderWords(kCapitalSubject, n) + " doesn't seem to want to cooperate.");
    } else {
        GameWriteLine("As you reach for " + o + ", the " + word + " seems happy to be touched");
        GameWriteLine("but as soon as " + s + " realizes that you want to take ");
        GameWriteLine(o + ", " + s + " slips from your grasp.");
    }
}

void SayNotHere(ObjectNumber n, const Naming& name) {
    GameBlankLine();
    GameWriteLine("Sorry, but there " + IsAre(n) + " no " + name.word + " here to " + name.verb + ".");
}

// The checks GET and WEAR share once the thing is known to be here: whether
// it moves at all and whether the player can bear it. True when it may be had.
bool CanBear(ObjectNumber n, const Naming& name, bool wearing) {
    const NounRecord& noun = Noun(n);
    if (!noun.movable) {
        GameWriteLine("Sorry, but it is impossible to " + name.verb + " the " + name.word + ".");
    } else if (noun.weight > kMaxSingleWeight) {
        GameWriteLine((wearing ? "Too heavy! You aren't strong enough to wear the "
                               : "Too heavy! You aren't strong enough to carry the ") +
                      name.word + ".");
    } else if (noun.size > kMaxSingleSize) {
        GameWriteLine("The " + name.word + " " + IsAre(n) +
                      (wearing ? " far too bulky to wear." : " far too bulky to carry."));
    } else if (int{CarriedWeight()} + noun.weight > kMaxLoadWeight) {
        GameWriteLine("You aren't strong enough to carry your current load ");
        GameWriteLine("plus the " + name.word + ".");
    } else if (int{CarriedSize()} + noun.size > kMaxLoadSize) {
        GameWriteLine("Your load would be too bulky to manage if you took the " + name.word + ".");
    } else {
        return true;
    }
    return false;
}

}  // namespace

void TakeThing(Turn& turn, const Word& noun) {
    ObjectNumber n = ResolveNoun(noun.view(), turn.command);
    Naming name = NamingOf(turn, noun, n);
    if (name.word == "door") {
        // Always the room's own doorway, even where a thing is called door.
        GameWriteLine(Room(world.current_room).locked_door ? "The door won't budge."
                                                           : "The doorway won't budge.");
        return;
    }
    if (IsCreature(n)) {
        CreatureResponse(n, name.word);
        return;
    }
    if (IsNoun(n) && Noun(n).location == kCarried) {
        GameWriteLine("You already have the " + name.adj + " " + name.word + "!");
        return;
    }
    if (!IsNoun(n) || !IsPresent(n)) {
        SayNotHere(n, name);
        return;
    }
    if (!CanBear(n, name, false)) return;
    MoveThing(n, kCarried);
    ClearPosition(n);
    GameWriteLine("You are now carrying the " + name.adj + " " + name.word + ".");
    if (!Noun(n).wins_game_when_taken) return;
    Room(world.current_room).wins_game = true;
    MarkRecordChanged(world.current_room);
}

void WearThing(Turn& turn, const Word& noun) {
    ObjectNumber n = ResolveNoun(noun.view(), turn.command);
    Naming name = NamingOf(turn, noun, n);
    if (IsCreature(n)) {
        CreatureResponse(n, name.word);
        return;
    }
    if (IsNoun(n) && Noun(n).location == kWorn) {
        GameWriteLine("You are already wearing the " + name.adj + " " + name.word + "!");
        return;
    }
    if (!IsNoun(n) || !IsPresent(n)) {
        SayNotHere(n, name);
        GameBlankLine();
        return;
    }
    if (!Noun(n).wearable) {
        GameWriteLine("Sorry, but the " + name.adj + " " + name.word + " can't be worn.");
        return;
    }
    if (!CanBear(n, name, true)) return;
    MoveThing(n, kWorn);
    ClearPosition(n);
    GameWriteLine("You are now wearing the " + name.adj + " " + name.word + ".");
}
