// taleplay in the browser: the page starts it with the options of its query
// string and the game's path; the saved games and the printer's paper are
// handed to the browser's storage when the game ends.
#include <emscripten.h>

#include <string>

#include "console/console.h"
#include "console/failure.h"
#include "driver/driver.h"
#include "web_console.h"

EM_ASYNC_JS(void, PageGameEnded, (int status), { await Module.page.ended(status); });
// The one-line fault that ends the program (a game file missing or damaged),
// for the page to name beside the screen.
EM_JS(void, PageFault, (const char* line), { Module.page.fault(UTF8ToString(line)); });

// The map pane's picture: what /map shows, as SVG, while the game waits for a key.
extern "C" EMSCRIPTEN_KEEPALIVE const char* taleplay_map_svg() {
    static std::string svg;
    svg = PlayerMapSvg();
    return svg.c_str();
}

int main(int argc, char** argv) {
    UseScreenConsole(MakeWebConsole);
    fatal_error_hook = [](const std::string& message, int) { PageFault(message.c_str()); };
    StartupResult options = ParseOptions(argc, argv);
    int status = options.proceed ? RunGame() : options.exit_status;
    PageGameEnded(status);
    return status;
}
