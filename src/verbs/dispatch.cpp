// The front door of the built-in verbs: the presence check of the named
// things, then one fixed chain of tests that picks the verb's handler.
#include "verbs/verbs.h"

#include "console/console.h"
#include "parser/parser.h"
#include "text/text.h"

VerbsState verbs;

namespace {

// "door" or "doors" in any case, compared without making the lower-case copy.
bool IsDoorWord(std::string_view word) {
    // Only lengths 4 and 5 pass, and the fifth letter is read only when there is one. "DOORS" goes
    // on to the loop; "doorx" and "doorway" are turned down here.
    if (word.size() != 4 && !(word.size() == 5 && (word[4] == 's' || word[4] == 'S'))) return false;
    constexpr std::string_view kDoor = "door";
    // Each letter may match in either case on its own, so "DoOr" passes as well.
    for (std::size_t i = 0; i < kDoor.size(); ++i)
        if (word[i] != kDoor[i] && word[i] != kDoor[i] - 'a' + 'A') return false;
    return true;
}

// For LAMP the line reads "What lamp?  There is no lamp here." The thing's number is needed only
// to choose the verb that agrees with it.
void ReportNotHere(const Word& word, ObjectNumber n) {
    Word lower = word;
    LowerCase(lower);
    std::string message = "What ";
    message.reserve(64);
    message.append(lower.view()).append("?  There ").append(IsAre(n)).append(" no ");
    message.append(lower.view()).append(" here.");
    GameWriteLine(message);
}

}  // namespace

void CheckThingsPresent(Turn& turn) {
    // The noun is checked before the object, and the first absent thing ends the check, so at most
    // one complaint is written.
    for (const Word* word : {&turn.command.noun_word, &turn.command.object_word}) {
        ObjectNumber n = ResolveNoun(*word, turn.command);
        // A word that resolves to nothing is let through, leaving the reply to the verb's handler.
        // Door words pass even when no door is present, because RunBuiltInVerb has an answer of
        // its own for them.
        if (n == 0 || IsDoorWord(word->view())) continue;
        if (!IsPresent(n)) {
            ReportNotHere(*word, n);
            // Clearing the flag records that the command has had its answer. It is set again below
            // only when neither word named an absent thing.
            turn.outcome.command_pending = false;
            return;
        }
    }
    turn.outcome.command_pending = true;
}

