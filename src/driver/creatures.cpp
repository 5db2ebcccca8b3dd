// The creatures' turn: the author's running counters advance, and every hostile
// creature with the player in a lit room grows angrier or attacks.
#include <algorithm>
#include <string>

#include "console/console.h"
#include "driver/driver.h"
#include "text/text.h"
#include "world/creature_index.h"

namespace {

// It forgets its anger: marked only when it had some, as most creatures have
// none on most turns (and its number found only then).
void ForgetAnger(CreatureRecord& creature) {
    if (creature.anger == 0) return;
    creature.anger = 0;
    MarkRecordChanged(kFirstCreature + static_cast<int>(&creature - world.creatures.data()));
}

// Lost patience: one more turn of anger, an attack once patience is used up,
// and a warning on the two turns before.
void LoseTemper(ObjectNumber n) {
    CreatureRecord& creature = Creature(n);
    creature.anger = Add16(creature.anger, 1);
    MarkRecordChanged(n);
    // At or past its patience (a game may start a creature well past it), it attacks.
    if (creature.anger >= creature.patience) CreatureAttacks(n);
    else if (int{creature.anger} > int{creature.patience} - 3)
        GameWriteLine("  The " + LowerCased(creature.name) + " seems to be getting angrier!");
}

// A hostile creature with the player: it attacks when provoked enough,
// else loses patience, each only in a lit room.
void TurnWithPlayer(ObjectNumber c, CreatureRecord& creature) {
    if (RoomIsLit() && creature.provocations >= creature.provocation_limit) {
        CreatureAttacks(c);
    } else if (creature.patience > 0 && RoomIsLit()) {
        LoseTemper(c);
    } else {
        ForgetAnger(creature);  // endlessly patient or in the dark
    }
}

}  // namespace

void CreaturesTurn() {
    for (int16_t& counter : world.counters)
        if (counter > 0) counter = Add16(counter, 1);
    const ObjectNumber here = world.current_room;  // no attack or warning moves the player
    // Only the creatures here and those with anger to forget have anything to
    // do, in the order of their numbers; no attack or warning moves a creature.
    const CreatureSet& angry = CreaturesWithAnger();
    const CreatureSet visit = IsRoomNumber(here) ? angry | CreaturesInRoom(here) : angry;
    visit.ForEachUpTo(LastCreature(), [here](ObjectNumber c) {
        CreatureRecord& creature = Creature(c);
        if (creature.location != here || !creature.hostile) ForgetAnger(creature);  // elsewhere or friendly
        else TurnWithPlayer(c, creature);
    });
}

void CreatureAttacks(ObjectNumber n) {
    CreatureRecord& creature = Creature(n);
    GameBlankLine();
    GameWriteLine("The " + LowerCased(creature.name) + " seems to calm down for a moment,");
    GameWriteLine("but suddenly attacks.");
    if (creature.gender != 0) {
        GameWriteLine("Hands suddenly grasp our throat and begin to");
        GameWriteLine("squeeze and squeeze and squeeze!!");
        GameWriteLine("You fight for breath, but the struggle is in vain.");
    } else {
        GameWriteLine("Its mouth opens to reveal");
        GameWriteLine("teeth grotesquely out of proportion to the rest");
        GameWriteLine("of its body, a fact you notice as those same");
        GameWriteLine("teeth tear your flesh into tiny pieces.");
    }
    // Lost patience calms its anger; provocation answered clears the provocations.
    if (creature.provocations < creature.provocation_limit) creature.anger = 0;
    else creature.provocations = 0;
    MarkRecordChanged(n);
    world.player_dead = true;
}
