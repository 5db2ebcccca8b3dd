// taleplay in the browser: the page starts it with the options of its query
// string and the game's path; the saved games and the printer's paper are
// handed to the browser's storage when the game ends.
#include <emscripten.h>

#include "console/console.h"
#include "driver/driver.h"
#include "web_console.h"

EM_ASYNC_JS(void, PageGameEnded, (int status), { await Module.page.ended(status); });

int main(int argc, char** argv) {
    UseScreenConsole(MakeWebConsole);
    StartupResult options = ParseOptions(argc, argv);
    int status = options.proceed ? RunGame() : options.exit_status;
    PageGameEnded(status);
    return status;
}
