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
#include <bitset>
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

class TerminalConsole : public ConsoleDevice {
  public:
    bool Start();
    ~TerminalConsole() override { Restore(); }

    void Write(std::string_view text) override;
    int ReadKey() override;
    bool ReadLine(std::string& line) override;
    void SelectWindow(Window window) override;
    void ClearWindow() override;
    void MoveTo(int column, int row) override;
    int Column() override { return x_ + 1; }
    int Row() override { return y_ + 1; }
    void SetColours(int foreground, int background) override;
    void SetCursor(CursorShape shape) override;
    bool IsMonochrome() override { return monochrome_; }
    void Delay(int milliseconds) override;
    void Tone(int frequency, int milliseconds) override;
    void Restore() override;
    int WindowRows() override { return Height(); }

  private:
    using CellRow = std::vector<cchar_t>;
    int Height() const { return std::max(1, rows_ - top_); }
    void Put(unsigned char byte);
    void LineFeed();
    void Keep(std::string_view text);
    void ShowCursor();
    int NextWideKey();
    void WriteKeptLines();
    cchar_t Blank() const;
    CellRow BlankRow() const { return CellRow(kColumns, Blank()); }
    void OnResize();
    void Reshape(int rows);
    void Repaint();

    bool active_ = false;
    int top_ = 0;        // the window's first screen row
    int x_ = 0, y_ = 0;  // the cursor within the window
    int width_ = 80;
    bool monochrome_ = true;
    bool sixteen_colours_ = false;
    attr_t attributes_ = A_NORMAL;
    short pair_ = 0;
    std::bitset<129> pairs_made_;
    int pending_scan_code_ = -1;
    bool editing_line_ = false;    // in a RETURN pause
    bool drawing_status_ = false;  // the status line is not kept for the copy
    bool utf8_ = true;             // the locale shows the PC glyphs; otherwise ASCII look-alikes
    // What the screen shows, 80 columns by rows_, so that a resized window or
    // Ctrl-L can draw it again; while the window is too small (not shown_)
    // only this is drawn.
    std::vector<CellRow> cells_;
    int rows_ = 25;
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
    width_ = std::min(kColumns, COLS);
    rows_ = std::max(1, LINES);
    cells_.assign(static_cast<std::size_t>(rows_), BlankRow());
    // NO_COLOR or --no-color: the game's own monochrome settings.
    if (!console.no_colour && has_colors() && start_color() == OK && COLOR_PAIRS >= 65) {
        monochrome_ = false;
        sixteen_colours_ = COLORS >= 16 && COLOR_PAIRS >= 129;
    }
    return true;
}

