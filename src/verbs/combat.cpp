// ATTACK and FIRE: bare hands, and shooting a creature with a weapon that fires.
// Only a creature's own bane defeats it; any other hurt makes a hostile one angrier.
#include <string>
#include <utility>

#include "console/console.h"
#include "parser/parser.h"
#include "text/text.h"
#include "verbs/combat_effects.h"
#include "verbs/verbs.h"

namespace {

// Both outcomes leave the creature where it is. Only a hostile one is changed, by one more
// provocation; for the others this is text alone.
void StrangleWithBareHands(ObjectNumber c, const std::string& target) {
    const CreatureWords w = WordsFor(c);
    GameWriteLine("[With your bare hands]");
    GameWriteLine("You grab the " + target + " with your hands and attempt to");
    if (Creature(c).hostile) {
        GameWriteLine("strangle " + w.object + ". " + w.capital_subject +
                      " slips easily from your grasp and");
        GameWriteLine(w.growl + " at you, preparing to respond with an attack. ");
        GameWriteLine("You leap out of way just in time.");
        GameBlankLine();
        Provoke(c);
    } else {
        GameWriteLine("strangle " + w.object + ". " + w.capital_subject +
                      " writhes in your fingers, and slips");
        GameWriteLine("free, scratching you in the process. " + w.capital_subject + " crawls away");
        GameWriteLine("from you, gasping for breath.");
        GameWriteLine(" The " + target + " seems puzzled and confused by your");
        GameWriteLine("actions, and seems upset, but not hostile.");
    }
}

void AskForWeapon(const std::string& target) {
    GameWriteLine("You need to specify what you want to use to shoot at the " + target + "!");
}

// The shot has hit: how the creature takes it, by its temper and its bane.
void TakeTheShot(ObjectNumber c, ObjectNumber weapon, const std::string& target) {
    // The words are copied into strings before anything happens to the creature, so the text does
    // not depend on its record afterwards.
    const CreatureWords w = WordsFor(c);
    // The bane is one particular noun, compared by number. Temper and bane together give four
    // outcomes: the bane removes the creature whatever its temper, and any other weapon provokes
    // it only if it is hostile already.
    const bool bane = Creature(c).killed_by == weapon;
    if (Creature(c).hostile && bane) {
        GameWriteLine("The " + target + " " + w.cry + " angrily, and writhes in agony and ");
        GameWriteLine("fades away in a cloud of green smoke.");
        // Removal only sets the creature's location to kNowhere and marks the record. The record
        // itself stays, so the caller may go on using the creature's number.
        RemoveCreature(c);
    } else if (Creature(c).hostile) {
        GameWriteLine("The " + target + " " + w.cry + " angrily, and falls to the floor");
        GameWriteLine("for a moment. Then " + w.subject + " leaps up and eyes you quite");
        GameWriteLine("angrily. Though wounded, " + w.subject + " seems no less dangerous");
        GameWriteLine("or hostile.");
        Provoke(c);
    } else if (bane) {
        GameWriteLine("The " + target + " " + w.cry + " and gives you a puzzled look");
        GameWriteLine("as if " + w.subject + " couldn't understand why you would want");
        GameWriteLine("to hurt " + w.object + ". " + w.capital_subject +
                      " writhes in agony and fades away in a cloud ");
        GameWriteLine("of white smoke, but never seems even a bit angry; only confused, upset,");
        GameWriteLine("and perhaps betrayed.");
        // A creature that is not hostile dies of its bane just the same; only the wording and the
        // colour of the smoke differ.
        RemoveCreature(c);
    } else {
        // Nothing is recorded in this case. The creature stays in place and does not turn hostile,
        // however often it is shot.
        GameWriteLine("The " + target + " is knocked back by the force of the shot, and " + w.cry);
        GameWriteLine("as " + w.subject + " falls to the floor. After a moment,");
        GameWriteLine(w.subject + " rises, wounded and confused by your unexpected actions.");
        GameWriteLine(w.capital_subject + " retreats a few inches, watching you more carefully than ");
        GameWriteLine("before, but still doesn't seem hostile.");
    }
}

}  // namespace

