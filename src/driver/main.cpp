// taleplay: plays a compiled adventure game at the terminal or through a pipe.
#include "console/console.h"
#include "driver/driver.h"

int main(int argc, char** argv) {
    UseScreenConsole(MakeTerminalConsole);
    StartupResult options = ParseOptions(argc, argv);
    if (!options.proceed) return options.exit_status;
    return RunGame();
}
