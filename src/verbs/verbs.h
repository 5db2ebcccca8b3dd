// The built-in verbs: the dispatcher and the standard verbs, one source per family.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "base/fixed_string.h"
#include "world/world.h"

struct VerbsState {
    bool command_pending = false;
    // Where the player went through each room's special passage, 0 where
    // never: the player's map shows only the passages taken.
    std::array<ObjectNumber, kRoomCapacity + 1> passage_taken{};
};
extern VerbsState verbs;

// The summary of the score, for SCORE, a script and the end of the game.
void ScoreSummary();

// SAVE and RESTORE: the dialogues around the save files, and the list of saved
// games (false when there is none).
void SaveGame();
void RestoreGame();
bool ListSavedGames();

// Dispatch
std::string IsAre(int number);
std::string ItThem(int number);
enum GenderRow { kCapitalSubject, kSubject, kObject, kGrowlVerb, kCryVerb };
std::string GenderWords(GenderRow row, int creature);
void CheckThingsPresent(const Word& noun, const Word& object);
void RunBuiltInVerb(const Word& verb, const Word& noun, const Word& preposition, const Word& object);

// Movement and exits
void MoveInDirection(const Word& direction);
void ListExits(ObjectNumber room);
void SpecialMove(ObjectNumber destination);

// Taking, wearing, dropping and removing
void TakeThing(const Word& noun);
void WearThing(const Word& noun);
void LetGo(const Word& noun);
void TakeAll();
void WearAll();
void DropAll();
void RemoveAll();

// Putting
void PutThing(const Word& noun, const Word& preposition, const Word& object);

// Doors and locks
void OpenThing(const Word& noun, const Word& preposition, const Word& object);
void UnlockThing(const Word& noun, const Word& preposition, const Word& object);
void LockThing(const Word& noun, const Word& preposition, const Word& object);
void CloseThing(const Word& noun);

// Eating, drinking, reading, examining, light
void EatThing(const Word& noun);
void DrinkThing(const Word& noun);
void SwallowThing(const Word& lower_noun);
void ReadThing(const Word& noun);
void ExamineThing(const Word& noun);
void LightThing(const Word& noun);
void ExtinguishThing(const Word& noun);

// Manipulation, conversation and other verbs
void TurnThing(const Word& noun, const Word& preposition, const Word& object);
void PushThing(const Word& noun, const Word& preposition, const Word& object);
void PullThing(const Word& noun, const Word& preposition, const Word& object);
void PlayWithThing(const Word& noun);
void ChangeLocationsVerb(const Word& noun);
void SayMagicWord();
void GiveHelp();
void ShowInventory();
void ConfirmQuit();
void WaitTurn();
void Yell();
void TalkTo(const Word& noun, const Word& object);
void AskAbout(const Word& noun, const Word& object);

// Combat
void Attack(const Word& noun, const Word& preposition, const Word& object);
void Shoot(const Word& noun, const Word& preposition, const Word& object);
void ThrowThing(const Word& noun, const Word& preposition, const Word& object);
