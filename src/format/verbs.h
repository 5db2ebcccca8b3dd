// The verb table every game shares: the built-in verbs and the dummy verbs by number.
#pragma once

#include <string_view>

#include "base/fixed_string.h"
#include "format/records.h"

// The name of verb `number` (0 .. kLastVerbNumber); "none" outside.
Word VerbName(int number);
// The number of the verb of that name, 0 (ANY) when it is none of them.
int VerbNumber(std::string_view word);
