// PUT: a thing into an open container that it fits, or beside another thing
// (under, on, behind ...) with the place remembered for the room description.
#include <string>
#include <string_view>

#include "console/console.h"
#include "parser/parser.h"
#include "text/text.h"
#include "verbs/verbs.h"

namespace {

// The words of one PUT: the thing, the target, the preposition, both verbs.
struct PutWords {
    // Object numbers as PutThing resolved them: n from the noun, t from the object. The strings go
    // into messages; prep also picks the case, and prep with target forms the stored position.
    ObjectNumber n, t;
    std::string thing, target, prep, verb, verb_word;
};

bool OneOf(std::string_view word, std::initializer_list<std::string_view> words) {
    for (std::string_view w : words)
        if (word == w) return true;
    return false;
}

// The refusals the container and placing cases share once the target is here.
bool CreatureRefuses(const PutWords& w) {
    // The target is tested first, so with two creatures the message names the target. True means
    // the refusal is already printed and the caller must stop.
    if (IsCreature(w.t)) GameWriteLine("Sorry, but the " + w.target + " won't let you.");
    else if (IsCreature(w.n)) GameWriteLine("Sorry, but the " + w.thing + " won't let you.");
    else return false;
    return true;
}

bool PutIntoItself(const PutWords& w) {
    // Object numbers are compared, not words, so two different words for one thing are still
    // caught.
    if (w.t != w.n) return false;
    GameWriteLine("Sorry, but it is impossible to " + w.verb + " the " + w.thing + " " + w.prep + " itself!");
    return true;
}

void PutInto(const PutWords& w) {
    if (PutIntoItself(w)) return;
    if (!IsPresent(w.t)) {
        GameWriteLine("Sorry, but there " + IsAre(w.t) + " no " + w.target + " here.");
        return;
    }
    if (CreatureRefuses(w)) return;
    const NounRecord& container = Noun(w.t);
    // A target that can be closed is merely shut now; one that cannot is treated as no container
    // at all, and the act is called impossible.
    if (!container.is_open) {
        if (container.closable) GameWriteLine("The " + w.target + " isn't open!");
        else
            GameWriteLine("It is impossible to " + w.verb_word + " the " + w.thing + " " + w.prep + " the " +
                          w.target);
        return;
    }
    // A container inside the thing itself never takes it: that would make a loop of holders.
    if (Noun(w.n).size >= container.size || WouldContain(w.n, w.t)) {
        GameWriteLine("The " + w.thing + " won't fit " + w.prep + " the " + w.target + "!");
        return;
    }
    MoveThing(w.n, w.t);
    GameWriteLine("You have put the " + w.thing + " " + w.prep + " the " + w.target + ".");
}

// The target lies in an open container within reach: the thing goes in beside it.
void PlaceInContainer(const PutWords& w, ObjectNumber c) {
    std::string container(ObjectName(c).view());
    // The target already lies in the container, so both sizes together must stay strictly below
    // the container's: 3 and 4 make 7, which a size of 7 refuses and 8 takes.
    int sizes = int{Noun(w.n).size} + Noun(w.t).size;
    if (sizes >= Noun(c).size || WouldContain(w.n, c)) {
        GameWriteLine("The " + w.thing + " won't fit in the " + container + " " + w.prep + " the " +
                      w.target + ".");
        return;
    }
    MoveThing(w.n, c);
    GameWriteLine("The " + w.thing + " " + IsAre(w.n) + " now in the " + container + " " + w.prep + " the " +
                  w.target + ".");
}

void PlaceBeside(const PutWords& w) {
    if (PutIntoItself(w)) return;
    // A target on the player has no spot to put things beside, so it gets its own answer ahead of
    // the presence check.
    ObjectNumber at = ObjectLocation(w.t);
    if (at == kCarried || at == kWorn) {
        GameWriteLine(std::string(at == kCarried ? "You are carrying the " : "You are wearing the ") +
                      w.target + ".");
        return;
    }
    if (!IsPresent(w.t)) {
        GameWriteLine("There " + IsAre(w.t) + " no " + w.target + " here!");
        return;
    }
    if (CreatureRefuses(w)) return;
    // Whatever holds the target decides the destination: a noun or creature goes to
    // PlaceInContainer, which stores no position; otherwise the thing moves to the target's own
    // location and the phrase is remembered.
    ObjectNumber holder = Noun(w.t).location;
    if (IsNoun(holder) || IsCreature(holder)) {
        PlaceInContainer(w, holder);
        return;
    }
    MoveThing(w.n, holder);
    GameWriteLine("The " + w.thing + " " + IsAre(w.n) + " now " + w.prep + " the " + w.target + ".");
    // Both records change: the thing keeps the phrase, such as "under the table", with the
    // target's number, and the target is flagged. Each needs its own MarkRecordChanged.
    NounRecord& thing = Noun(w.n);
    thing.position = w.prep + " the " + w.target;  // cut to a word's length
    thing.position_ref = w.t;
    MarkRecordChanged(w.n);
    Noun(w.t).has_positioned = true;
    MarkRecordChanged(w.t);
}

}  // namespace

void PutThing(Turn& turn, const Word& noun, const Word& preposition, const Word& object) {
    if (noun == "ALL" || object == "ALL") {
        GameWriteLine("Not everything at once - one at a time!");
        return;
    }
    PutWords w{ResolveNoun(noun.view(), turn.command),
               ResolveNoun(object.view(), turn.command),
               LowerCased(noun.view()),
               LowerCased(object.view()),
               LowerCased(preposition.view()),
               std::string(turn.command.typed_verb.view()),
               LowerCased(turn.command.verb_word.view())};
    // The thing is checked before the preposition is looked at. IsNoun guards the movable test, so
    // a creature passes here and is left to CreatureRefuses.
    if (!IsPresent(w.n)) {
        GameWriteLine("Sorry, but there " + IsAre(w.n) + " no " + w.thing + " here.");
    } else if (IsNoun(w.n) && !Noun(w.n).movable) {
        GameWriteLine("Sorry, but it is impossible to move the " + w.thing + ".");
    } else if (OneOf(w.prep, {"into", "inside", "in"})) {
        PutInto(w);
    } else if (OneOf(w.prep, {"under", "by", "on", "beside", "behind", "near", "with"})) {
        PlaceBeside(w);
    } else {
        // Only an unlisted or empty preposition sets this flag here; the other refusals leave the
        // turn's outcome alone.
        turn.outcome.abort_rest_of_line = true;
        GameWriteLine("Sorry, I don't understand what you mean.");
        GameWriteLine("You need to \"" + w.verb + "\" the \"" + w.thing + "\" some place.");
    }
}
