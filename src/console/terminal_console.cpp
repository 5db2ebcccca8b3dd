// Interactive mode: the screen drawn with ncurses, the status line on the
// first row, the text window below it, 80 columns from the left.
#ifndef _XOPEN_SOURCE_EXTENDED
#define _XOPEN_SOURCE_EXTENDED 1
#endif
#include <curses.h>
#include <langinfo.h>
#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <clocale>
#include <cstdio>
#include <cstring>
#include <deque>
#include <string>
#include <vector>

#include "base/cp437.h"
#include "console/console.h"
#include "console/line_editing.h"
#include "console/screen_console.h"
#include "console/screen_lines.h"
#include "console/terminal_keys.h"
#include "console/terminal_restore.h"
#include "console/terminal_type.h"

namespace {

// The PC colours 0..7 as curses colours of the same hue (brown as dark yellow).
constexpr short kCursesColour[8] = {COLOR_BLACK, COLOR_BLUE,    COLOR_GREEN,  COLOR_CYAN,
                                    COLOR_RED,   COLOR_MAGENTA, COLOR_YELLOW, COLOR_WHITE};

// Keys as terminals send them outside the keypad mode that terminfo knows.
struct KeySequence {
    const char* sequence;
    int key;
};
const KeySequence kExtraKeys[] = {
    {"\x1b[A", KEY_UP},     {"\x1b[B", KEY_DOWN},   {"\x1b[C", KEY_RIGHT},  {"\x1b[D", KEY_LEFT},
    {"\x1b[H", KEY_HOME},   {"\x1b[F", KEY_END},    {"\x1b[1~", KEY_HOME},  {"\x1b[4~", KEY_END},
    {"\x1bOH", KEY_HOME},   {"\x1bOF", KEY_END},    {"\x1b[2~", KEY_IC},    {"\x1b[3~", KEY_DC},
    {"\x1b[5~", KEY_PPAGE}, {"\x1b[6~", KEY_NPAGE}, {"\x1bOP", KEY_F(1)},   {"\x1bOQ", KEY_F(2)},
    {"\x1bOR", KEY_F(3)},   {"\x1bOS", KEY_F(4)},   {"\x1b[11~", KEY_F(1)}, {"\x1b[12~", KEY_F(2)},
    {"\x1b[13~", KEY_F(3)}, {"\x1b[14~", KEY_F(4)}, {"\x1b[15~", KEY_F(5)}, {"\x1b[17~", KEY_F(6)},
    {"\x1b[18~", KEY_F(7)}, {"\x1b[19~", KEY_F(8)}, {"\x1b[20~", KEY_F(9)}, {"\x1b[21~", KEY_F(10)},
};

constexpr std::size_t kKeptLines = 200;  // for the copy shown after the game
constexpr int kColumns = 80;
constexpr int kLeastColumns = 80, kLeastRows = 24;  // below this a resized window shows a notice
constexpr const char* kEnlargeNotice = "Please enlarge the window to at least 80 x 24.";

class TerminalConsole : public ScreenConsole {
  public:
    TerminalConsole() : ScreenConsole(PcScreen(25, kColumns, kDeviceColours)) {}
    bool Start();
    ~TerminalConsole() override { Restore(); }

    void SetCursor(CursorShape shape) override;
    bool IsMonochrome() override { return monochrome_; }
    void Delay(int milliseconds) override;
    void Tone(int frequency, int milliseconds) override;
    void Restore() override;

  protected:
    int NextKey() override;
    void Show() override;
    void Bell() override { beep(); }
    void Shown(std::string_view text) override;
    void Cleared() override;

  private:
    // How the terminal shows a PC attribute.
    struct Rendition {
        attr_t attributes = A_NORMAL;
        short pair = 0;
        bool known = false;
    };
    const Rendition& RenditionOf(uint8_t attribute);
    void Draw();
    void DrawRow(int row);
    void ScrollRows(int top, int count);
    void ShowCursor();
    int NextWideKey();
    void WriteKeptLines();
    void OnResize();
    void Repaint();

