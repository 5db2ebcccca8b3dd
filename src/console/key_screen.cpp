// The key screen: which single keys give which commands.
#include "base/cp437.h"
#include "console/console.h"

namespace {

// Shows the chart of single keys as game text, so a running transcript receives it too, then waits
// for RETURN and calls the function kept here. Until SetAfterKeyScreen has set one the pointer is
// null, and the screen ends without a follow-up.
void (*after_key_screen)() = nullptr;

// Drawn here in Unicode for the reader; shown as PC box characters.
constexpr const char* kKeyBoxes[] = {
    "        FUNCTION KEYS                        CURSOR KEYS",
    "    ┌─────────┬─────────┐     ┌─────────┬─────────┬─────────┬─────────┐",
    "    │    F1   │   F2    │     │  Home   │    ^    │  Pg Up  │    -    │",
    "    │   GET   │  DROP   │     │NORTHWEST│  NORTH  │NORTHEAST│   UP    │",
    "    ├─────────┼─────────┤     ├─────────┼─────────┼─────────┼─────────┤",
    "    │    F3   │   F4    │     │   <--   │         │   -->   │    +    │",
    "    │ EXAMINE │  READ   │     │   WEST  │         │   EAST  │  DOWN   │",
    "    ├─────────┼─────────┤     ├─────────┼─────────┼─────────┼─────────┘",
    "    │   F5    │   F6    │     │   End   │    v    │  Pg Dn  │",
    "    │  OPEN   │  CLOSE  │     │SOUTHWEST│  SOUTH  │SOUTHEAST│",
    "    ├─────────┼─────────┤     ├─────────┼─────────┼─────────┘",
    "    │   F7    │   F8    │     │   Ins   │   Del   │",
    "    │INVENTORY│  LOOK   │     │  ENTER  │  EXIT   │",
    "    ├─────────┼─────────┤     └─────────┴─────────┘",
    "    │   F9    │   F10   │",
    "    │  SCORE  │  HELP   │",
    "    └─────────┴─────────┘",
};

}  // namespace

void ExplainKeys() {
    HideCursor();
    GameWriteLine("EXPLAIN KEYS");
    GameBlankLine();
    GameBlankLine();
    GameWriteLine("You may use a single key to enter many of the most common commands:");
    GameBlankLine();
    // Each box character is three bytes in UTF-8 but one in code page 437, the form the device
    // takes, so the columns line up only after this conversion.
    for (const char* line : kKeyBoxes) GameWriteLine(Cp437FromUtf8(line));
    GameBlankLine();
    WaitForReturn();
    // Called after the pause, so that whatever it writes cannot push the chart away unread; the
    // block cursor comes back only once it returns.
    if (after_key_screen) after_key_screen();
    ShowBlockCursor();
}

// Replaces the function set before; null turns the follow-up off.
void SetAfterKeyScreen(void (*follow_up)()) { after_key_screen = follow_up; }
