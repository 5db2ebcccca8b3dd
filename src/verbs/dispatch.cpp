// The front door of the built-in verbs: the presence check of the named
// things, then one fixed chain of tests that picks the verb's handler.
#include "verbs/verbs.h"

#include "console/console.h"
#include "parser/parser.h"
#include "text/text.h"

VerbsState verbs;

void CheckThingsPresent(const Word& noun, const Word& object) {
    for (const Word* word : {&noun, &object}) {
        ObjectNumber n = ResolveNoun(*word);
        if (n == 0) continue;
        Word lower = LowerCased(*word);
        if (lower == "door" || lower == "doors") continue;
        if (!IsPresent(n)) {
            GameWriteLine("What " + lower + "?  There " + IsAre(n) + " no " + lower + " here.");
            verbs.command_pending = false;
            return;
        }
    }
    verbs.command_pending = true;
}

namespace {

// Doing something with a door that is not at hand as the instrument. These
// lines go to the screen only, never to the transcript.
bool DoorAsInstrument(const Word& verb, const Word& noun, const Word& preposition, const Word& object) {
    if (!(object == "DOOR" || object == "DOORS") || IsPresent(ResolveNoun(object))) return false;
    ScreenWriteLine("To " + LowerCased(verb) + " the " + LowerCased(noun) + " " + LowerCased(preposition) +
                    " the " + LowerCased(object) + " suddenly seems rather useless,");
    ScreenWriteLine("so you decide not to after all.");
    return true;
}

// The verbs that need no noun, in their order of precedence.
bool RunVerbWithoutNoun(const Word& verb, const Word& noun, const Word& preposition, const Word& object) {
    if (verb == "LOOK") ForgetVisit(world.current_room);
    else if ((verb == "SHOW" && noun == "SCORE") || verb == "SCORE") ScoreSummary();
    else if (verb == "INVENTORY") ShowInventory();
    else if (verb == "HELP") GiveHelp();
    else if (verb == "WAIT") WaitTurn();
    else if (verb == "SCRIPT") StartTranscript();
    else if (verb == "UNSCRIPT") StopTranscript();
    else if (verb == "YELL") Yell();
    else if (verb == "LIST_EXITS" || (noun == "EXITS" && (verb == "SHOW" || verb == "LIST")))
        ListExits(world.current_room);
    else if (verb == "VERBOSE") world.verbose = true;
    else if (verb == "BRIEF") world.verbose = false;
    else if (verb == "QUIT") ConfirmQuit();
    else if (verb == "ATTACK") Attack(noun, preposition, object);
    else if (verb == "FIRE") Shoot(noun, preposition, object);
    else if (verb == "SAVE") SaveGame();
    else if (verb == "RESTORE") RestoreGame();
    else if (verb == "MAGIC_WORD") SayMagicWord();
    else return false;
    return true;
}

void ExamineIfLit(const Word& noun) {
    if (RoomIsLit()) ExamineThing(noun);
    else if (Room(world.current_room).light == 1)
        GameWriteLine("It is pitch black.  You can examine nothing, not even your hands.");
    else GameWriteLine("For some reason, you can't see or examine anything here.");
}

// The verbs that take a noun; GET, WEAR, DROP and REMOVE have handlers of their own for ALL.
bool RunVerbWithNoun(const Word& verb, const Word& noun, const Word& preposition, const Word& object) {
    bool all = noun == "ALL";
    if (verb == "GET") all ? TakeAll() : TakeThing(noun);
    else if (verb == "WEAR") all ? WearAll() : WearThing(noun);
    else if (verb == "DROP") all ? DropAll() : LetGo(noun);
    else if (verb == "REMOVE") all ? RemoveAll() : LetGo(noun);
    else if (verb == "PUT") PutThing(noun, preposition, object);
    else if (verb == "THROW") ThrowThing(noun, preposition, object);
    else if (verb == "TELL") TalkTo(noun, object);
    else if (verb == "ASK") AskAbout(noun, object);
    else if (verb == "OPEN") OpenThing(noun, preposition, object);
    else if (verb == "CLOSE") CloseThing(noun);
    else if (verb == "LOCK") LockThing(noun, preposition, object);
    else if (verb == "UNLOCK") UnlockThing(noun, preposition, object);
    else if (verb == "DRINK") DrinkThing(noun);
    else if (verb == "EAT") EatThing(noun);
    else if (verb == "READ") ReadThing(noun);
    else if (verb == "EXAMINE") ExamineIfLit(noun);
    else if (verb == "TURN") TurnThing(noun, preposition, object);
    else if (verb == "PUSH") PushThing(noun, preposition, object);
    else if (verb == "PULL") PullThing(noun, preposition, object);
    else if (verb == "PLAY") PlayWithThing(noun);
    else if (verb == "CHANGE_LOCATIONS") ChangeLocationsVerb(noun);
    else if (verb == "LIGHT") LightThing(noun);
    else if (verb == "EXTINGUISH") ExtinguishThing(noun);
    else return false;
    return true;
}

}  // namespace

void RunBuiltInVerb(const Word& verb, const Word& noun, const Word& preposition, const Word& object) {
    if (DoorAsInstrument(verb, noun, preposition, object)) return;
    if (IsDirectionWord(verb)) {
        MoveInDirection(verb);
        return;
    }
    if (RunVerbWithoutNoun(verb, noun, preposition, object)) return;
    if (noun.empty()) {
        GameWriteLine("You need to specify a noun!");
        return;
    }
    if (RunVerbWithNoun(verb, noun, preposition, object)) return;
    if (!verb.empty()) GameWriteLine("Sorry, you can't do that....");
}
