// Runs of commands that match any words and first ask where a thing is: the
// scan passes over such a run in one step while nothing it asks has changed.
#pragma once

#include "script/command_facts.h"
#include "world/location_memo.h"

// The first command from p to end (within one run) whose first condition
// lets its program go on; end + 1 when none.
int FirstWhereToRun(const CommandFacts* facts, int p, int end, LocationMemo& locations);
