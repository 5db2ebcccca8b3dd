// Line input: the command line read key by key with the command keys, and
// the RETURN pause.
#include <algorithm>
#include <string>

#include "console/channel.h"
#include "console/console.h"
#include "console/screen_console.h"
#include "console/word_completion.h"

namespace {

struct CommandKey {
    int scan_code;
    const char* command;
};

constexpr CommandKey kCommandKeys[] = {
    {59, "GET "},      {60, "DROP "},     {61, "EXAMINE "},  {62, "READ "}, {63, "OPEN "},
    {64, "CLOSE "},    {65, "INVENTORY"}, {66, "LOOK"},      {67, "SCORE"}, {68, "HELP"},
    {71, "NORTHWEST"}, {72, "NORTH"},     {73, "NORTHEAST"}, {75, "WEST"},  {77, "EAST"},
    {79, "SOUTHWEST"}, {80, "SOUTH"},     {81, "SOUTHEAST"}, {82, "ENTER"}, {83, "EXIT"},
};

const char* CommandOfKey(int scan_code) {
    for (const CommandKey& key : kCommandKeys)
        if (key.scan_code == scan_code) return key.command;
    return nullptr;
}

int NextKey() {
    if (console.input_ended || !console.device) return -1;
    int key = console.device->ReadKey();
    if (key < 0) console.input_ended = true;
    return key;
}

char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

bool KeyWaiting() { return !console.input_ended && console.device && console.device->KeyWaiting(); }

// The echoes of typed keys: while the next key is already waiting, they are
// kept and go out together as one write, which shows and prints as they
// would one by one; anything else written, and every wait for a key, comes
// after them.
class TypedEcho {
  public:
    static constexpr std::size_t kCapacity = 80;
    void Add(char shown) {
        keys_[size_++] = shown;
        if (size_ == sizeof keys_ || !KeyWaiting()) Flush();
    }
    // Keys that were waiting one behind the other: as many Adds, of which
    // only the last can fill the echo or find no key waiting after it.
    void AddRun(std::string_view shown) {
        shown.copy(keys_ + size_, shown.size());
        size_ += shown.size();
        if (size_ == sizeof keys_ || !KeyWaiting()) Flush();
    }
    std::size_t Room() const { return sizeof keys_ - size_; }
    void Flush() {
        if (size_ > 0) GameEcho(std::string_view(keys_, size_));
        size_ = 0;
    }

