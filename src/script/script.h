// The command-script interpreter: the author's commands, their matching and
// their condition and action tokens.
#pragma once

#include <string_view>

#include "base/fixed_string.h"
#include "verbs/verbs.h"
#include "world/world.h"

// Runs the matching commands of one block: the block of `block_name` (a
// creature, 106 anybody, 107 everybody) when it is not 0, else the verb's.
// The words may be rewritten by a redirection.
void RunScripts(Turn& turn, Word& verb, Word& noun, Word& object, ObjectNumber block_name);
// The passes of one command: every turn, anybody, then its own block.
void RunScriptPasses(Turn& turn);
int OppositeDirection(int index);
char AskYesNo();
