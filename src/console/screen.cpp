// Screen layout: the windows, the three colour pairs, the cursor shapes, the
// status line, and the timed waits.
#include <algorithm>
#include <array>
#include <charconv>
#include <string>

#include "console/console.h"
#include "console/screen_lines.h"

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
    // Asked of the device that shows: a recording or a replay wraps a stream too.
    if (device->Innermost().Kind() == DeviceKind::kStream)
        return console.status_lines && room_name != console.announced_room;
    return true;
}

namespace {

// 50 blanks, "SCORE:" in columns 51-56, 9 blanks, "MOVE:" in columns 66-70, 10 blanks.
constexpr std::string_view kStatusTemplate =
    "                                                  SCORE:         MOVE:          ";
static_assert(kStatusTemplate.size() == 80 && kStatusTemplate.find_first_not_of(' ') == 50 &&
              kStatusTemplate.substr(50, 6) == "SCORE:" && kStatusTemplate.substr(56, 9) == "         " &&
              kStatusTemplate.substr(65, 5) == "MOVE:" && kStatusTemplate.substr(70) == "          ");

// A number in decimal, with no leading blanks or zeros.
class Decimal {
  public:
    explicit Decimal(int number)
        : size_(static_cast<std::size_t>(std::to_chars(digits_, digits_ + sizeof digits_, number).ptr -
                                         digits_)) {}
    std::string_view View() const { return {digits_, size_}; }

  private:
    char digits_[12];
    std::size_t size_;
};

// The status row as the steps of the status line leave it: the template,
// then over it the name from column 2, the score from column 58 and the
// moves from column 72, each cut at column 80. For a name without the bytes
// that move the cursor or ring (CR, LF, BS, BEL), whose steps stay on the row.
std::array<char, 80> StatusRow(std::string_view room_name, int score, int moves) {
    std::array<char, 80> row{};
    kStatusTemplate.copy(row.data(), row.size());
    auto put = [&row](std::size_t column, std::string_view text) {
        text.copy(row.data() + column - 1, std::min(text.size(), row.size() - (column - 1)));
    };
    put(2, room_name);
    put(58, Decimal(score).View());
    put(72, Decimal(moves).View());
    return row;
}

bool MovesTheCursor(std::string_view text) {
    bool plain = false;
    return JoiningRun(text, plain) != text.size();
}

}  // namespace

// Straight to the screen, never to the printer.
void DrawStatusLine(std::string_view room_name, int score, int moves) {
    ConsoleDevice* device = Device();
    if (!device) return;
    if (device->Innermost().Kind() == DeviceKind::kStream) return AnnounceStatus(room_name, score, moves);
    int column = device->Column();
    int row = device->Row();
    UseFullScreen();
    device->MoveTo(1, 1);
    StatusColours();
    if (MovesTheCursor(room_name)) {
        device->Write(kStatusTemplate);
        device->MoveTo(2, 1);
        device->Write(room_name);
        device->MoveTo(58, 1);
        device->Write(Decimal(score).View());
        device->MoveTo(72, 1);
        device->Write(Decimal(moves).View());
    } else {
        const std::array<char, 80> status_row = StatusRow(room_name, score, moves);
        device->Write(std::string_view(status_row.data(), status_row.size()));
    }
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
