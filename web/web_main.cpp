// taleplay in the browser: the page starts it with the options of its query
// string and the game's path; the saved games and the printer's paper are
// handed to the browser's storage when the game ends.
#include <emscripten.h>

#include "console/console.h"
#include "console/failure.h"
#include "driver/driver.h"
#include "web_console.h"

EM_ASYNC_JS(void, PageGameEnded, (int status), { await Module.page.ended(status); });
// The one-line fault that ends the program (a game file missing or damaged),
// for the page to name beside the screen.
EM_JS(void, PageFault, (const char* line), { Module.page.fault(UTF8ToString(line)); });

int main(int argc, char** argv) {
    UseScreenConsole(MakeWebConsole);
    fatal_error_hook = [](const std::string& message, int) { PageFault(message.c_str()); };
    StartupResult options = ParseOptions(argc, argv);
    int status = options.proceed ? RunGame() : options.exit_status;
    PageGameEnded(status);
    return status;
}
