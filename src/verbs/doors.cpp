// OPEN and CLOSE of closable things: opening with the key at once, the room's
// own door, and ALL for everything closable within reach.
#include <string>

#include "console/console.h"
#include "parser/parser.h"
#include "text/text.h"
#include "verbs/every_present.h"
#include "verbs/room_door.h"
#include "verbs/verbs.h"

namespace {

// A chain of refusals in which the first match answers. Only the last two branches change the
// record, so each test may rely on the ones before it having failed.
void OpenOne(Turn& turn, const Word& noun, const Word& preposition, const Word& object) {
    // The room's door is settled before any lookup, so it needs no record and ignores the
    // preposition and tool.
    if (MeansRoomDoor(turn, noun)) {
        AnswerRoomDoor(DoorVerb::kOpen);
        return;
    }
    ObjectNumber n = ResolveNoun(noun.view(), turn.command);
    ObjectNumber m = ResolveNoun(object.view(), turn.command);
    std::string word = LowerCased(noun.view());
    std::string tool = LowerCased(object.view());
    std::string adj(AdjectiveOf(n).view());
    NounRecord& thing = Noun(n);
    if (!preposition.empty() && preposition != "WITH") {
        GameWriteLine("I'm not sure what you mean by that.");
    } else if (!IsPresent(n)) {
        // The tool needs only to be present here, while LOCK and UNLOCK demand that it be carried.
        GameWriteLine("There " + IsAre(n) + " no " + adj + " " + word + " here.");
    } else if (!object.empty() && !IsPresent(m)) {
        GameWriteLine("There " + IsAre(m) + " no " + tool + " here.");
    } else if (!thing.closable) {
        GameWriteLine("There doesn't seem to be any way to open the " + word + ".");
    } else if (thing.is_open) {
        GameWriteLine("The " + adj + " " + word + " " + IsAre(n) + " already open!");
    } else if (thing.is_locked && preposition.empty()) {
        GameWriteLine("You need to unlock " + ItThem(n) + " first!");
    } else if (thing.is_locked && (thing.key != m || m == 0)) {
        // "with" and no tool named: nothing matches the key, even a key of 0.
        GameWriteLine("You can't open the " + word + " with the " + tool + "!");
    } else if (thing.is_locked) {
        // Unlocking and opening happen in one step: with key 212 and tool 212 both flags flip,
        // while tool 213 has already been refused above.
        thing.is_locked = false;
        thing.is_open = true;
        MarkRecordChanged(n);
        GameWriteLine("You have opened the " + adj + " " + word + " with the " + tool + ".");
    } else {
        // Reached only when the thing is not locked, so a tool named after WITH is ignored here.
        thing.is_open = true;
        MarkRecordChanged(n);
        GameWriteLine("The " + adj + " " + word + " " + IsAre(n) + " now open.");
    }
}

// Unlike OPEN, a present thing wins over the room's door, which is considered only when the noun
// resolves to nothing within reach.
void CloseOne(Turn& turn, const Word& noun) {
    ObjectNumber n = ResolveNoun(noun.view(), turn.command);
    std::string word = LowerCased(noun.view());
    NounRecord& thing = Noun(n);
    if (!IsPresent(n)) {
        if (MeansRoomDoor(turn, noun)) AnswerRoomDoor(DoorVerb::kClose);
        else GameWriteLine("The " + AdjectiveOf(n) + " " + word + " " + IsAre(n) + " not here!");
    } else if (!thing.closable) {
        GameWriteLine("The " + word + " can't be closed!");
    } else if (!thing.is_open) {
        GameWriteLine("The " + word + " isn't open!");
    } else {
        // The lock flag is left alone: closing does not lock, and LOCK is a separate step.
        thing.is_open = false;
        MarkRecordChanged(n);
        GameWriteLine("The " + AdjectiveOf(n) + " " + word + " " + IsAre(n) + " now closed.");
    }
}

}  // namespace

void OpenThing(Turn& turn, const Word& noun, const Word& preposition, const Word& object) {
    if (noun != "ALL") {
        OpenOne(turn, noun, preposition, object);
    } else if (!ForEachPresent(turn, &NounRecord::closable,
                               [&](Turn& t, const Word& name) { OpenOne(t, name, preposition, object); })) {
        // Printed only when no closable thing is within reach. One that is already open or refuses
        // still counts as found and gives its own answer.
        GameWriteLine("There's nothing here to open!");
    }
}

void CloseThing(Turn& turn, const Word& noun) {
    // CloseOne already has the handler's signature, so it is passed without a lambda; CLOSE has no
    // tool to carry along.
    if (noun != "ALL") CloseOne(turn, noun);
    else if (!ForEachPresent(turn, &NounRecord::closable, CloseOne))
        GameWriteLine("There's nothing here to close!");
}
