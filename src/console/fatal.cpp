// The end of the program for a fault it cannot play on with.
#include "console/console.h"
#include "console/failure.h"

void FatalError(const std::string& message, int exit_status) {
    if (console.device && console.device->Column() != 1) ScreenWriteLine();
    ScreenWriteLine(message);
    // Restoring the terminal shows its last lines again, this one among them.
    if (console.device) console.device->Restore();
    AlsoOnStandardError(message);
    EndProgram(message, exit_status);
}
