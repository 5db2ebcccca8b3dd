// LOCK and UNLOCK of lockable things with their key in hand, the room's own
// door, and ALL for everything lockable within reach.
#include <string>

#include "console/console.h"
#include "parser/parser.h"
#include "text/text.h"
#include "verbs/every_present.h"
#include "verbs/room_door.h"
#include "verbs/verbs.h"

namespace {

// The words of one LOCK or UNLOCK: the thing, the tool and the thing's adjective.
struct LockWords {
    ObjectNumber n, m;
    std::string word, tool, adj;
};

// Resolves both words and prepares their texts before any check, because the shared refusals and
// the handlers' own messages all draw on them.
LockWords LockWordsOf(Turn& turn, const Word& noun, const Word& object) {
    ObjectNumber n = ResolveNoun(noun.view(), turn.command);
    ObjectNumber m = ResolveNoun(object.view(), turn.command);
    return {n, m, LowerCased(noun.view()), LowerCased(object.view()), std::string(AdjectiveOf(n).view())};
}

// The refusals LOCK and UNLOCK share before their own: the room's door, no tool
// named, the thing not here, the tool not in hand. True when one was given.
bool RefusedBeforeLock(Turn& turn, DoorVerb verb, const Word& noun, const Word& preposition,
                       const LockWords& w) {
    // Comes before the WITH test, so the room's door is answered even when no tool is named.
    if (MeansRoomDoor(turn, noun)) {
        AnswerRoomDoor(verb);
    } else if (preposition != "WITH") {
        GameWriteLine("What a strange request!  I really can't figure out what you mean by that.");
        GameWriteLine(std::string("Perhaps, you need to specify a tool to ") +
                      (verb == DoorVerb::kLock ? "lock" : "unlock") + " the " + w.word + " with.");
        // Of the refusals here, only this one raises the flag; the others leave the turn's outcome
        // untouched.
        turn.outcome.abort_rest_of_line = true;
    } else if (!IsPresent(w.n)) {
        // Presence is tested before the tool, so a missing thing is reported even when the key is
        // missing too.
        GameWriteLine("The " + w.adj + " " + w.word + " " + IsAre(w.n) + " not here.");
    } else if (ObjectLocation(w.m) != kCarried) {
        // Being within reach is not enough: a key that is worn or lying in the room is refused.
        GameWriteLine("You aren't carrying the " + w.tool + "!");
    } else {
        return false;
    }
    // An answer has been printed by now, so the caller must return at once or the player would get
    // a second one.
    return true;
}

void UnlockOne(Turn& turn, const Word& noun, const Word& preposition, const Word& object) {
    LockWords w = LockWordsOf(turn, noun, object);
    if (RefusedBeforeLock(turn, DoorVerb::kUnlock, noun, preposition, w)) return;
    // From here on the thing is present, the preposition is WITH and the tool is carried; the
    // checks below need only look at the record.
    NounRecord& thing = Noun(w.n);
    if (!thing.lockable) {
        GameWriteLine("The " + w.word + " can't be locked or unlocked!");
    } else if (!thing.is_locked) {
        GameWriteLine("The " + w.word + " isn't locked!");
    } else if (thing.is_open) {
        // Needs a thing both locked and open. LockOne refuses open things and OpenOne clears the
        // lock as it opens, so neither handler creates that state.
        GameWriteLine("The " + w.word + " " + IsAre(w.n) + " open. Why unlock " + ItThem(w.n) + "?");
    } else if (thing.key != w.m) {
        // The key is compared by object number, not by name: with key 205, a carried 207 fails
        // even if both are called "key".
        GameWriteLine("You can't seem to unlock the " + w.word + " with the " + w.tool + ".");
    } else {
        // Only the lock changes. The thing stays closed, and a later OPEN then needs no tool.
        thing.is_locked = false;
        MarkRecordChanged(w.n);
        GameWriteLine("You have now unlocked the " + w.adj + " " + w.word + ", using the " + w.tool + ".");
    }
}

// Mirrors UnlockOne, but an open thing is turned away before the key is compared, so even the
// right key cannot lock it.
void LockOne(Turn& turn, const Word& noun, const Word& preposition, const Word& object) {
    LockWords w = LockWordsOf(turn, noun, object);
    if (RefusedBeforeLock(turn, DoorVerb::kLock, noun, preposition, w)) return;
    NounRecord& thing = Noun(w.n);
    if (!thing.lockable) {
        GameWriteLine("The " + w.word + " can't be locked!");
    } else if (thing.is_locked) {
        GameWriteLine("The " + w.word + " " + IsAre(w.n) + " already locked!");
    } else if (thing.is_open) {
        GameWriteLine("The " + w.adj + " " + w.word + " has to be closed before you can lock " + ItThem(w.n) +
                      "!");
    } else if (thing.key != w.m) {
        GameWriteLine("You can't seem to lock the " + w.word + " with the " + w.tool + ".");
    } else {
        // Set only on a closed thing, which keeps locked things closed; OpenOne and UnlockOne are
        // the ways back.
        thing.is_locked = true;
        MarkRecordChanged(w.n);
        GameWriteLine("You have now locked the " + w.adj + " " + w.word + " securely with the " + w.tool +
                      ".");
    }
}

// Runs one handler on the named thing, or on everything lockable within reach for ALL.
void OneOrAll(Turn& turn, void (*one)(Turn&, const Word&, const Word&, const Word&), const Word& noun,
              const Word& preposition, const Word& object, const char* nothing_message) {
    if (noun != "ALL") {
        // For a single noun the handler sees the words as given. For ALL the same preposition and
        // tool go with every thing, so one key is tried on each in turn.
        one(turn, noun, preposition, object);
    } else if (!ForEachPresent(turn, &NounRecord::lockable,
                               [&](Turn& t, const Word& name) { one(t, name, preposition, object); })) {
        // Depends on the lockable flag alone: things already in the wanted state still count as
        // found and answer for themselves.
        GameWriteLine(nothing_message);
    }
}

}  // namespace

void UnlockThing(Turn& turn, const Word& noun, const Word& preposition, const Word& object) {
    OneOrAll(turn, UnlockOne, noun, preposition, object, "There's nothing here to unlock!");
}

void LockThing(Turn& turn, const Word& noun, const Word& preposition, const Word& object) {
    OneOrAll(turn, LockOne, noun, preposition, object, "There's nothing here to lock!");
}
