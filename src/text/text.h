// Text and descriptions: the text helpers, the description file with its
// placeholders and screenful pauses, room descriptions and listings.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

#include "text/fixed_string.h"
#include "world/world.h"

// ---- Text helpers ----
void UpperTrim(Line& line);
void LowerCase(std::string& text);
template <std::size_t N>
void LowerCase(FixedString<N>& text) {
    std::string s = text.str();
    LowerCase(s);
    text = s;
}
std::string LowerCased(std::string_view text);
std::string UpperCased(std::string_view text);
Word ObjectName(int number);
Word AdjectiveOf(int number);
int16_t FirstNumber(std::string_view line);
Word FirstWord(std::string_view line);
Line RestAfterFirstWord(std::string_view line);
void ReplaceAll(std::string_view pattern, std::string_view replacement, Line& text, bool lower_case);
// Whether a symlink counts as the file it points to. The saved games and the
// order form refuse them: a game's directory may come from anyone, and a link
// there could lead to any file of the player's.
enum class Links { kFollow, kRefuse };
// A regular file of that name (found ignoring case) can be opened for reading.
bool FileExists(const std::string& name, Links links = Links::kFollow);
// The name on disk of a file in the current directory: the exact name when it
// exists, else the first name that matches ignoring case, else "".
std::string FindFileIgnoringCase(const std::string& name, Links links = Links::kFollow);
// Opens a regular file that is not a symlink (O_NOFOLLOW, then fstat): the
// descriptor, or -1 with errno set.
int OpenRegularFile(const std::string& path, int flags, unsigned mode = 0);
// Whether c is a word character ("-", digits, letters, "_").
bool IsWordCharacter(char c);

// A text file from DOS read line by line: a trailing carriage return is
// dropped and a Ctrl-Z ends the file.
class TextFileReader {
public:
    explicit TextFileReader(const std::string& path, Links links = Links::kFollow);
    ~TextFileReader();
    TextFileReader(const TextFileReader&) = delete;
    TextFileReader& operator=(const TextFileReader&) = delete;
    bool is_open() const { return file_ != nullptr; }
    // False at the end of the file (or at a Ctrl-Z).
    bool ReadLine(std::string& line);
    int line_number() const { return line_number_; }
    bool failed() const;

private:
    std::FILE* file_ = nullptr;
    bool ended_ = false;
    int line_number_ = 0;
};

// ---- Description file ----
struct TextState {
    std::FILE* description_file = nullptr;
    long description_records = 0;  // records in the description file
    int16_t page_lines = 0;
};
extern TextState text_state;

// Opens the description file for the whole game; false when it cannot be opened.
bool OpenDescriptionFile(const std::string& path);
void CloseDescriptionFile();
DescriptionRef DescriptionRefOf(std::string_view kind, int number);
void Describe(std::string_view kind, int number);
void PauseIfPageFull();

// ---- Room description ----
bool RoomIsLit();
void DescribeRoom();
void ListContents(ObjectNumber location, int depth);
void ListCreatures(ObjectNumber location);
