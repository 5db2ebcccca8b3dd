// The console: the one seam to the terminal, keyboard, printer and clock; the
// GameText channel and the transcript; screen layout, status line, colours;
// line input with command keys and the key screen.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/fixed_string.h"
#include "base/numbers.h"
#include "console/line_history.h"

enum class Window { kFull, kText };
enum class CursorShape { kHidden, kBlock, kNormal };
// What a device shows: a stream of lines, a screen of cells, or neither (one
// that passes everything on to another, whose kind its Innermost tells).
enum class DeviceKind { kOther, kStream, kScreen };

// What the program needs of a screen and keyboard. Text is in the PC
// character set (code page 437); the device maps it for the terminal.
// Columns and rows count from 1 within the selected window.
class ConsoleDevice {
  public:
    virtual ~ConsoleDevice() = default;
    // Text at the cursor in the current colours: CR to column 1, LF one row
    // down (scrolling the window), BS one column left, BEL the bell.
    virtual void Write(std::string_view text) = 0;
    // The text and a line end (CR LF) as one write.
    virtual void WriteLine(std::string_view text);
    // A typed key's echo; a device whose terminal echoes by itself drops it.
    virtual void WriteEcho(std::string_view text) { Write(text); }
    // The next key code 0..255 (extended keys as 27 and the scan code);
    // -1 when the input has ended.
    virtual int ReadKey() = 0;
    // The standard line input (RETURN pauses): the device shows what is typed
    // and edits it itself. False when the input has ended.
    virtual bool ReadLine(std::string& line) = 0;
    virtual void SelectWindow(Window window) = 0;
    virtual void ClearWindow() = 0;
    virtual void MoveTo(int column, int row) = 0;
    virtual int Column() = 0;
    virtual int Row() = 0;
    virtual void SetColours(int foreground, int background) = 0;
    virtual void SetCursor(CursorShape shape) = 0;
    virtual bool IsMonochrome() = 0;
    virtual void Delay(int milliseconds) = 0;
    virtual void Tone(int frequency, int milliseconds) = 0;
    // Gives the terminal back in its normal state (idempotent).
    virtual void Restore() = 0;
    // Whether a key is already waiting, so that ReadKey will not wait; a device
    // that cannot tell says no.
    virtual bool KeyWaiting() { return false; }
    // The keys already waiting that ReadKey would return as they are, each a
    // printable ASCII character, for a reader that takes a run of them at
    // once; a device that cannot tell has none. SkipCharacters takes the first
    // `count` of them as that many ReadKey calls would.
    virtual std::string_view WaitingCharacters() { return {}; }
    virtual void SkipCharacters(std::size_t) {}
    // A command line has been read to its end (for the recorded sessions).
    virtual void LineFinished() {}
    // The device that shows and reads, behind any that only passes them on.
    virtual ConsoleDevice& Innermost() { return *this; }
    virtual DeviceKind Kind() const { return DeviceKind::kOther; }
    // The rows of the window selected, on a device that has windows; 0 for a stream.
    virtual int WindowRows() { return 0; }
};

// The screenful counter: lines written to the text window since the last
// pause or clear. Its 16-bit count wraps, as the game's numbers do.
struct Pager {
    int16_t lines = 0;
    // Starts a new screenful, with `already` lines of it written.
    void Restart(int already = 0) { lines = static_cast<int16_t>(already); }
    void Count(int written = 1) { lines = Add16(lines, written); }
    bool Full(int limit) const { return lines >= limit; }
};

struct ConsoleState {
    std::unique_ptr<ConsoleDevice> device;
    // Colour settings (PC colour numbers).
    int16_t text_colour = 3, background_colour = 0, input_colour = 14;
    int16_t status_colour = 4, status_background = 7;
    bool transcript_on = false;
    bool printer_failed = false;       // the not-ready line has been written for a fault
    std::string printer_path;          // the printer's paper: a text file
    bool printer_beside_game = false;  // the default paper in the game's directory
    std::string printer_directory;     // made (private) before the paper is opened: the saves' own
    bool echo_upper_case = true;
    bool direct_video = true;
    bool command_keys_enabled = false;
    bool input_ended = false;  // standard input has run out
    bool no_delay = false;
    bool no_colour = false;      // NO_COLOR or --no-color: a terminal counts as monochrome
    bool no_pause = false;       // --no-pause: the RETURN pauses neither wait nor show
    bool status_lines = false;   // --status-lines: a stream shows a new room's status line as text
    std::string announced_room;  // the room name of the status line last shown as text
    Pager pager;
    LineHistory command_history;  // the lines typed at the main prompt, this session
};
extern ConsoleState console;

// Devices: the ncurses terminal (none where the terminal type cannot draw
// the screen), the plain stream, and the in-memory one of the tests.
std::unique_ptr<ConsoleDevice> MakeTerminalConsole();
std::unique_ptr<ConsoleDevice> MakePlainConsole();
// The console a game is shown on is chosen as it starts: the program's
// full-screen console (the ncurses terminal, the web page), which its main()
// names, unless the game is played plain or that console cannot start; the
// plain stream otherwise.
using ConsoleMaker = std::unique_ptr<ConsoleDevice> (*)();
void UseScreenConsole(ConsoleMaker make);
std::unique_ptr<ConsoleDevice> MakeConsole(bool plain);
void InstallConsole(std::unique_ptr<ConsoleDevice> device);
// For tests: an in-memory console that types `keys` (one byte a key, as the
// plain stream reads them) and keeps what the plain stream would have shown.
void InstallMemoryConsole(std::string keys = "");
// What the memory console has shown since it was installed or last taken.
std::string TakeMemoryOutput();
void ResetConsole();  // back to a fresh start, keeping no device

