// The script interpreter's entry points; the token programs come later, so
// for now no author command runs.
#include "script/script.h"

void RunScripts(Word&, Word&, Word&) {}
char AskYesNo() { return ' '; }
