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
#include "world/world.h"

// ---- Text helpers ----
void UpperTrim(Line& line);
template <std::size_t N>
void LowerCase(FixedString<N>& text) {
    std::string s = text.str();
    LowerCase(s);
    text = s;
}
Word ObjectName(int number);
Word AdjectiveOf(int number);
int16_t FirstNumber(std::string_view line);
Word FirstWord(std::string_view line);
Line RestAfterFirstWord(std::string_view line);
void ReplaceAll(std::string_view pattern, std::string_view replacement, Line& text, bool lower_case);
// Whether c is a word character ("-", digits, letters, "_").
bool IsWordCharacter(char c);

// ---- Description file ----
struct TextState {
    std::FILE* description_file = nullptr;
    long description_records = 0;  // records in the description file
};
extern TextState text_state;

// Opens the description file for the whole game; false when it cannot be opened.
bool OpenDescriptionFile(const std::string& path);
// The whole load of a game: the world's files, then B.D$$ opened for the
// game; empty string on success, otherwise the one-line fault.
std::string LoadGameFiles(const std::string& base_name);
void CloseDescriptionFile();
DescriptionRef DescriptionRefOf(std::string_view kind, int number);
void Describe(std::string_view kind, int number);
void PauseIfPageFull();

// ---- Room description ----
bool RoomIsLit();
void DescribeRoom();
void ListContents(ObjectNumber location, int depth);
void ListCreatures(ObjectNumber location);
