// THROW: at a creature (which a thing of its bane defeats) or at a thing, into
// which a thrown thing may land; liquids splash and evaporate.
#include <string>

#include "console/console.h"
#include "parser/parser.h"
#include "text/text.h"
#include "verbs/combat_effects.h"
#include "verbs/verbs.h"

namespace {

// The words a throwing message needs, lower case.
struct Throw {
    // 0 when the noun names nothing, which ThrowThing must allow for when it compares the two
    // objects.
    ObjectNumber thing = 0;
    std::string thing_word, target_word, preposition, verb;
};

// The words are compared in capitals, unlike the lower-cased copy kept in Throw. The preposition
// only admits the throw and appears in refusals: a solid thing thrown "at" or "into" an open
// target lands inside it either way.
bool IsThrowPreposition(const Word& preposition) {
    for (const char* p : {"INTO", "INSIDE", "IN", "ACROSS", "TO", "AT"})
        if (preposition == p) return true;
    return false;
}

// Worn things may be thrown as well as held ones.
bool PlayerHas(ObjectNumber n) {
    ObjectNumber where = ObjectLocation(n);
    return IsNoun(n) && (where == kCarried || where == kWorn);
}

// Shared landing for throws at creatures: besides moving the thing, it drops any position phrase,
// which would no longer be true after the flight.
void LandInRoom(ObjectNumber n) {
    MoveNounKeepingCounts(n, world.current_room);
    ClearPosition(n);
}

void SoarAndHit(const Throw& t) {
    GameWriteLine("The " + t.thing_word + " soars through the air toward the " + t.target_word + ".");
    GameWriteLine("It's a direct hit!");
}

// Three questions pick one of six endings: is the creature hostile, is the thing its bane, is the
// thing drinkable. Bane is tested before liquid, so a drinkable bane lands in the room instead of
// evaporating. ThrowThing has already checked that the player has the thing and that the creature
// is in this room.
void ThrowAtCreature(const Throw& t, ObjectNumber c) {
    const CreatureWords w = WordsFor(c);
    // The bane is one particular object, matched by number, so another thing of the same name does
    // not count.
    const bool bane = Creature(c).killed_by == t.thing;
    const bool liquid = Noun(t.thing).drinkable;
    const std::string& thing = t.thing_word;
    const std::string& target = t.target_word;
    if (Creature(c).hostile && bane) {
        SoarAndHit(t);
        GameWriteLine("The " + target + " " + w.cry + " angrily and writhes in agony as");
        GameWriteLine(w.subject + " fades away in a cloud of green smoke.");
        RemoveCreature(c);
        LandInRoom(t.thing);
    } else if (Creature(c).hostile && !liquid) {
        SoarAndHit(t);
        GameWriteLine("Unfortunately, the " + thing + " merely bounces off the " + target + "'s head,");
        GameWriteLine("and appears to make " + w.object + " quite angry.");
        LandInRoom(t.thing);
        // Only hostile creatures that survive the hit are provoked; the friendly endings below
        // never call this.
        Provoke(c);
    } else if (Creature(c).hostile) {
        SoarAndHit(t);
        GameWriteLine("The " + thing + " splashes against the " + target + " soaking " + w.object + " and");
        GameWriteLine("clearly angering " + w.object + ". Although the " + thing + " evaporates quickly,");
        GameWriteLine("the " + target + " doesn't seem to like you.");
        Evaporate(t.thing);
        Provoke(c);
    } else if (bane) {
        SoarAndHit(t);
        GameWriteLine("The " + target + " " + w.cry + " and gives you a puzzled look, as if");
        GameWriteLine(w.subject + " couldn't understand why you would want to hurt " + w.object + ".");
        GameWriteLine(w.capital_subject + " writhes in agony and fades away in a cloud of white smoke,");
        GameWriteLine("but never seems even a bit angry; only confused, upset, and perhaps betrayed.");
        RemoveCreature(c);
        LandInRoom(t.thing);
    } else if (!liquid) {
        SoarAndHit(t);
        GameWriteLine("The " + target + " " + w.cry + " and gives you a puzzled look,");
        GameWriteLine("clearly confused by your actions. " + w.capital_subject + " retreats a");
        GameWriteLine("few inches, watching you more carefully than before, but");
        GameWriteLine("still doesn't seem hostile.");
        LandInRoom(t.thing);
    } else {
        // This ending has its own flight line instead of SoarAndHit, because the liquid splashes
        // rather than scoring a direct hit.
        GameWriteLine("The " + thing + " soars through the air and splashes onto the " + target + ".");
        GameWriteLine("The " + target + " shakes off the " + thing + ", which evaporates quickly.");
        GameWriteLine("The " + target + " seems quite puzzled by your actions, but still doesn't");
        GameWriteLine("seem hostile.");
        Evaporate(t.thing);
    }
}

void ThrowAtThing(const Throw& t, ObjectNumber x) {
    const std::string opening = "The " + t.thing_word + " soars through the air toward the " + t.target_word;
    // Whether the target is open decides between inside and beside for a solid thing, but only the
    // wording for a drinkable one, which evaporates both times.
    const bool open = Noun(x).is_open;
    if (Noun(t.thing).drinkable) {
        GameWriteLine(opening + (open ? ", and sloshes" : ", and splashes"));
        GameWriteLine((open ? "into and around " : "against ") + ItThem(x) +
                      ". For a moment, everything is soaked with " + t.thing_word + ",");
        GameWriteLine("but the liquid quickly evaporates.");
        Evaporate(t.thing);
    } else if (!open) {
        GameWriteLine(opening + ", and lands");
        GameWriteLine("with a \"thud\" next to " + ItThem(x) + ".");
        // ThrowThing lets through only a target lying directly in the current room, so this
        // location is that room.
        MoveNounKeepingCounts(t.thing, Noun(x).location);
    } else {
        GameWriteLine(opening + ", and lands");
        GameWriteLine("in " + ItThem(x) + " with a \"thunk.\"");
        MoveNounKeepingCounts(t.thing, x);
        ClearPosition(t.thing);
    }
}

}  // namespace

