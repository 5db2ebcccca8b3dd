// The browser's console: an 80x25 PC text screen kept here cell by cell and
// drawn by the page, the keys the page queues, and the page's running log of
// the game's text (what the plain stream would show) for screen readers.
// In the browser build the page is the interactive terminal, so this file
// stands where the ncurses console stands on Linux.
#include <emscripten.h>

#include <algorithm>
#include <array>
#include <bitset>
#include <cstdint>
#include <string>

#include "base/cp437.h"
#include "console/console.h"
#include "console/line_editing.h"
#include "console/screen_lines.h"

// The page's side of the seam, supplied by the page as Module.page.
EM_JS(void, PageDrawRow, (int row, const char* text, const uint8_t* attributes),
      { Module.page.drawRow(row, UTF8ToString(text), HEAPU8.slice(attributes, attributes + 80)); });
EM_JS(void, PageCursor, (int column, int row, int shape), { Module.page.cursor(column, row, shape); });
EM_JS(void, PageLog, (const char* finished, const char* pending),
      { Module.page.log(UTF8ToString(finished), UTF8ToString(pending)); });
EM_JS(void, PageTone, (int frequency, int milliseconds), { Module.page.tone(frequency, milliseconds); });
// The next key the page has queued, waiting for one: a Unicode character,
// 13 Enter, 8 Backspace, 27 Escape, 0x10000 + a PC scan code for a key
// without a character, or -1 when the page ends the game.
EM_ASYNC_JS(int, PageNextKey, (), { return await Module.page.nextKey(); });
EM_ASYNC_JS(void, PageSleep, (int milliseconds), { await Module.page.sleep(milliseconds); });

namespace {

constexpr int kColumns = 80, kRows = 25;
constexpr int kScanCodeKey = 0x10000;

class WebConsole : public ConsoleDevice {
  public:
    WebConsole() {
        for (auto& row : cells_) row.fill(Blank());
        dirty_.set();
    }

    void Write(std::string_view text) override;
    int ReadKey() override;
    bool ReadLine(std::string& line) override;
    void SelectWindow(Window window) override;
    void ClearWindow() override;
    void MoveTo(int column, int row) override;
    int Column() override { return x_ + 1; }
    int Row() override { return y_ + 1; }
    void SetColours(int foreground, int background) override {
        attribute_ = static_cast<uint8_t>((background & 7) << 4 | (foreground & 15));
    }
    void SetCursor(CursorShape shape) override { cursor_ = shape; }
    int WindowRows() override { return Height(); }
    bool IsMonochrome() override { return console.no_colour; }
    void Delay(int milliseconds) override {
        Show();
        PageSleep(milliseconds);
    }
    void Tone(int frequency, int milliseconds) override {
        PageTone(frequency, milliseconds);
        Delay(milliseconds);
    }
    void Restore() override { Show(); }

  private:
    struct Cell {
        uint8_t byte, attribute;
    };
    Cell Blank() const { return {' ', attribute_}; }
    int Height() const { return kRows - top_; }
    void Put(unsigned char byte);
    void LineFeed();
    void Show();

    std::array<std::array<Cell, kColumns>, kRows> cells_;
    std::bitset<kRows> dirty_;
    int top_ = 0;        // the window's first screen row
    int x_ = 0, y_ = 0;  // the cursor within the window
    uint8_t attribute_ = 0x07;
    CursorShape cursor_ = CursorShape::kHidden;
    int pending_scan_code_ = -1;
    bool editing_line_ = false;    // in a RETURN pause
    bool drawing_status_ = false;  // the status line stays out of the log
    ScreenLines log_;
};

void WebConsole::Write(std::string_view text) {
    for (char c : text) {
        switch (c) {
            case '\a':
                PageTone(800, 100);
                break;
            case '\b':
                if (x_ > 0) --x_;
                break;
            case '\n':
                LineFeed();
                break;
            case '\r':
                x_ = 0;
                break;
            default:
                Put(static_cast<unsigned char>(c));
        }
    }
    if (!drawing_status_) log_.Put(text);
}

// The status row ends at its 80th column; text wraps at it.
void WebConsole::Put(unsigned char byte) {
    if (drawing_status_ && x_ >= kColumns) return;
    cells_[top_ + y_][x_] = {byte, attribute_};
    dirty_.set(top_ + y_);
    if (++x_ >= kColumns && !drawing_status_) {
        x_ = 0;
        LineFeed();
    }
}

// Down one row; at the bottom the window scrolls and the rows above it stay.
void WebConsole::LineFeed() {
    if (y_ + 1 < Height()) {
        ++y_;
        return;
    }
    std::copy(cells_.begin() + top_ + 1, cells_.end(), cells_.begin() + top_);
    cells_.back().fill(Blank());
    for (int row = top_; row < kRows; ++row) dirty_.set(row);
}

void WebConsole::SelectWindow(Window window) {
    int row = top_ + y_;
    top_ = window == Window::kFull ? 0 : 1;
    y_ = std::clamp(row - top_, 0, Height() - 1);
    if (window == Window::kText) drawing_status_ = false;
}

void WebConsole::ClearWindow() {
    for (int row = top_; row < kRows; ++row) {
        cells_[row].fill(Blank());
        dirty_.set(row);
    }
    x_ = y_ = 0;
}

void WebConsole::MoveTo(int column, int row) {
    if (top_ == 0) drawing_status_ = true;
    x_ = std::clamp(column - 1, 0, kColumns - 1);
    y_ = std::clamp(row - 1, 0, Height() - 1);
}

// Hands the page what changed since it last drew: rows, cursor and log.
void WebConsole::Show() {
    for (int row = 0; row < kRows; ++row) {
        if (!dirty_[row]) continue;
        std::string text;
        std::array<uint8_t, kColumns> attributes;
        for (int column = 0; column < kColumns; ++column) {
            AppendUtf8(text, UnicodeOfCp437(cells_[row][column].byte));
            attributes[column] = cells_[row][column].attribute;
        }
        PageDrawRow(row, text.c_str(), attributes.data());
    }
    dirty_.reset();
    PageCursor(x_, top_ + y_, static_cast<int>(cursor_));
    std::string finished = log_.Take(false);
    PageLog(finished.c_str(), log_.Pending().c_str());
}

int WebConsole::ReadKey() {
    if (pending_scan_code_ >= 0) {
        int scan_code = pending_scan_code_;
        pending_scan_code_ = -1;
        return scan_code;
    }
    Show();
    for (;;) {
        int key = PageNextKey();
        if (key < 0) return -1;
        if (key >= kScanCodeKey) {
            if (editing_line_) continue;
            pending_scan_code_ = key - kScanCodeKey;
            return 27;
        }
        if (key == 13 || key == 8 || key == 27) return key;
        int byte = Cp437OfUnicode(static_cast<char32_t>(key));
        if (byte > 0) return byte;
    }
}

// The RETURN pauses: the cursor and function keys mean nothing in them.
bool WebConsole::ReadLine(std::string& line) {
    editing_line_ = true;
    bool read = ReadEditedLine(*this, line);
    editing_line_ = false;
    return read;
}

}  // namespace

std::unique_ptr<ConsoleDevice> MakeTerminalConsole() { return std::make_unique<WebConsole>(); }
