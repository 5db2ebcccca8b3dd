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
#include <memory>
#include <string>
#include <vector>

#include "base/cp437.h"
#include "console/console.h"
#include "console/failure.h"
#include "console/kept_text.h"
#include "console/screen_console.h"
#include "console/terminal_key_reader.h"
#include "console/terminal_keys.h"
#include "console/terminal_restore.h"
#include "console/terminal_type.h"
#include "console/terminal_writer.h"

namespace {

constexpr std::size_t kKeptLines = 200;         // for the copy shown after the game
constexpr std::size_t kScrollbackLines = 1000;  // the older lines Shift+Page Up shows
constexpr int kColumns = 80;
constexpr int kLeastColumns = 80, kLeastRows = 24;  // below this the window shows a notice
constexpr const char* kEnlargeNotice = "Please enlarge the window to at least 80 x 24.";
constexpr int kSuspendKey = 26;  // Ctrl-Z
constexpr int kRepaintKey = 12;  // Ctrl-L

class TerminalConsole : public ScreenConsole {
  public:
    TerminalConsole() : ScreenConsole(PcScreen(25, kColumns, kDeviceColours)) {}
    bool Start();
    ~TerminalConsole() override { GiveBack(false); }

    void SetCursor(CursorShape shape) override;
    bool IsMonochrome() override { return writer_.IsMonochrome(); }
    void Delay(int milliseconds) override;
    void Tone(int frequency, int milliseconds) override;
    void Restore() override { GiveBack(true); }
    bool KeyWaiting() override;

  protected:
    int NextKey() override;
    void Show() override;
    void Bell() override { writer_.Bell(); }
    void Shown(std::string_view text) override;
    void Cleared() override;

  private:
    static bool LargeEnough() { return COLS >= kLeastColumns && LINES >= kLeastRows; }
    void ShowCursor();
    void Flush();
    int NextWideKey();
    void WriteKeptLines();
    void OnResize();
    void Repaint();
    void Suspend();
    bool TakeScrollbackKey(int key);
    void ReturnToLive();
    void GiveBack(bool report_failure);