    bool active_ = false;
    bool monochrome_ = true;
    bool sixteen_colours_ = false;
    bool utf8_ = true;  // the locale shows the PC glyphs; otherwise ASCII look-alikes
    wchar_t glyphs_[256] = {};
    Rendition renditions_[256];
    // While the window is too small (not shown_) only the screen is kept.
    bool shown_ = true;
    ScreenLines kept_;
    std::deque<std::string> kept_lines_;
};

bool TerminalConsole::Start() {
    if (!TerminalCanPositionCursor()) return false;
    // The game's box lines and accents as the player's locale can show them.
    std::setlocale(LC_ALL, "");
    utf8_ = std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0;
    kept_.UseAscii(!utf8_);
    for (int byte = 0; byte < 256; ++byte)
        glyphs_[byte] = utf8_ ? static_cast<wchar_t>(UnicodeOfCp437(static_cast<unsigned char>(byte)))
                              : AsciiLookAlike(static_cast<unsigned char>(byte));
    SaveTerminalForSignals();
    if (!newterm(nullptr, stdout, stdin)) return false;
    active_ = true;
    ArmTerminalSignals();
    raw();  // Ctrl-C and Ctrl-Z are keys, not signals
    noecho();
    nonl();
    keypad(stdscr, TRUE);
    scrollok(stdscr, FALSE);
    set_escdelay(100);
    for (const KeySequence& extra : kExtraKeys) define_key(extra.sequence, extra.key);
    screen_.Resize(std::max(1, LINES), std::min(kColumns, COLS));
    // NO_COLOR or --no-color: the game's own monochrome settings.
    if (!console.no_colour && has_colors() && start_color() == OK && COLOR_PAIRS >= 65) {
        monochrome_ = false;
        sixteen_colours_ = COLORS >= 16 && COLOR_PAIRS >= 129;
    }
    return true;
}

void TerminalConsole::Shown(std::string_view text) {
    kept_.Put(text);
    if (!kept_.HasFinished()) return;
    std::string lines = kept_.Take(false);
    for (std::size_t start = 0; start < lines.size();) {
        std::size_t end = lines.find('\n', start);
        kept_lines_.push_back(lines.substr(start, end - start));
        start = end + 1;
    }
    while (kept_lines_.size() > kKeptLines) kept_lines_.pop_front();
}

void TerminalConsole::Cleared() {
    kept_.Clear();
    kept_lines_.clear();
}

// A PC attribute as curses attributes and a colour pair, the pair made the
// first time it is needed: the light colours are the bright ones, or bold
// where the terminal has 8; a monochrome screen shows a background as
// reverse video.
const TerminalConsole::Rendition& TerminalConsole::RenditionOf(uint8_t attribute) {
    Rendition& rendition = renditions_[attribute];
    if (rendition.known) return rendition;
    rendition.known = true;
    if (attribute == kDeviceColours) return rendition;
    int foreground = attribute & 15, background = (attribute >> 4) & 7;
    if (monochrome_) {
        rendition.attributes =
            (background != 0 ? A_REVERSE : A_NORMAL) | (foreground >= 8 ? A_BOLD : A_NORMAL);
        return rendition;
    }
    int pair;
    short ink = kCursesColour[foreground & 7];
    if (sixteen_colours_) {
        pair = background * 16 + foreground + 1;
        if (foreground >= 8) ink = static_cast<short>(ink + 8);
    } else {
        pair = background * 8 + (foreground & 7) + 1;
        rendition.attributes = foreground >= 8 ? A_BOLD : A_NORMAL;
    }
    init_pair(static_cast<short>(pair), ink, kCursesColour[background]);
    rendition.pair = static_cast<short>(pair);
    return rendition;
}

void TerminalConsole::SetCursor(CursorShape shape) {
    if (!active_) return;
    curs_set(shape == CursorShape::kHidden ? 0 : shape == CursorShape::kBlock ? 2 : 1);
}

// Hands curses what changed on the screen: the scroll of the text window,
// then the rows written since.
void TerminalConsole::Draw() {
    if (!shown_ || !screen_.AnyChange()) return;
    if (screen_.Scrolled() > 0) ScrollRows(screen_.ScrollTop(), screen_.Scrolled());
    for (int row = 0; row < std::min(screen_.Rows(), LINES); ++row)
        if (screen_.RowChanged(row)) DrawRow(row);
    screen_.ForgetChanges();
}

void TerminalConsole::ScrollRows(int top, int count) {
    scrollok(stdscr, TRUE);
    wsetscrreg(stdscr, top, LINES - 1);
    wscrl(stdscr, count);
    scrollok(stdscr, FALSE);
}

void TerminalConsole::DrawRow(int row) {
    cchar_t line[kColumns];
    const PcCell* cells = screen_.RowCells(row);
    int columns = std::min(kColumns, COLS);
    for (int column = 0; column < columns; ++column) {
        const Rendition& rendition = RenditionOf(cells[column].attribute);
        wchar_t glyph[2] = {glyphs_[cells[column].byte], 0};
        setcchar(&line[column], glyph, rendition.attributes, rendition.pair, nullptr);
    }
    mvwadd_wchnstr(stdscr, row, 0, line, columns);
}

// A window too small for the game shows one line asking for more room, and
// the game goes on drawing where it cannot be seen; once it is large enough
// again the whole screen comes back as it was.
void TerminalConsole::OnResize() {
    shown_ = COLS >= kLeastColumns && LINES >= kLeastRows;
    if (shown_) screen_.Resize(LINES, std::min(kColumns, COLS));
    Repaint();
}

// Draws the whole screen again (a resize, Ctrl-L), or the notice while the
// window is too small.
void TerminalConsole::Repaint() {
    werase(stdscr);
    if (shown_) {
        screen_.MarkAllChanged();
        Draw();
    } else {
        wattrset(stdscr, A_NORMAL);
        mvwaddnstr(stdscr, 0, 0, kEnlargeNotice, std::max(0, COLS));
    }
    clearok(curscr, TRUE);
    ShowCursor();
}

void TerminalConsole::Show() {
    Draw();
    ShowCursor();
}

void TerminalConsole::ShowCursor() {
    if (shown_) {
        wmove(stdscr, screen_.CursorScreenRow(), screen_.CursorScreenColumn());
    } else {
        wmove(stdscr, 0, std::clamp(static_cast<int>(std::strlen(kEnlargeNotice)), 0, std::max(0, COLS - 1)));
    }
    refresh();
}

// The next key as curses gives it: a character, or KEY_... + 0x10000; -1 at
// the end of the input (end of file, an error, the terminal hung up).
int TerminalConsole::NextWideKey() {
    for (int errors = 0; errors < 100;) {
        if (TakeRepaintRequest()) Repaint();  // back from a stop
        wint_t key = 0;
        errno = 0;
        int kind = wget_wch(stdscr, &key);
        if (kind == ERR && errno == EINTR) continue;  // a signal, no key
        if (kind == KEY_CODE_YES) {
            if (key == KEY_RESIZE) {
                OnResize();
                continue;
            }
            return static_cast<int>(key) + 0x10000;
        }
        if (kind == OK && key == 12) {  // Ctrl-L: draw the screen again
            Repaint();
            continue;
        }
        if (kind == OK) return static_cast<int>(key);
        pollfd input{STDIN_FILENO, POLLIN, 0};
        if (poll(&input, 1, 0) < 0 || (input.revents & (POLLHUP | POLLERR | POLLNVAL))) return -1;
        ++errors;
    }
    return -1;
}

// A key in the PC's form: a byte, or a scan code for a key without a character.
int TerminalConsole::NextKey() {
    if (!active_) return -1;
    int key = NextWideKey();
    if (key < 0) return -1;
    if (key < 0x10000) {
        int byte = ByteOfTypedCharacter(static_cast<wint_t>(key));
        return byte >= 0 ? byte : kNoKey;
    }
    key -= 0x10000;
    if (key == KEY_ENTER) return 13;
    if (key == KEY_BACKSPACE) return 8;
    int scan_code = ScanCodeOfKey(key);
    return scan_code == 0 ? kNoKey : kScanCodeKey + scan_code;
}

void TerminalConsole::Delay(int milliseconds) {
    if (!active_) return;
    Show();
    napms(milliseconds);
}

void TerminalConsole::Tone(int, int milliseconds) {
    if (!active_) return;
    beep();
    Delay(milliseconds);
}

// After the game the terminal is the player's again, and the last screenful
// of text (the closing summary) stays readable in it.
void TerminalConsole::Restore() {
    if (!active_) return;
    active_ = false;
    open_ = false;
    curs_set(1);
    endwin();
    ForgetTerminalForSignals();
    WriteKeptLines();
}

void TerminalConsole::WriteKeptLines() {
    std::string last = kept_.Take(true);
    std::size_t room = static_cast<std::size_t>(std::max(1, LINES - 1));
    if (!last.empty()) room = room > 1 ? room - 1 : 0;
    std::size_t first = kept_lines_.size() > room ? kept_lines_.size() - room : 0;
    for (std::size_t i = first; i < kept_lines_.size(); ++i) {
        std::fputs(kept_lines_[i].c_str(), stdout);
        std::fputc('\n', stdout);
    }
    if (!last.empty()) {
        std::fputs(last.c_str(), stdout);
        std::fputc('\n', stdout);
    }
    std::fflush(stdout);
}

}  // namespace

// None where the terminal type cannot draw the screen.
std::unique_ptr<ConsoleDevice> MakeTerminalConsole() {
    auto terminal = std::make_unique<TerminalConsole>();
    if (!terminal->Start()) return nullptr;
    return terminal;
}
