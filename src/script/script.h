// The command-script interpreter: the author's commands, their matching and
// their condition and action tokens.
#pragma once

#include <string_view>

#include "base/fixed_string.h"
#include "world/world.h"

// Runs the matching commands of one block; the words may be rewritten by a redirection.
void RunScripts(Word& verb, Word& noun, Word& object);
// The passes of one command: every turn, anybody, then its own block.
void RunScriptPasses();
int OppositeDirection(int index);
char AskYesNo();