// ATTACK hands over to FIRE for a weapon that fires and to THROW for anything
// else named WITH; otherwise the player fights with bare hands.
void Attack(Turn& turn, const Word& noun, const Word& preposition, const Word& object) {
    // ALL is refused before any word is resolved, so the lookups below deal with single things.
    if (noun == "ALL" || object == "ALL") {
        GameWriteLine("Not everything at once - one at a time!");
        return;
    }
    if (!IsCreatureWord(noun)) {
        GameWriteLine("It would really make more sense to specify some living thing");
        GameWriteLine("to " + turn.command.typed_verb + ". Hostility really requires a target of some sort.");
        return;
    }
    ObjectNumber c = ResolveCreature(noun, turn.command);
    // Only WITH names a weapon. After any other preposition the number stays 0 and the attack is
    // made with bare hands, even if an object was typed.
    ObjectNumber weapon = preposition == "WITH" ? ResolveNoun(object, turn.command) : 0;
    // The words are handed on unchanged, because Shoot takes the target as its noun and the weapon
    // as its object when the preposition is WITH.
    if (IsNoun(weapon) && Noun(weapon).can_shoot) Shoot(turn, noun, preposition, object);
    else if (IsNoun(weapon) || IsCreature(weapon)) ThrowThing(turn, object, "AT", noun);
    else StrangleWithBareHands(c, LowerCased(noun));
}

void Shoot(Turn& turn, const Word& noun_word, const Word& preposition_word, const Word& object_word) {
    if (noun_word == "ALL" || object_word == "ALL") {
        GameWriteLine("Not everything at once - one at a time!");
        return;
    }
    // The words are copied because they may need swapping, and the parameters can refer to the
    // command itself, as they do when the verb is FIRE.
    Word noun = noun_word, preposition = preposition_word, object = object_word;
    // From here on the noun is the target and the object the weapon. "Fire gun at troll" arrives
    // as noun GUN and object TROLL, and leaves as noun TROLL, preposition WITH, object GUN.
    if (preposition == "AT") {  // fire gun at troll
        std::swap(noun, object);
        preposition = "WITH";
    }
    if (!IsCreatureWord(noun)) {
        GameWriteLine("It would really make more sense to specify some living");
        GameWriteLine("creature. Hostility really requires a target of some sort.");
        return;
    }
    const std::string target = LowerCased(noun), weapon = LowerCased(object);
    // A word of fewer than two characters, an empty one included, counts as not given.
    const bool weapon_unnamed = preposition.size() < 2 || object.size() < 2;
    // "Shoot troll" has no preposition, so the player is asked for a weapon. If both words were
    // given but the object is no noun, the reply calls that weapon senseless instead.
    if (!IsNounWord(object) || preposition.size() < 2) {
        if (weapon_unnamed) AskForWeapon(target);
        else GameWriteLine("Using the " + weapon + " to kill the " + target + " doesn't make much sense!");
        return;
    }
    ObjectNumber c = ResolveCreature(noun, turn.command);
    ObjectNumber w = ResolveNoun(object, turn.command);
    // The preposition is known to be long enough by now, so this catches only an object of a
    // single character that is nevertheless a noun word.
    if (weapon_unnamed) {
        AskForWeapon(target);
        return;
    }
    const ObjectNumber where = ObjectLocation(w);
    // The tests run from the weapon to the target: at hand, able to fire, loaded, and only then
    // whether the creature is here. The first failure answers alone, and none of them moves the
    // weapon or uses a shot.
    if (where != world.current_room && where != kCarried) {
        GameWriteLine("Sorry, but there is no " + weapon + " here.");
    } else if (!Noun(w).can_shoot) {
        GameWriteLine("You can't seem to get the " + weapon + " to shoot!");
    } else if (Noun(w).shots < 1) {
        GameWriteLine("The " + weapon + " seems to be empty!");
    } else if (c == 0 || Creature(c).location != world.current_room) {
        GameWriteLine("There is no " + target + " here.");
    } else {
        // A weapon lying in the room is picked up as part of firing, and stays carried afterwards.
        // Its position is cleared because listings show that text after the thing's description,
        // and it would no longer be true.
        if (where == world.current_room) {
            GameWriteLine("You reach down to get the " + weapon + ".  You fumble and almost drop it.");
            MoveNounKeepingCounts(w, kCarried);
            ClearPosition(w);
        }
        GameWriteLine("You aim the " + weapon + " at the " + target + " and pull the trigger.");
        GameWriteLine("It's a direct hit!");
        TakeTheShot(c, w, target);
        // Each shot fired costs one, whatever it did to the creature. The count is at least 1
        // here, so it cannot drop below 0; going from 1 to 0 makes the next attempt report an
        // empty weapon.
        Noun(w).shots = Add16(Noun(w).shots, -1);
        MarkRecordChanged(w);
    }
}
