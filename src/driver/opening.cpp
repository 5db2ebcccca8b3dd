// The opening screens: the title with the credits panel, and the offer of
// the game's instructions.
#include <string>

#include "console/console.h"
#include "driver/driver.h"
#include "text/text.h"

namespace {

// Shows what the player sees around the loading of a game: a title file if there is one, the
// credits, then an offer of the instructions. StartGame calls ShowTitleAndCredits before LoadGame
// and OfferInstructions after it. The title and the instructions are optional files named from
// driver.base_name, and a game with neither still gets its credits.
constexpr const char* kAuthoringSystem[] = {
    "Created using:  Yarnforge Adventure Writer, Version 2.31",
    "Written by Maren Holloway and Tobias Quill",
    "Copyright (c) 1991 Yarnforge Software",
};

constexpr const char* kDistributor[] = {
    " Distributed by ",
    "Brindlecove Software Exchange",
    "PO Box 417, 22 Tanner's Lane",
    "Harrowfield, OR 97355",
};

std::string FileOfGame(const char* extension) { return driver.base_name + extension; }

// Reads the title file's lines up to "END OF FILE" and shows them centred.
void ShowTitle() {
    TextFileReader title(FileOfGame(".TTL"));
    std::string text;
    bool more = title.ReadLine(text);
    Line line = text;
    Line trimmed = line;
    UpperTrim(trimmed);
    // The test uses a trimmed copy, so a title line that is not a colour line is still centred as
    // it was read. A colour line is used up here and never shown.
    if (more && trimmed.view().starts_with("COLOR")) {
        SetColours(trimmed);
        more = title.ReadLine(text);
        line = text;
    }
    InputColours();
    ClearScreen();
    while (more && !(line == "END OF FILE")) {
        if (line.empty()) {
            ScreenWriteLine();
        } else {
            WriteCentred(line);
        }
        more = title.ReadLine(text);
        line = text;
    }
}

void ShowCredits() {
    for (const char* line : kAuthoringSystem) WriteCentred(line);
    GameWrite(" ");
    for (const char* line : kDistributor) WriteCentred(line);
    GameWrite(" ");
    console.pager.Count(2);
}

void ShowInstructions() {
    TextFileReader instructions(FileOfGame(".INS"));
    std::string text;
    for (int shown = 0; instructions.ReadLine(text); ++shown) {
        // Pauses before the 22nd line, the 43rd and so on; the test for zero keeps a pause from
        // coming before the first.
        if (shown > 0 && shown % 21 == 0) WaitForReturn();
        Line line = text;
        GameWriteLine(line);
        // Tested after the write, so the end line itself is shown, unlike in ShowTitle.
        if (line.view().find("END OF FILE") != std::string_view::npos) break;
    }
}

}  // namespace

void ShowTitleAndCredits() {
    SetColours("DEFAULT");
    console.transcript_on = false;
    GameBlankLine();
    console.pager.Restart(1);
    if (FileExists(FileOfGame(".TTL"))) ShowTitle();
    TextColours();
    GameBlankLine();
    console.pager.Count(1);
    ShowCredits();
    Delay(5000);
    GameBlankLine();
    if (driver.game_files_present) WriteCentred("Reading data, please wait (should take 10 to 15 seconds)");
    console.pager.Restart(1);
    GameWrite(" ");
}

void OfferInstructions() {
    if (FileExists(FileOfGame(".INS"))) {
        GameWrite("Would you like to read the instructions ? ");
        Line answer = ReadCommandLine();
        // Only an answer beginning with a capital N declines; a bare RETURN shows the
        // instructions.
        if (answer.empty() || answer[0] != 'N') {
            ClearScreen();
            ShowInstructions();
            WaitForReturn();
        }
    }
    ClearScreen();
}
