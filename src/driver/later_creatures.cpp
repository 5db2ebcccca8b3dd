// The creatures' turn: still to come; until it is built creatures do not act.
#include "driver/driver.h"

void CreaturesTurn() {}
void CreatureAttacks(ObjectNumber) {}
