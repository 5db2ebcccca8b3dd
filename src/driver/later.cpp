// Parts of the main sequence still to come: creatures acting and the order form. Until they are built they do nothing.
#include "driver/driver.h"

void CreaturesTurn() {}
void CreatureAttacks(ObjectNumber) {}
void PrintOrderForm() {}