    bool active_ = false;
    bool output_failed_ = false;
    bool utf8_ = true;  // the locale shows the PC glyphs; otherwise ASCII look-alikes
    CursorShape cursor_ = CursorShape::kNormal;
    TerminalWriter writer_;
    // While the window is too small (not shown_) only the screen is kept, and
    // the keys typed are dropped: nobody can see what they would do.
    bool shown_ = true;
    KeptText kept_{kKeptLines};
    ScrollbackView scrollback_;
    FileKeySource input_{STDIN_FILENO};
    std::unique_ptr<KeyReader> keys_;
};

// The colours the game can have: 16, 8 (the light ones as bold), or none.
int TerminalColours() {
    if (console.no_colour || !has_colors()) return 0;
    int colours = tigetnum(const_cast<char*>("colors"));
    return colours >= 16 ? 16 : colours >= 8 ? 8 : 0;
}

bool TerminalConsole::Start() {
    if (!TerminalCanPositionCursor()) return false;
    // The game's box lines and accents as the player's locale can show them.
    std::setlocale(LC_ALL, "");
    utf8_ = std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0;
    SaveTerminalForSignals();
    if (!newterm(nullptr, stdout, stdin)) return false;
    active_ = true;
    if (LINES < 1 || COLS < 1) {  // a terminal of no size: the game is played plain
        Restore();
        return false;
    }
    ArmTerminalSignals();
    raw();  // Ctrl-C and Ctrl-Z are keys, not signals
    noecho();
    nonl();
    keypad(stdscr, TRUE);
    scrollok(stdscr, FALSE);
    set_escdelay(100);
    typeahead(-1);  // the program itself draws only when no key is waiting
    DefineExtraKeys();
    keys_ = std::make_unique<KeyReader>(input_, CursesKeyBindings(), utf8_, get_escdelay());
    WatchTerminalResizes();
    refresh();  // curses' own start-up sequences go out before anything drawn
    writer_.Start(utf8_, TerminalColours());
    // Too few rows for the game: the notice, as after a resize, and the game
    // drawn unseen at its full width, ready for the window to grow. A narrower
    // terminal with rows enough plays, its status row and text cut at its edge.
    shown_ = LINES >= kLeastRows;
    screen_.Resize(shown_ ? LINES : 25, shown_ ? std::min(kColumns, COLS) : kColumns);
    screen_.KeepScrolledOut(kScrollbackLines);
    Repaint();
    return true;
}

// The text is kept as written and rendered only for the copy after the game.
void TerminalConsole::Shown(std::string_view text) { kept_.Put(text); }

void TerminalConsole::Cleared() { kept_.Clear(); }

void TerminalConsole::SetCursor(CursorShape shape) {
    if (!active_) return;
    cursor_ = shape;  // the terminal is told when the program next waits
}

bool TerminalConsole::KeyWaiting() {
    if (!active_) return false;
    if (keys_ && keys_->HasBufferedBytes()) return true;
    pollfd input{STDIN_FILENO, POLLIN, 0};
    return poll(&input, 1, 0) > 0 && (input.revents & POLLIN);
}

// A window too small for the game shows one line asking for more room, and
// the game goes on drawing where it cannot be seen; once it is large enough
// again the whole screen comes back as it was.
void TerminalConsole::OnResize() {
    ResizeCursesToTerminal();
    refresh();  // curses has its own idea of the new size to draw first
    shown_ = LargeEnough();
    if (shown_) screen_.Resize(LINES, kColumns);
    Repaint();
}

// Draws the whole screen again (a resize, Ctrl-L, back from a stop), or the
// notice while the window is too small.
void TerminalConsole::Repaint() {
    writer_.Resize(LINES, COLS);
    writer_.Clear();
    if (shown_) {
        screen_.MarkAllChanged();
    } else {
        writer_.Text(0, 0,
                     std::string_view(kEnlargeNotice).substr(0, static_cast<std::size_t>(std::max(0, COLS))));
    }
    Show();
}

// Sends what changed, with the cursor where it belongs, at once.
void TerminalConsole::Show() {
    if (!active_) return;
    if (shown_) writer_.Draw(scrollback_.Active() ? scrollback_.Compose(screen_) : screen_);
    ShowCursor();
    Flush();
}

void TerminalConsole::ShowCursor() {
    if (shown_ && scrollback_.Active()) {
        writer_.PlaceCursor(scrollback_.HintRow(), scrollback_.HintEnd());
        writer_.SetCursor(CursorShape::kHidden);
        return;
    }
    if (shown_) {
        writer_.PlaceCursor(screen_.CursorScreenRow(), screen_.CursorScreenColumn());
    } else {
        writer_.PlaceCursor(
            0, std::clamp(static_cast<int>(std::strlen(kEnlargeNotice)), 0, std::max(0, COLS - 1)));
    }
    writer_.SetCursor(cursor_);
}

// A terminal that cannot take the game's output (hung up, gone) ends it as
// a failed write ends the plain stream.
void TerminalConsole::Flush() {
    if (output_failed_ || writer_.Flush()) return;
    output_failed_ = true;
    OutputFailed(errno);
}

// Ctrl-Z: the terminal is given back and the program stopped, as the shell
// would stop it; on SIGCONT it takes the terminal again and repaints.
void TerminalConsole::Suspend() {
    writer_.Normal();
    Flush();
    raise(SIGTSTP);
}

// The next key as curses gives it: a character, or KEY_... + 0x10000; -1 at
// the end of the input (end of file, an error, the terminal hung up).
int TerminalConsole::NextWideKey() {
    for (int errors = 0; errors < 100;) {
        if (TakeRepaintRequest()) Repaint();  // back from a stop
        KeyRead read = keys_->Next();
        // A signal, or bytes that make no character: no key, and no error either.
        if (read.kind == KeyRead::Kind::kInterrupted || read.kind == KeyRead::Kind::kNotACharacter) continue;
        if (read.kind == KeyRead::Kind::kCode) {
            if (read.value == KEY_RESIZE) {
                OnResize();
                continue;
            }
            return read.value + 0x10000;
        }
        if (read.kind == KeyRead::Kind::kCharacter && read.value == kRepaintKey) {
            Repaint();
            continue;
        }
        if (read.kind == KeyRead::Kind::kCharacter && read.value == kSuspendKey) {
            Suspend();
            continue;
        }
        if (read.kind == KeyRead::Kind::kCharacter) return read.value;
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
    if (key < 0) {
        if (scrollback_.Active()) ReturnToLive();
        return -1;
    }
    // Most keys typed are printable ASCII, their own bytes and no page move.
    if (key >= ' ' && key < 127 && shown_ && !scrollback_.Active()) return key;
    if (!shown_ || TakeScrollbackKey(key)) return kNoKey;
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

// Shift+Page Up and Down page through the older lines; while paged back any
// other key only brings the live screen back, so that a key pressed to leave
// the view never types or moves the player unseen.
bool TerminalConsole::TakeScrollbackKey(int key) {
    bool is_code = key >= 0x10000;
    PageMove move = ScrollbackMoveOfKey(is_code ? key - 0x10000 : key, is_code);
    if (move == PageMove::kNone && !scrollback_.Active()) return false;
    bool was_active = scrollback_.Active();
    if (move != PageMove::kNone && scrollback_.Page(screen_, move)) Show();
    else if (was_active) ReturnToLive();
    return true;
}

void TerminalConsole::ReturnToLive() {
    scrollback_.Leave();
    screen_.MarkAllChanged();
    Show();
}

void TerminalConsole::Delay(int milliseconds) {
    if (!active_) return;
    Show();
    napms(milliseconds);
}

void TerminalConsole::Tone(int, int milliseconds) {
    if (!active_) return;
    writer_.Bell();
    Delay(milliseconds);
}

// After the game the terminal is the player's again, and the last screenful
// of text (the closing summary) stays readable in it.
// `report_failure`: a terminal that cannot take the last of the screen ends
// the program as any failed write does (not while it is ending already).
void TerminalConsole::GiveBack(bool report_failure) {
    if (!active_) return;
    open_ = false;
    int failure = 0;
    if (scrollback_.Active()) {
        scrollback_.Leave();
        screen_.MarkAllChanged();
    }
    if (!output_failed_) {  // the screen as it stands, and its last row left empty
        if (shown_) writer_.Draw(screen_);
        writer_.Normal();
        writer_.PlaceCursor(LINES - 1, 0);
        writer_.EraseLine();
        if (!writer_.Flush()) failure = errno;
    }
    active_ = false;
    // Curses, which did not draw the screen, learns where the cursor is.
    wmove(stdscr, LINES - 1, 0);
    refresh();
    endwin();
    ForgetTerminalForSignals();
    WriteKeptLines();
    if (failure != 0 && report_failure) {
        output_failed_ = true;
        OutputFailed(failure);
    }
}

void TerminalConsole::WriteKeptLines() {
    KeptLines kept = kept_.Last(kKeptLines, !utf8_);
    const std::string& lines = kept.finished;
    std::size_t room = static_cast<std::size_t>(std::max(1, LINES - 1));
    if (!kept.pending.empty()) room = room > 1 ? room - 1 : 0;
    room = std::min(room, kKeptLines);
    // The start of the last `room` lines, each of which ends in a line end.
    std::size_t first = lines.size();
    for (std::size_t count = 0; count < room && first > 0; ++count) {
        std::size_t end = first > 1 ? lines.rfind('\n', first - 2) : std::string::npos;
        first = end == std::string::npos ? 0 : end + 1;
    }
    for (std::size_t start = first; start < lines.size();) {
        std::size_t end = lines.find('\n', start);
        std::fputs(lines.substr(start, end - start).c_str(), stdout);
        std::fputc('\n', stdout);
        start = end + 1;
    }
    if (!kept.pending.empty()) {
        std::fputs(kept.pending.c_str(), stdout);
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
