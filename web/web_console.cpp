// The browser's console: the 80x25 PC text screen drawn by the page row by
// row, the keys the page queues, and the page's running log of the game's
// text (what the plain stream would show) for screen readers. In the browser
// build the page is the interactive terminal, so this console stands where
// the ncurses one stands on Linux.
#include <emscripten.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "web_console.h"

#include "base/cp437.h"
#include "console/console.h"
#include "console/screen_console.h"
#include "console/screen_lines.h"

// The page's side of the seam, supplied by the page as Module.page.
EM_JS(void, PageDrawRow, (int row, const char* text, const uint8_t* attributes),
      { Module.page.drawRow(row, UTF8ToString(text), HEAPU8.slice(attributes, attributes + 80)); });
// Rows that scrolled out of the window since the page last drew, oldest
// first: the page keeps them as its scrollback.
EM_JS(void, PageScrolled, (const char* text, const uint8_t* attributes, int count), {
    Module.page.scrolled(UTF8ToString(text).split("\n"), HEAPU8.slice(attributes, attributes + 80 * count));
});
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

constexpr int kColumns = PcScreen::kColumns, kRows = 25;
constexpr std::size_t kKeepScrolled = 2000;  // rows kept for the page between two draws

class WebConsole : public ScreenConsole {
  public:
    WebConsole() : ScreenConsole(PcScreen(kRows)) { screen_.KeepScrolledOut(kKeepScrolled); }

    void SetCursor(CursorShape shape) override { cursor_ = shape; }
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

  protected:
    int NextKey() override;
    void Show() override;
    void Bell() override { PageTone(800, 100); }
    void Shown(std::string_view text) override { log_.Put(text); }

  private:
    void ShowScrolled();

    CursorShape cursor_ = CursorShape::kHidden;
    ScreenLines log_;
};

// The rows that scrolled out, as text lines and their attributes.
void WebConsole::ShowScrolled() {
    std::vector<PcCell> cells = screen_.TakeScrolledOut();
    if (cells.empty()) return;
    std::string text;
    std::vector<uint8_t> attributes;
    for (std::size_t n = 0; n < cells.size(); ++n) {
        if (n > 0 && n % kColumns == 0) text += '\n';
        AppendUtf8(text, UnicodeOfCp437(cells[n].byte));
        attributes.push_back(cells[n].attribute);
    }
    PageScrolled(text.c_str(), attributes.data(), static_cast<int>(cells.size() / kColumns));
}

// Hands the page what changed since it last drew: scrolled-out rows, rows,
// cursor and log. The page draws whole rows, so a scrolled window is drawn whole.
void WebConsole::Show() {
    ShowScrolled();
    int first_scrolled = screen_.Scrolled() > 0 ? screen_.ScrollTop() : kRows;
    for (int row = 0; row < kRows; ++row) {
        if (row < first_scrolled && !screen_.RowChanged(row)) continue;
        std::string text;
        std::array<uint8_t, kColumns> attributes;
        const PcCell* cells = screen_.RowCells(row);
        for (int column = 0; column < kColumns; ++column) {
            AppendUtf8(text, UnicodeOfCp437(cells[column].byte));
            attributes[column] = cells[column].attribute;
        }
        PageDrawRow(row, text.c_str(), attributes.data());
    }
    screen_.ForgetChanges();
    PageCursor(screen_.CursorScreenColumn(), screen_.CursorScreenRow(), static_cast<int>(cursor_));
    std::string finished = log_.Take(false);
    PageLog(finished.c_str(), log_.Pending().c_str());
}

// The page's keys in the PC's form.
int WebConsole::NextKey() {
    int key = PageNextKey();
    // Enter, Backspace, Escape, and Tab, Ctrl-N and Ctrl-P as a terminal gives them.
    if (key < 0 || key >= kScanCodeKey || key == 13 || key == 8 || key == 27 || key == 9 || key == 14 ||
        key == 16)
        return key;
    int byte = Cp437OfUnicode(static_cast<char32_t>(key));
    return byte > 0 ? byte : kNoKey;
}

}  // namespace

std::unique_ptr<ConsoleDevice> MakeWebConsole() { return std::make_unique<WebConsole>(); }