void TerminalConsole::Write(std::string_view text) {
    if (!active_) return;
    for (char c : text) {
        switch (c) {
            case '\a':
                beep();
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
    if (!drawing_status_) Keep(text);
}

// Every other byte shows as its code-page-437 glyph, escape included. The
// status row is cut at a narrow terminal's edge rather than wrapping into the
// text below it.
void TerminalConsole::Put(unsigned char byte) {
    if (drawing_status_ && x_ >= width_) return;
    wchar_t glyph[2] = {utf8_ ? static_cast<wchar_t>(UnicodeOfCp437(byte)) : AsciiLookAlike(byte), 0};
    cchar_t cell;
    setcchar(&cell, glyph, attributes_, pair_, nullptr);
    cells_[static_cast<std::size_t>(top_ + y_)][static_cast<std::size_t>(x_)] = cell;
    if (shown_) mvwadd_wch(stdscr, top_ + y_, x_, &cell);
    if (++x_ >= width_ && !drawing_status_) {
        x_ = 0;
        LineFeed();
    }
}

// Down one row; at the bottom the window scrolls and the rows above it stay.
void TerminalConsole::LineFeed() {
    if (y_ + 1 < Height()) {
        ++y_;
        return;
    }
    // The rows move up by one and the top one, blanked, becomes the bottom one.
    std::rotate(cells_.begin() + top_, cells_.begin() + top_ + 1, cells_.end());
    std::fill(cells_.back().begin(), cells_.back().end(), Blank());
    if (!shown_) return;
    wbkgdset(stdscr, ' ' | COLOR_PAIR(pair_) | attributes_);
    scrollok(stdscr, TRUE);
    wsetscrreg(stdscr, top_, LINES - 1);
    wscrl(stdscr, 1);
    scrollok(stdscr, FALSE);
}

void TerminalConsole::Keep(std::string_view text) {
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

void TerminalConsole::SelectWindow(Window window) {
    int row = top_ + y_;
    top_ = window == Window::kFull ? 0 : 1;
    y_ = std::clamp(row - top_, 0, Height() - 1);
    if (window == Window::kText) drawing_status_ = false;
}

void TerminalConsole::ClearWindow() {
    if (!active_) return;
    for (int row = top_; row < rows_; ++row) cells_[static_cast<std::size_t>(row)] = BlankRow();
    x_ = y_ = 0;
    kept_.Clear();
    kept_lines_.clear();
    if (!shown_) return;
    wbkgdset(stdscr, ' ' | COLOR_PAIR(pair_) | attributes_);
    for (int row = top_; row < LINES; ++row) {
        wmove(stdscr, row, 0);
        wclrtoeol(stdscr);
    }
}

// On the status row a column past a narrow terminal's edge stays there, so
// what is written from it is not shown.
void TerminalConsole::MoveTo(int column, int row) {
    if (top_ == 0) drawing_status_ = true;
    x_ = std::clamp(column - 1, 0, drawing_status_ ? 79 : width_ - 1);
    y_ = std::clamp(row - 1, 0, Height() - 1);
}

void TerminalConsole::SetColours(int foreground, int background) {
    foreground &= 15;
    background &= 7;
    if (monochrome_) {
        pair_ = 0;
        attributes_ = (background != 0 ? A_REVERSE : A_NORMAL) | (foreground >= 8 ? A_BOLD : A_NORMAL);
        return;
    }
    int pair;
    short ink = kCursesColour[foreground & 7];
    if (sixteen_colours_) {
        pair = background * 16 + foreground + 1;
        if (foreground >= 8) ink = static_cast<short>(ink + 8);
        attributes_ = A_NORMAL;
    } else {
        pair = background * 8 + (foreground & 7) + 1;
        attributes_ = foreground >= 8 ? A_BOLD : A_NORMAL;
    }
    if (!pairs_made_[pair]) {
        init_pair(static_cast<short>(pair), ink, kCursesColour[background]);
        pairs_made_[pair] = true;
    }
    pair_ = static_cast<short>(pair);
}

void TerminalConsole::SetCursor(CursorShape shape) {
    if (!active_) return;
    curs_set(shape == CursorShape::kHidden ? 0 : shape == CursorShape::kBlock ? 2 : 1);
}

cchar_t TerminalConsole::Blank() const {
    cchar_t cell;
    setcchar(&cell, L" ", attributes_, pair_, nullptr);
    return cell;
}

// A window too small for the game shows one line asking for more room, and
// the game goes on drawing where it cannot be seen; once it is large enough
// again the whole screen comes back as it was.
void TerminalConsole::OnResize() {
    shown_ = COLS >= kLeastColumns && LINES >= kLeastRows;
    if (shown_) {
        width_ = std::min(kColumns, COLS);
        Reshape(LINES);
    }
    Repaint();
}

// To a new number of rows: a shorter screen keeps the text window's last
// lines, a taller one gains empty rows below them.
void TerminalConsole::Reshape(int rows) {
    int cursor_row = top_ + y_;
    if (rows < rows_) {
        int drop = rows_ - rows;  // rows is at least the least a window may have
        cells_.erase(cells_.begin() + 1, cells_.begin() + 1 + drop);
        cursor_row = std::max(top_, cursor_row - drop);
    }
    cells_.resize(static_cast<std::size_t>(rows), BlankRow());
    rows_ = rows;
    y_ = std::clamp(cursor_row - top_, 0, Height() - 1);
    x_ = std::clamp(x_, 0, width_ - 1);
}

// Draws the whole screen again (a resize, Ctrl-L), or the notice while the
// window is too small.
void TerminalConsole::Repaint() {
    wbkgdset(stdscr, ' ' | A_NORMAL);
    werase(stdscr);
    if (shown_) {
        for (int row = 0; row < std::min(rows_, LINES); ++row)
            for (int column = 0; column < std::min(kColumns, COLS); ++column)
                mvwadd_wch(stdscr, row, column,
                           &cells_[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)]);
    } else {
        wattrset(stdscr, A_NORMAL);
        mvwaddnstr(stdscr, 0, 0, kEnlargeNotice, std::max(0, COLS));
    }
    clearok(curscr, TRUE);
    ShowCursor();
}

void TerminalConsole::ShowCursor() {
    if (shown_) {
        wmove(stdscr, top_ + y_, x_);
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

int TerminalConsole::ReadKey() {
    if (!active_) return -1;
    if (pending_scan_code_ >= 0) {
        int scan_code = pending_scan_code_;
        pending_scan_code_ = -1;
        return scan_code;
    }
    ShowCursor();
    for (;;) {
        int key = NextWideKey();
        if (key < 0) return -1;
        if (key >= 0x10000) {
            key -= 0x10000;
            if (key == KEY_ENTER) return 13;
            if (key == KEY_BACKSPACE) return 8;
            int scan_code = ScanCodeOfKey(key);
            if (scan_code == 0 || editing_line_) continue;
            pending_scan_code_ = scan_code;
            return 27;
        }
        int byte = ByteOfTypedCharacter(static_cast<wint_t>(key));
        if (byte >= 0) return byte;
    }
}

// The RETURN pauses: the cursor and function keys mean nothing in them.
bool TerminalConsole::ReadLine(std::string& line) {
    editing_line_ = true;
    bool read = ReadEditedLine(*this, line);
    editing_line_ = false;
    return read;
}

void TerminalConsole::Delay(int milliseconds) {
    if (!active_) return;
    ShowCursor();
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

std::unique_ptr<ConsoleDevice> MakeTerminalConsole() {
    auto terminal = std::make_unique<TerminalConsole>();
    if (!terminal->Start()) return MakePlainConsole();  // no usable terminal type
    return terminal;
}
