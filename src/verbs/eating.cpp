// EAT and DRINK: swallowing what can be eaten or drunk, used up when it can be
// carried off, and poison that ends the player's life at the end of the turn.
#include <string>

#include "console/console.h"
#include "parser/parser.h"
#include "text/text.h"
#include "verbs/every_present.h"
#include "verbs/verbs.h"

namespace {

void EatOne(Turn& turn, const Word& noun) {
    ObjectNumber n = ResolveNoun(noun.view(), turn.command);
    std::string word = LowerCased(noun.view());
    if (!IsPresent(n)) GameWriteLine("The " + word + " " + IsAre(n) + " not here to eat!");
    else if (!IsNoun(n) || !Noun(n).edible) GameWriteLine("Eat the " + word + "?  You must be kidding!");
    else SwallowThing(turn, word);
}

void DrinkOne(Turn& turn, const Word& noun) {
    ObjectNumber n = ResolveNoun(noun.view(), turn.command);
    std::string word = LowerCased(noun.view());
    if (!IsPresent(n)) GameWriteLine("The " + word + " is not here to drink.");
    else if (!IsNoun(n) || !Noun(n).drinkable)
        GameWriteLine("You must be joking about drinking the " + word + "!");
    else SwallowThing(turn, word);
}

}  // namespace

void EatThing(Turn& turn, const Word& noun) {
    if (noun != "ALL") EatOne(turn, noun);
    else if (!ForEachPresent(turn, &NounRecord::edible, EatOne))
        GameWriteLine("There's nothing here to eat!");
}

void DrinkThing(Turn& turn, const Word& noun) {
    if (noun != "ALL") DrinkOne(turn, noun);
    else if (!ForEachPresent(turn, &NounRecord::drinkable, DrinkOne))
        GameWriteLine("There's nothing here to drink!");
}

void SwallowThing(Turn& turn, const Word& lower_noun) {
    GameWriteLine("The " + lower_noun + " slides down your throat, and your stomach quickly is full.");
    ObjectNumber n = ResolveNoun(UpperCased(lower_noun.view()), turn.command);
    if (!IsNoun(n)) return;
    NounRecord& thing = Noun(n);
    // A thing that could be carried off is gone for good; a spring or a fruit
    // tree stays and can be had again.
    if (thing.movable) {
        MoveThing(n, kNowhere);
        // Nothing may still lie "under" what is gone.
        ClearPosition(n);
    }
    if (thing.poisonous) {
        GameWriteLine("After only a moment, you begin to sense a bitter taste,");
        GameWriteLine("and your vision blurs. In only seconds, you slip to your");
        GameWriteLine("knees and your throat closes. You gasp unsuccessfully");
        GameWriteLine("for air.");
        world.player_dead = true;
    }
}
