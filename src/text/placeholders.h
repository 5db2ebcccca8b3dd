// Placeholders of the description file's lines: variable and counter values
// and the words of the current command.
#pragma once

#include "base/fixed_string.h"

// Replaces #VARn#, #CTRn# and the six $...$ words in one line, which stays cut to 80.
void SubstitutePlaceholders(Line& line);
