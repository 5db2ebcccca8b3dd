// The script trace that an author switches on with flag 0: what the
// interpreter looks at, matches, carries out and redirects.
#pragma once

#include <cstdint>

#include "base/fixed_string.h"
#include "parser/parser.h"
#include "world/world.h"

// The three lines that open every RunScripts call; the numbers are the command's.
void TraceCallHead(const Word& verb, const Word& noun, const Word& object, int block, int16_t start,
                   int16_t end, const ParsedCommand& command);
void TraceConsidering(int p, const CommandRecord& command);
void TraceToken(bool negated, int16_t slot, int arguments, int16_t a, int16_t b);
void TraceOr();
void TraceRedirect(const Word& verb, const Word& noun, const Word& object, int block, int16_t start,
                   int16_t end);
