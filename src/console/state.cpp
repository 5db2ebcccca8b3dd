// The console's settings and the device behind them.
#include <cstdlib>

#include "console/channel.h"
#include "console/console.h"

ConsoleState console;

namespace {

ConsoleMaker screen_console = nullptr;

// However the program ends, the device gives the terminal back (and the
// plain stream its last output) before the globals go away.
void ReleaseConsoleAtExit() {
    ResetPrinter();
    console.device.reset();
    CloseSessionFiles();
    std::string().swap(console.printer_path);
}

}  // namespace

void InstallConsole(std::unique_ptr<ConsoleDevice> device) {
    static bool registered = false;
    if (!registered) {
        registered = true;
        std::atexit(ReleaseConsoleAtExit);
    }
    console.device = std::move(device);
    console.input_ended = false;
}

void ResetConsole() {
    ResetPrinter();
    CloseSessionFiles();
    console = ConsoleState{};
}

void UseScreenConsole(ConsoleMaker make) { screen_console = make; }

std::unique_ptr<ConsoleDevice> MakeConsole(bool plain) {
    if (!plain && screen_console)
        if (std::unique_ptr<ConsoleDevice> device = screen_console()) return device;
    return MakePlainConsole();
}
