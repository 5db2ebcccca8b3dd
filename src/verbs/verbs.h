// The built-in verbs: the dispatcher and the standard verbs, one source per family.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "base/fixed_string.h"
#include "parser/parser.h"
#include "world/world.h"

struct VerbsState {
    // Where the player went through each room's special passage, 0 where
    // never: the player's map shows only the passages taken.
    std::array<ObjectNumber, kRoomCapacity + 1> passage_taken{};
};
extern VerbsState verbs;

// What the scripts and the verbs decide about the rest of a turn and of its line.
struct TurnOutcome {
    bool command_pending = true;      // nothing has answered the command yet: the built-in verb may
    bool abort_rest_of_line = false;  // a verb gave up: the commands after it on the line are dropped
};

// One command's turn as the scripts and the verbs see it: the command, which
// they may rewrite (a redirection, ALL naming each thing in turn), and the
// outcome they hand back to the turn loop.
struct Turn {
    ParsedCommand& command;
    TurnOutcome outcome;
};

// The summary of the score, for SCORE, a script and the end of the game.
void ScoreSummary();

// SAVE and RESTORE: the dialogues around the save files, and the list of saved
// games (false when there is none).
void SaveGame();
void RestoreGame(Turn& turn);
bool ListSavedGames();

// Dispatch
std::string IsAre(int number);
std::string ItThem(int number);
enum GenderRow { kCapitalSubject, kSubject, kObject, kGrowlVerb, kCryVerb };
std::string GenderWords(GenderRow row, int creature);
// The things the command names must be here; a miss answers the command.
void CheckThingsPresent(Turn& turn);
// The built-in verb of the command, with its words as the scripts left them.
void RunBuiltInVerb(Turn& turn);

// Movement and exits
void MoveInDirection(Turn& turn, const Word& direction);
void ListExits(ObjectNumber room);
void SpecialMove(Turn& turn, ObjectNumber destination);

// Taking, wearing, dropping and removing
void TakeThing(Turn& turn, const Word& noun);
void WearThing(Turn& turn, const Word& noun);
void LetGo(Turn& turn, const Word& noun);
void TakeAll(Turn& turn);
void WearAll(Turn& turn);
void DropAll(Turn& turn);
void RemoveAll(Turn& turn);

// Putting
void PutThing(Turn& turn, const Word& noun, const Word& preposition, const Word& object);

// Doors and locks
void OpenThing(Turn& turn, const Word& noun, const Word& preposition, const Word& object);
void UnlockThing(Turn& turn, const Word& noun, const Word& preposition, const Word& object);
void LockThing(Turn& turn, const Word& noun, const Word& preposition, const Word& object);
void CloseThing(Turn& turn, const Word& noun);

// Eating, drinking, reading, examining, light
void EatThing(Turn& turn, const Word& noun);
void DrinkThing(Turn& turn, const Word& noun);
void SwallowThing(Turn& turn, const Word& lower_noun);
void ReadThing(Turn& turn, const Word& noun);
void ExamineThing(Turn& turn, const Word& noun);
void LightThing(Turn& turn, const Word& noun);
void ExtinguishThing(Turn& turn, const Word& noun);

// Manipulation, conversation and other verbs
void TurnThing(Turn& turn, const Word& noun, const Word& preposition, const Word& object);
void PushThing(Turn& turn, const Word& noun, const Word& preposition, const Word& object);
void PullThing(Turn& turn, const Word& noun, const Word& preposition, const Word& object);
void PlayWithThing(Turn& turn, const Word& noun);
void ChangeLocationsVerb(Turn& turn, const Word& noun);
void SayMagicWord(Turn& turn);
void GiveHelp(Turn& turn);
void ShowInventory();
void ConfirmQuit(Turn& turn);
void WaitTurn();
void Yell();
void TalkTo(Turn& turn, const Word& noun, const Word& object);
void AskAbout(Turn& turn, const Word& noun, const Word& object);

// Combat
void Attack(Turn& turn, const Word& noun, const Word& preposition, const Word& object);
void Shoot(Turn& turn, const Word& noun, const Word& preposition, const Word& object);
void ThrowThing(Turn& turn, const Word& noun, const Word& preposition, const Word& object);
