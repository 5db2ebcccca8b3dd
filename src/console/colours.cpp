// The colour names and the colour lines of the COLORS command and title files.
#include <array>
#include <string>

#include "base/words.h"
#include "console/console.h"

namespace {

// Turns a colour line into the five colour settings in the console state, then clears the current
// window. A name's place in this table is its PC colour number, so the order must not change:
// ColourNumber returns the index, and SetColours reduces it before storing it.
constexpr std::array<const char*, 16> kColourNames = {
    "BLACK",    "BLUE",      "GREEN",      "CYAN",      "RED",      "MAGENTA",      "BROWN",  "LIGHTGRAY",
    "DARKGRAY", "LIGHTBLUE", "LIGHTGREEN", "LIGHTCYAN", "LIGHTRED", "LIGHTMAGENTA", "YELLOW", "WHITE",
};

// The remainder folds a bright background onto its dark twin: LIGHTBLUE is 9, and 9 % 8 gives 1,
// BLUE.
struct ColourSetting {
    int16_t ConsoleState::*setting;
    int16_t modulo;  // 16 for a foreground, 8 for a background
};

// The order in which a colour line names them.
constexpr ColourSetting kLineOrder[] = {
    {&ConsoleState::text_colour, 16},      {&ConsoleState::input_colour, 16},
    {&ConsoleState::background_colour, 8}, {&ConsoleState::status_colour, 16},
    {&ConsoleState::status_background, 8},
};

void SetAll(int16_t text, int16_t background, int16_t input, int16_t status, int16_t status_background) {
    console.text_colour = text;
    console.background_colour = background;
    console.input_colour = input;
    console.status_colour = status;
    console.status_background = status_background;
}

bool Contains(std::string_view line, std::string_view part) {
    return line.find(part) != std::string_view::npos;
}

}  // namespace

// The match is exact, upper case included; -1 marks an unknown name and ends the reading in
// SetColours.
int16_t ColourNumber(std::string_view name) {
    for (std::size_t i = 0; i < kColourNames.size(); ++i)
        if (name == kColourNames[i]) return static_cast<int16_t>(i);
    return -1;
}

void SetColours(std::string_view line) {
    bool monochrome = console.device && console.device->IsMonochrome();
    // Either word counts anywhere in the line, even inside a longer word, and MONO wins when both
    // are there.
    if (Contains(line, "MONO") || Contains(line, "DEFAULT")) {
        if (Contains(line, "MONO") || monochrome) {
            SetAll(7, 0, 15, 0, 7);
        } else {
            SetAll(3, 0, 14, 4, 7);
        }
    } else {
        Line rest = RestAfterFirstWord(line);  // the command word is never looked at
        for (const ColourSetting& each : kLineOrder) {
            Word word = FirstWord(rest);
            int16_t number = ColourNumber(word);
            // A missing or unknown name ends the line, but what was set before it stays: after the
            // command word, "WHITE RED FOO" sets text to 15 and input to 4 and leaves the other
            // three as they were.
            if (word.empty() || number < 0) break;
            console.*each.setting = static_cast<int16_t>(number % each.modulo);
            rest = RestAfterFirstWord(rest);
        }
    }
    ClearScreen();
}
