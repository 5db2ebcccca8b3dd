// Saved games come later; until then SAVE and RESTORE do nothing.
#include "world/world.h"

void SaveGame() {}
void RestoreGame() {}