void ThrowThing(Turn& turn, const Word& noun, const Word& preposition, const Word& object) {
    if (noun == "ALL" || object == "ALL") {
        GameWriteLine("Not everything at once - one at a time!");
        return;
    }
    // Must come before the preposition check, which would refuse an empty word as not understood.
    // The object word is ignored here.
    if (preposition.empty()) {
        LetGo(turn, noun);  // a throw at nothing is a drop
        return;
    }
    if (!IsThrowPreposition(preposition)) {
        GameWriteLine(" I don't understand what you mean.");
        return;
    }
    Throw t{ResolveNoun(noun, turn.command), LowerCased(noun), LowerCased(object), LowerCased(preposition),
            std::string(turn.command.typed_verb.view())};
    // Creature words have their own resolver and finish in this branch. Possession is checked
    // before the creature's presence, so when both fail the player hears about the missing thing.
    if (IsCreatureWord(object)) {
        ObjectNumber c = ResolveCreature(object, turn.command);
        if (!PlayerHas(t.thing)) {
            GameWriteLine("You don't have the " + t.thing_word + ".");
        } else if (Creature(c).location != world.current_room) {
            GameWriteLine("Sorry, but there is no " + t.target_word + " here to " + t.verb + " " +
                          t.preposition + ".");
        } else {
            ThrowAtCreature(t, c);
        }
        return;
    }
    ObjectNumber x = ResolveNoun(object, turn.command);
    // Two words that name nothing are not one thing thrown at itself.
    if (t.thing == x && t.thing != 0) {
        GameWriteLine("Sorry, but it is impossible to " + t.verb + " the " + t.thing_word + " " +
                      t.preposition + " itself!");
    } else if (!PlayerHas(t.thing)) {
        GameWriteLine("You don't have the " + t.thing_word + ".");
    } else if (ObjectLocation(x) != world.current_room) {
        // The target must lie directly in the room: one that is carried, worn or inside a
        // container, even an open one, is answered as not here.
        GameWriteLine("There " + IsAre(x) + " no " + t.target_word + " here.");
    } else {
        ThrowAtThing(t, x);
    }
}