// ---- GameText: every write call is one write operation (one chunk) ----
void GameWrite(std::string_view text);
void GameWriteLine(std::string_view text = "");  // the text and a line end (CR LF)
void GameBlankLine();                            // one blank and a line end
void GameWriteNumber(int value);
// Lines gathered and handed on to the screen in one write, for a text of many
// lines (a description, a listing): what is shown is what the operations
// one by one would show. While the printer or the transcript file takes the
// text, each operation goes on at once, as its own.
class GameTextLines {
  public:
    GameTextLines() = default;
    GameTextLines(const GameTextLines&) = delete;
    GameTextLines& operator=(const GameTextLines&) = delete;
    ~GameTextLines() { HandOn(); }
    void WriteLine(std::string_view text);       // as GameWriteLine(text)
    void WriteThenBlank(std::string_view text);  // as GameWrite(text), then GameBlankLine()
    void HandOn();                               // before anything else writes or waits
    // A text kept in the screen's form: whether the lines go to the screen
    // alone, so that such a text may stand for the operations; the form of
    // WriteLine(text) or WriteThenBlank(text) appended to `shown` (false, and
    // nothing appended, for a line that is not gathered); and such a text
    // handed on with the lines.
    static bool ScreenOnly();
    static bool AppendShownLine(std::string& shown, std::string_view text);
    static bool AppendShownThenBlank(std::string& shown, std::string_view text);
    void WriteShown(std::string_view shown) { Append(shown); }

  private:
    static std::string_view ShownPart(std::string_view text, std::string_view line_end);
    void Show(std::string_view text, std::string_view line_end);
    void Append(std::string_view text);
    char shown_[2048];
    std::size_t size_ = 0;
};
// Straight to the screen, never to the printer.
void ScreenWrite(std::string_view text);
void ScreenWriteLine(std::string_view text = "");

// ---- Printer and transcript ----
bool PrinterReady();
void StartTranscript();
void StopTranscript();

// ---- Screen, status line, colours ----
void UseFullScreen();
void UseTextWindow();
void ClearScreen();  // clears the current window
void TextColours();
void InputColours();
void StatusColours();
void HideCursor();
void ShowBlockCursor();
void RestoreCursor();
void DrawStatusLine(std::string_view room_name, int score, int moves);
// Whether DrawStatusLine shows anything for this room (a stream shows only a
// new room's line, and that only with --status-lines), so that the score need
// not be reckoned for a line nobody sees.
bool StatusLineShows(std::string_view room_name);
int16_t ColourNumber(std::string_view name);
void SetColours(std::string_view line);
void WriteCentred(std::string_view line);
void Delay(int milliseconds);  // skipped with --no-delay
void Tone(int frequency, int milliseconds);

// Ends the program at once with a one-line report (screen and standard error).
[[noreturn]] void FatalError(const std::string& message, int exit_status = 1);

// ---- Recorded sessions and the transcript file ----
// Each returns an empty string, or why the file cannot be used. The written
// ones are opened here but emptied only by StartSessionFiles, and refused when
// they are the file of another of these options.
std::string OpenReplay(const std::string& path);     // --replay: lines typed first
std::string OpenRecording(const std::string& path);  // --record: every typed line
// The last key recorded stands for `keys` (a recalled or completed line is
// recorded as the Backspaces and letters it amounts to, so that the session
// replays alike where nothing recalls or completes).
void RecordKeyAs(std::string_view keys);
std::string OpenTranscriptFile(const std::string& path);  // --transcript: all game text
// The path given to --record or --transcript when it names the same file as
// `path`, else "".
std::string WrittenSessionFileAt(const std::string& path);
// Once the game has loaded: the recording and the transcript file are emptied,
// the recording gets its first line (a comment naming the game and the
// options), and the transcript the game's text so far.
void StartSessionFiles(std::string_view first_line);
// The device with the replay's keys in front of its own and the recording
// behind them; the device itself when neither file is open.
std::unique_ptr<ConsoleDevice> WithRecordedSession(std::unique_ptr<ConsoleDevice> device);
void CloseSessionFiles();

// ---- Line input ----
Line ReadCommandLine();
// The words Tab may complete a word to at the main prompt: upper case, in any
// order, repeats allowed.
using CompletionWords = std::function<std::vector<std::string>()>;
// The turn loop's read at the main prompt, whose `prompt` has been written.
// On a full-screen device Ctrl-P and Ctrl-N also recall the lines read here
// before (the newest 100), and Tab completes the last word from `words` (a
// second Tab lists the choices, then shows the prompt and the line again);
// a stream reads as ReadCommandLine does, every key as it stands.
Line ReadMainCommandLine(std::string_view prompt, const CompletionWords& words);
// True when ReadMainCommandLine recalls and completes (a full-screen device):
// only then is what the completion may offer worth noting each turn.
bool MainLineHasAids();
// The screenful pause: "-- Hit <RETURN> to continue --" between blank lines
// (nothing with --no-pause).
void WaitForReturn();
// Writes `prompt` and waits for RETURN: one line of the plain line input,
// dropped.
void WaitForReturn(std::string_view prompt);
void ExplainKeys();
// Shows PC text larger than the text window, first with (`column`, `row`) of
// it in the middle, moved by the cursor keys until any other key; `footer` on
// the window's last row. False, showing nothing, on a device without windows.
bool ShowPannedPage(const std::vector<std::string>& lines, int column, int row, std::string_view footer);
// What the key screen's caller does once the screen is read: the game has
// the room described afresh by the LOOK the key gives (the driver sets it).
void SetAfterKeyScreen(void (*follow_up)());