namespace {

// Doing something with a door that is not at hand as the instrument. These
// lines go to the screen only, never to the transcript.
bool DoorAsInstrument(Turn& turn, const Word& verb, const Word& noun, const Word& preposition,
                      const Word& object) {
    // This applies only to a door named as the object; a door as the noun goes on to the verb's
    // own handler.
    if (!(object == "DOOR" || object == "DOORS") || IsPresent(ResolveNoun(object, turn.command)))
        return false;
    // "Unlock chest with door" gives "To unlock the chest with the door suddenly seems rather
    // useless,".
    ScreenWriteLine("To " + LowerCased(verb) + " the " + LowerCased(noun) + " " + LowerCased(preposition) +
                    " the " + LowerCased(object) + " suddenly seems rather useless,");
    ScreenWriteLine("so you decide not to after all.");
    return true;
}

// The verbs that need no noun, in their order of precedence.
bool RunVerbWithoutNoun(Turn& turn, const Word& verb, const Word& noun, const Word& preposition,
                        const Word& object) {
    // LOOK writes no description at this point. DescribeRoom recognises the same verb and shows
    // the room in full. ATTACK and FIRE stand in this chain although they use a noun, so that
    // without one they give their own reply about needing a target instead of the general request
    // for a noun.
    if (verb == "LOOK") ForgetVisit(world.current_room);
    else if ((verb == "SHOW" && noun == "SCORE") || verb == "SCORE") ScoreSummary();
    else if (verb == "INVENTORY") ShowInventory();
    else if (verb == "HELP") GiveHelp(turn);
    else if (verb == "WAIT") WaitTurn();
    else if (verb == "SCRIPT") StartTranscript();
    else if (verb == "UNSCRIPT") StopTranscript();
    else if (verb == "YELL") Yell();
    else if (verb == "LIST_EXITS" || (noun == "EXITS" && (verb == "SHOW" || verb == "LIST")))
        ListExits(world.current_room);
    else if (verb == "VERBOSE") world.verbose = true;
    else if (verb == "BRIEF") world.verbose = false;
    else if (verb == "QUIT") ConfirmQuit(turn);
    else if (verb == "ATTACK") Attack(turn, noun, preposition, object);
    else if (verb == "FIRE") Shoot(turn, noun, preposition, object);
    else if (verb == "SAVE") SaveGame();
    else if (verb == "RESTORE") RestoreGame(turn);
    else if (verb == "MAGIC_WORD") SayMagicWord(turn);
    else return false;
    // True means that a handler was chosen, not that it succeeded; a refusal inside the handler
    // also ends the command.
    return true;
}

// Examining needs light, judged by the same test as the room's description. Light 1 is the plain
// dark room that any lit light at hand will serve; a higher number names one particular light, and
// its absence gets the vaguer reply.
void ExamineIfLit(Turn& turn, const Word& noun) {
    if (RoomIsLit()) ExamineThing(turn, noun);
    else if (Room(world.current_room).light == 1)
        GameWriteLine("It is pitch black.  You can examine nothing, not even your hands.");
    else GameWriteLine("For some reason, you can't see or examine anything here.");
}

// The verbs that take a noun; GET, WEAR, DROP and REMOVE have handlers of their own for ALL.
bool RunVerbWithNoun(Turn& turn, const Word& verb, const Word& noun, const Word& preposition,
                     const Word& object) {
    // The answer is taken before any handler runs, since `noun` refers to the command's own word
    // and the ALL handlers change it. Verbs without an ALL handler receive the word ALL like any
    // other noun.
    bool all = noun == "ALL";
    if (verb == "GET") all ? TakeAll(turn) : TakeThing(turn, noun);
    else if (verb == "WEAR") all ? WearAll(turn) : WearThing(turn, noun);
    else if (verb == "DROP") all ? DropAll(turn) : LetGo(turn, noun);
    else if (verb == "REMOVE") all ? RemoveAll(turn) : LetGo(turn, noun);
    else if (verb == "PUT") PutThing(turn, noun, preposition, object);
    else if (verb == "THROW") ThrowThing(turn, noun, preposition, object);
    else if (verb == "TELL") TalkTo(turn, noun, object);
    else if (verb == "ASK") AskAbout(turn, noun, object);
    else if (verb == "OPEN") OpenThing(turn, noun, preposition, object);
    else if (verb == "CLOSE") CloseThing(turn, noun);
    else if (verb == "LOCK") LockThing(turn, noun, preposition, object);
    else if (verb == "UNLOCK") UnlockThing(turn, noun, preposition, object);
    else if (verb == "DRINK") DrinkThing(turn, noun);
    else if (verb == "EAT") EatThing(turn, noun);
    else if (verb == "READ") ReadThing(turn, noun);
    else if (verb == "EXAMINE") ExamineIfLit(turn, noun);
    else if (verb == "TURN") TurnThing(turn, noun, preposition, object);
    else if (verb == "PUSH") PushThing(turn, noun, preposition, object);
    else if (verb == "PULL") PullThing(turn, noun, preposition, object);
    else if (verb == "PLAY") PlayWithThing(turn, noun);
    else if (verb == "CHANGE_LOCATIONS") ChangeLocationsVerb(turn, noun);
    else if (verb == "LIGHT") LightThing(turn, noun);
    else if (verb == "EXTINGUISH") ExtinguishThing(turn, noun);
    else return false;
    return true;
}

}  // namespace

// The order of the steps decides which reply the player gets: the useless door first, then
// movement, then verbs that can do without a noun, then the demand for a noun, and last the verbs
// that take one. Each step that answers ends the command.
void RunBuiltInVerb(Turn& turn) {
    // References into the command: the ALL handlers rename its noun as they go.
    const Word& verb = turn.command.verb_word;
    const Word& noun = turn.command.noun_word;
    const Word& preposition = turn.command.preposition_word;
    const Word& object = turn.command.object_word;
    if (DoorAsInstrument(turn, verb, noun, preposition, object)) return;
    // Directions have to be handled before the noun is demanded, because a bare "north" has none.
    if (IsDirectionWord(verb)) {
        MoveInDirection(turn, verb);
        return;
    }
    if (RunVerbWithoutNoun(turn, verb, noun, preposition, object)) return;
    // An unknown verb typed alone also ends here, so it is asked for a noun and not told that it
    // can't be done.
    if (noun.empty()) {
        GameWriteLine("You need to specify a noun!");
        return;
    }
    if (RunVerbWithNoun(turn, verb, noun, preposition, object)) return;
    // Only a command with a noun gets this far. If its verb is empty, nothing is written.
    if (!verb.empty()) GameWriteLine("Sorry, you can't do that....");
}
