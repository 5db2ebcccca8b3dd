// Text and descriptions: the text helpers, the description file with its
// placeholders and screenful pauses, room descriptions and listings.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

#include "base/files.h"
#include "base/fixed_string.h"
#include "base/letter_case.h"
#include "base/words.h"
#include "world/world.h"

class GameTextLines;

// ---- Text helpers ----
Word ObjectName(int number);
// ObjectName(number) copied to `out` (room for Word::capacity characters); its length.
std::size_t CopyObjectName(int number, char* out);
Word AdjectiveOf(int number);

// ---- Description file ----
struct TextState {
    int description_fd = -1;
};
extern TextState text_state;

// Opens the description file for the whole game; false when it cannot be opened.
bool OpenDescriptionFile(const std::string& path);
// The whole load of a game: the world's files, then B.D$$ opened for the
// game; empty string on success, otherwise the one-line fault.
std::string LoadGameFiles(const std::string& base_name);
void CloseDescriptionFile();
DescriptionRef DescriptionRefOf(std::string_view kind, int number);
struct ParsedCommand;
// The text of `kind` for `number`; its placeholders show the command's words.
void Describe(std::string_view kind, int number, const ParsedCommand& command);
// How many lines may still be written before the screenful pause; after
// PauseIfPageFull, at least one.
int LinesBeforePause();
void PauseIfPageFull();
// The same for a text gathered in `lines`, handed on before the pause.
void PauseIfPageFull(GameTextLines& lines);

// ---- Room description ----
bool RoomIsLit();
// The room after a command: how much is shown depends on the command's verb.
void DescribeRoom(const ParsedCommand& command);
void ListContents(ObjectNumber location, int depth);
void ListCreatures(ObjectNumber location);
