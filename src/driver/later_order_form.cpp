// Printing the order form: still to come; until it is built nothing is printed.
#include "driver/driver.h"

void PrintOrderForm() {}