  private:
    char keys_[kCapacity];
    std::size_t size_ = 0;
};

// The end of the input ends the line as Enter would, shown the same way.
void EndAtEndOfInput() {
    GameWrite("\r");
    GameBlankLine();
}

// A command key: true when its command finishes the line.
bool TakeCommandKey(int scan_code, Line& line) {
    line.clear();
    const char* command = CommandOfKey(scan_code);
    if (!command) return false;
    line = command;
    if (line.view().find(' ') == std::string_view::npos) {
        GameWriteLine(command);
        return true;
    }
    GameWrite(command);
    return false;
}

// The keys TakeKey does more with than echo them and add them to the line.
bool IsKeyOfItsOwn(char c) { return c == '?' || c == '-' || c == '+'; }

// The typed characters already waiting that TakeKey would only echo and add
// to the line, taken as one run: a key at a time costs several calls through
// the devices for each. False when none were waiting.
bool TakeWaitingCharacters(Line& line, TypedEcho& echo) {
    if (console.input_ended || !console.device) return false;
    std::string_view waiting = console.device->WaitingCharacters();
    const std::size_t most = std::min(waiting.size(), echo.Room());
    const bool upper_case = console.echo_upper_case;
    char typed[TypedEcho::kCapacity], shown[TypedEcho::kCapacity];
    std::size_t count = 0;
    for (; count < most && !IsKeyOfItsOwn(waiting[count]); ++count) {
        typed[count] = Upper(waiting[count]);
        shown[count] = upper_case ? typed[count] : waiting[count];
    }
    if (count == 0) return false;
    console.device->SkipCharacters(count);
    echo.AddRun(std::string_view(shown, count));
    line += std::string_view(typed, count);  // beyond 80 characters shown but not kept
    return true;
}

// One key of a command line: true when it finished the line.
bool TakeKey(int c, Line& line, TypedEcho& echo) {
    if (c == '?' || c == '-' || c == '+' || c == 8) echo.Flush();
    switch (c) {
        case '?':
            ExplainKeys();
            line = "LOOK";
            return true;
        case '-':
            line = "UP";
            GameWriteLine("UP");
            return true;
        case '+':
            line = "DOWN";
            GameWriteLine("DOWN");
            return true;
        case 8:
            if (!line.empty()) {
                line.truncate(line.size() - 1);
                GameEcho("\b \b");
            }
            return false;
        default: {
            char typed = static_cast<char>(c);
            char shown = console.echo_upper_case ? Upper(typed) : typed;
            echo.Add(shown);
            if (c == 13) {
                echo.Flush();
                GameEcho(" \r\n");
                return true;
            }
            line += Upper(typed);  // beyond 80 characters shown but not kept
            return false;
        }
    }
}

// The main prompt's help with the line on a full-screen device: Ctrl-P and
// Ctrl-N recall the lines typed there before, Tab completes the last word.
struct LineAids {
    std::string_view prompt;
    const CompletionWords& words;
    bool after_tab = false;  // the key before was a Tab
};

constexpr int kOlderLine = 16, kNewerLine = 14, kCompleteWord = 9;

// The shown line becomes `recalled`: erased as Backspace erases it, and the
// recalled one echoed as if typed.
void ReplaceLine(Line& line, const Line& recalled) {
    std::string echo, keys;
    for (std::size_t n = line.size(); n > 0; --n) {
        echo += "\b \b";
        keys += '\b';
    }
    echo += recalled.view();
    keys += recalled.view();
    RecordKeyAs(keys);
    if (!echo.empty()) GameEcho(echo);
    line = recalled;
}

// Tab: the letters all choices share are typed; a second Tab in a row lists
// the choices below the line, and the prompt and the line are shown again.
void CompleteLastWord(Line& line, LineAids& aids, bool again) {
    Completion completion = CompleteWord(line.view(), aids.words ? aids.words() : std::vector<std::string>{});
    std::string added = completion.added.substr(0, Line::capacity - line.size());
    RecordKeyAs(added);
    if (!added.empty()) {
        line += added;
        GameEcho(added);
    } else if (again && completion.choices.size() > 1) {
        TextColours();
        ScreenWrite("\r\n" + ListOfChoices(completion.choices) + "\r\n");
        ScreenWrite(aids.prompt);
        InputColours();
        ScreenWrite(line.view());
    }
}

// One of the aids' keys: true when it was one (and has been handled).
bool TakeAidKey(int c, Line& line, LineAids& aids, TypedEcho& echo) {
    bool again = aids.after_tab;
    aids.after_tab = c == kCompleteWord;
    if (c == kOlderLine || c == kNewerLine || c == kCompleteWord) echo.Flush();
    switch (c) {
        case kOlderLine:
            if (const Line* older = console.command_history.Older()) ReplaceLine(line, *older);
            else RecordKeyAs("");
            return true;
        case kNewerLine:
            ReplaceLine(line, console.command_history.Newer());
            return true;
        case kCompleteWord:
            CompleteLastWord(line, aids, again);
            return true;
        default:
            return false;
    }
}

Line ReadLine(LineAids* aids) {
    ShowBlockCursor();
    InputColours();
    Line line;
    TypedEcho echo;
    for (bool finished = false; !finished;) {
        if (TakeWaitingCharacters(line, echo) && aids) aids->after_tab = false;
        int c = NextKey();
        if ((c == 27 && console.command_keys_enabled) || c < 0) echo.Flush();
        if (c == 27 && console.command_keys_enabled) {
            int scan_code = NextKey();
            if (scan_code >= 0) {
                finished = TakeCommandKey(scan_code, line);
                if (aids) aids->after_tab = false;
                continue;
            }
            c = -1;
        }
        if (c < 0) {
            EndAtEndOfInput();
            break;
        }
        if (aids && TakeAidKey(c, line, *aids, echo)) continue;
        finished = TakeKey(c, line, echo);
    }
    HideCursor();
    TextColours();
    if (console.device) console.device->LineFinished();
    return line;
}

bool ShowsScreen() { return console.device && console.device->Innermost().Kind() == DeviceKind::kScreen; }

}  // namespace

Line ReadCommandLine() { return ReadLine(nullptr); }

bool MainLineHasAids() { return ShowsScreen(); }

Line ReadMainCommandLine(std::string_view prompt, const CompletionWords& words) {
    if (!ShowsScreen()) return ReadCommandLine();
    LineAids aids{prompt, words};
    console.command_history.Rewind();
    Line line = ReadLine(&aids);
    console.command_history.Add(line);
    return line;
}

void WaitForReturn(std::string_view prompt) {
    GameWrite(prompt);
    ConsoleDevice* device = console.device.get();
    if (!device) return;
    std::string ignored;
    if (console.input_ended) {
        device->Write("\r\n");
    } else if (!device->ReadLine(ignored)) {
        console.input_ended = true;
    }
}

void WaitForReturn() {
    if (console.no_pause) return;
    GameBlankLine();
    InputColours();
    HideCursor();
    WaitForReturn("                    -- Hit <RETURN> to continue --");
    TextColours();
    GameBlankLine();
}
