// Placeholders of the description file's lines: variable and counter values
// and the words of the current command.
#pragma once

#include <string_view>

#include "base/fixed_string.h"

struct ParsedCommand;

// Whether the line holds a character a placeholder begins with; a line
// without one is shown as it stands.
bool MayHoldPlaceholders(std::string_view line);

// Replaces #VARn#, #CTRn# and the six $...$ words in one line, which stays cut to 80.
void SubstitutePlaceholders(Line& line, const ParsedCommand& command);
