// Screen layout: the windows, the three colour pairs, the cursor shapes, the
// status line, and the timed waits.
#include <string>

#include "console/console.h"
#include "console/stream_console.h"

namespace {

ConsoleDevice* Device() { return console.device.get(); }

bool Monochrome() { return Device() && Device()->IsMonochrome(); }

void Colours(int foreground, int background) {
    if (Device()) Device()->SetColours(foreground, background);
}

void Cursor(CursorShape shape) {
    if (Device()) Device()->SetCursor(shape);
}

// A stream has no status line; with --status-lines it tells a listener the
// room, the score and the moves as a line of text whenever the room changes.
void AnnounceStatus(std::string_view room_name, int score, int moves) {
    if (!console.status_lines || room_name == console.announced_room) return;
    console.announced_room = room_name;
    ScreenWriteLine("[" + std::string(room_name) + "]  Score: " + std::to_string(score) +
                    "  Moves: " + std::to_string(moves));
}

}  // namespace

void UseFullScreen() {
    if (Device()) Device()->SelectWindow(Window::kFull);
}

void UseTextWindow() {
    if (Device()) Device()->SelectWindow(Window::kText);
}

void ClearScreen() {
    if (Device()) Device()->ClearWindow();
}

void TextColours() {
    if (Monochrome()) return Colours(7, 0);
    Colours(console.text_colour, console.background_colour);
}

void InputColours() {
    if (Monochrome()) return Colours(15, 0);
    Colours(console.input_colour, console.background_colour);
}

void StatusColours() {
    if (Monochrome()) return Colours(0, 7);
    Colours(console.status_colour, console.status_background);
}

void HideCursor() { Cursor(CursorShape::kHidden); }
void ShowBlockCursor() { Cursor(CursorShape::kBlock); }
void RestoreCursor() { Cursor(CursorShape::kNormal); }

bool StatusLineShows(std::string_view room_name) {
    ConsoleDevice* device = Device();
    if (!device) return false;
    if (dynamic_cast<StreamConsole*>(device))
        return console.status_lines && room_name != console.announced_room;
    return true;
}

// Straight to the screen, never to the printer.
void DrawStatusLine(std::string_view room_name, int score, int moves) {
    ConsoleDevice* device = Device();
    if (!device) return;
    if (dynamic_cast<StreamConsole*>(&device->Innermost())) return AnnounceStatus(room_name, score, moves);
    int column = device->Column();
    int row = device->Row();
    UseFullScreen();
    device->MoveTo(1, 1);
    StatusColours();
    device->Write(std::string(50, ' ') + "SCORE:" + std::string(9, ' ') + "MOVE:" + std::string(10, ' '));
    device->MoveTo(2, 1);
    device->Write(room_name);
    device->MoveTo(58, 1);
    device->Write(std::to_string(score));
    device->MoveTo(72, 1);
    device->Write(std::to_string(moves));
    UseTextWindow();
    device->MoveTo(column, row);
    TextColours();
}

void Delay(int milliseconds) {
    if (Device() && !console.no_delay && milliseconds > 0) Device()->Delay(milliseconds);
}

void Tone(int frequency, int milliseconds) {
    if (Device() && !console.no_delay) Device()->Tone(frequency, milliseconds);
}
