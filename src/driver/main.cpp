// taleplay: plays a compiled adventure game at the terminal or through a pipe.
#include "driver/driver.h"

int main(int argc, char** argv) {
    StartupResult options = ParseOptions(argc, argv);
    if (!options.proceed) return options.exit_status;
    return RunGame();
}
