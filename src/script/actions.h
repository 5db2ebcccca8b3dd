// The action tokens of the script interpreter, one family per source file;
// RunAction (actions.cpp) sends each code to its action here.
#pragma once

#include <cstdint>

#include "script/tokens.h"

// Moving the player, things and creatures (actions_moving.cpp).
void MovePlayerTo(int room);
void MovePlayerRandomly(int16_t first, int16_t last);
void ReleaseAllAt(ObjectNumber location);
void PlaceHeldWorthAbove(ObjectNumber place, int points_above);
void MoveContentsTo(ObjectNumber holder, ObjectNumber place);
void ExchangePlaces(ObjectNumber a, ObjectNumber b);
void PlaceWith(ObjectNumber thing, ObjectNumber companion);
void SetFollowing(ObjectNumber creature, bool follows);
void DispatchFollowers(ObjectNumber room);

// Things opened, shut, locked and unlocked (actions_states.cpp).
void SetOpenState(ObjectNumber noun, bool open);
void SetLockState(ObjectNumber noun, bool locked);

// Messages, descriptions, pauses and sound (actions_messages.cpp).
void ShowMessage(int message, const ParsedCommand& command);
void ShowRandomMessage(int16_t first, int16_t last, const ParsedCommand& command);
void ShowDescription(ObjectNumber n, const ParsedCommand& command);
void ForceRoomDescription();
void EmptyLine();
void PauseSeconds(int16_t seconds);
void SoundTone(int16_t frequency, int16_t milliseconds);

// Flags, counters, variables and the score (actions_numbers.cpp).
// The variable a script names, or nullptr when the number names none.
int16_t* VariableSlot(int index);
void StoreInVariable(int index, int value);
void SetFlag(int index, bool value);
void FlipFlag(int index);
void SetCounter(int index, int16_t value);
void AddToVariable(int index, int amount);
void AddVariables(int index, int other, int sign);
void RollVariable(int index, int16_t highest);
void StoreNumeral(int index, const Word* word);

// Questions to the player (actions_questions.cpp).
void InputNumber(int16_t first, int16_t last);
void PoseQuestion(int16_t question);

// Passages between rooms (actions_passages.cpp).
void AlterExit(int16_t direction, int16_t target, bool trace);

// The end of a program, a turn or the game (actions_endings.cpp).
void SkipToNextCommand(ScriptScan& scan);
void StopCommandScan(ScriptScan& scan);
void FinishTurn(ScriptScan& scan);
void SlayPlayer(ScriptScan& scan);
void DeclareWin();
void DeclareEnd();
