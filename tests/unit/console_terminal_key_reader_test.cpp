// The terminal's key reader: keys from bytes arriving in pieces, and the
// same keys in the same order as curses' wget_wch gives for the same bytes.
#ifndef _XOPEN_SOURCE_EXTENDED
#define _XOPEN_SOURCE_EXTENDED 1
#endif
#include <curses.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "console/terminal_key_reader.h"
#include "console/terminal_keys.h"

namespace {

// Bytes in pieces; a piece marked as after a pause comes only once the
// reader has waited for it in vain (the escape delay ran out).
struct Piece {
    std::string bytes;
    bool after_pause = false;
};

class ScriptedKeys : public KeySource {
  public:
    explicit ScriptedKeys(std::vector<Piece> pieces) : pieces_(std::move(pieces)) {}
    long Read(char* bytes, std::size_t size) override {
        if (next_ == pieces_.size()) return 0;
        std::string& piece = pieces_[next_].bytes;
        std::size_t taken = std::min(size, piece.size());
        piece.copy(bytes, taken);
        piece.erase(0, taken);
        if (piece.empty()) ++next_;
        return static_cast<long>(taken);
    }
    bool WaitForByte(int) override {
        if (next_ == pieces_.size()) return false;
        if (!pieces_[next_].after_pause) return true;
        pieces_[next_].after_pause = false;  // the wait ran out; it comes at the next read
        return false;
    }

  private:
    std::vector<Piece> pieces_;
    std::size_t next_ = 0;
};

// Each read as text: "c97" a character, "k259" a key code, "E" an error,
// "I" a signal; the reads end at the end of the input.
std::string Describe(const KeyRead& read) {
    switch (read.kind) {
        case KeyRead::Kind::kCharacter:
            return "c" + std::to_string(read.value);
        case KeyRead::Kind::kCode:
            return "k" + std::to_string(read.value);
        case KeyRead::Kind::kError:
            return "E";
        case KeyRead::Kind::kInterrupted:
            return "I";
        case KeyRead::Kind::kNotACharacter:
            return "N";
    }
    return "?";
}

std::string ReadAll(KeyReader& reader, std::size_t most) {
    std::string reads;
    for (int errors = 0; errors < 3 && most-- > 0;) {
        KeyRead read = reader.Next();
        errors = read.kind == KeyRead::Kind::kError ? errors + 1 : 0;
        reads += Describe(read) + " ";
    }
    return reads;
}

const std::vector<KeyBinding> kSmallTable = {
    {"\x1b[A", KEY_UP}, {"\x1bOP", KEY_F(1)}, {"\x1b[5;2~", KEY_SPREVIOUS},
    {"\x1b[2", KEY_IC}, {"\x1b[2~", KEY_DC},
};

std::string Repeated(const std::string& text, int times) {
    std::string repeated;
    while (times-- > 0) repeated += text;
    return repeated;
}

TEST(KeyReader, KeysFromPiecesAndPauses) {
    const std::string up = "k" + std::to_string(KEY_UP) + " ";
    struct Case {
        std::vector<Piece> pieces;
        std::string reads;  // then three errors at the end of the input
    } cases[] = {
        {{{"look\r"}}, "c108 c111 c111 c107 c13 "},
        {{{"\xc3\xa9\xe2\x94\x80\xf0\x9f\x98\x80"}}, "c233 c9472 c128512 "},
        {{{"\xe2"}, {"\x94"}, {"\x80"}}, "c9472 "},  // a character in pieces
        {{{"\x1b["}, {"A"}}, up},                    // a sequence in pieces
        {{{"\x1b"}, {"[A", true}}, "c27 c91 c65 "},  // the delay ran out
        {{{
              "\x1b",
          },
          {"x", true}},
         "c27 c120 "},                              // Escape alone
        {{{"\x1b[Z\x1b[A"}}, "c27 c91 c90 " + up},  // a sequence nobody bound
        {{{"\x1b[5;2~\x1bOP"}}, "k" + std::to_string(KEY_SPREVIOUS) + " k" + std::to_string(KEY_F(1)) + " "},
        {{{"\x1b[2~"}}, "k" + std::to_string(KEY_IC) + " c126 "},  // the shorter sequence wins
        {{{"\xc3\x1b[A"}}, "E " + up},                             // a key breaks off a character
        {{{"\x1b["}}, "c27 c91 "},                                 // nothing more comes
        // Bytes that make no character are dropped and what follows still comes.
        {{{"\xc3"}, {"a"}, {"\x1b[A"}}, "N c97 " + up},
        {{{"\xff\xfeok"}}, "N N c111 c107 "},
        {{{"\xe2\x94\xc3\xa9"}}, "N c233 "},
        {{{"\x80\xed\xa0\x80z"}}, "N N N N c122 "},
        {{{std::string(150, '\xff') + "\x1b[A"}}, Repeated("N ", 150) + up},
    };
    for (Case& c : cases) {
        std::string shown;
        for (const Piece& piece : c.pieces) shown += piece.bytes + (piece.after_pause ? "|" : "");
        ScriptedKeys source(c.pieces);
        KeyReader reader(source, kSmallTable, true, 100);
        EXPECT_EQ(ReadAll(reader, 400), c.reads + "E E E ") << testing::PrintToString(shown);
    }
}

TEST(KeyReader, AResizeComesAsItsKey) {
    WatchTerminalResizes();
    ScriptedKeys source({{"a"}});
    KeyReader reader(source, kSmallTable, true, 100);
    raise(SIGWINCH);
    EXPECT_EQ(ReadAll(reader, 10), "k" + std::to_string(KEY_RESIZE) + " c97 E E E ");
    signal(SIGWINCH, SIG_DFL);
}

// The keys curses gives for `bytes` on terminal `term`, and those of the key
// reader with the same curses' bindings, both read from a pipe.
struct BothReads {
    std::string curses, ours;
};

int PipeOf(const std::string& bytes) {
    int ends[2];
    if (pipe(ends) != 0) return -1;
    if (write(ends[1], bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size())) return -1;
    close(ends[1]);
    return ends[0];
}

std::string CursesReads(std::size_t most) {
    std::string reads;
    for (int errors = 0; errors < 3 && most-- > 0;) {
        wint_t key = 0;
        int kind = wget_wch(stdscr, &key);
        KeyRead read{kind == KEY_CODE_YES ? KeyRead::Kind::kCode
                     : kind == OK         ? KeyRead::Kind::kCharacter
                                          : KeyRead::Kind::kError,
                     kind == ERR ? 0 : static_cast<int>(key)};
        errors = read.kind == KeyRead::Kind::kError ? errors + 1 : 0;
        reads += Describe(read) + " ";
    }
    return reads;
}

// One curses screen of a terminal type over a pipe of bytes, set up as the
// player sets it up.
class CursesScreen {
  public:
    CursesScreen(const char* term, int input) {
        input_ = fdopen(input, "r");
        output_ = std::fopen("/dev/null", "w");
        screen_ = newterm(term, output_, input_);
        if (!screen_) return;
        raw();
        noecho();
        nonl();
        keypad(stdscr, TRUE);
        set_escdelay(100);
        DefineExtraKeys();
    }
    ~CursesScreen() {
        if (screen_) {
            endwin();
            delscreen(screen_);
        }
        std::fclose(input_);
        std::fclose(output_);
    }
    bool Started() const { return screen_ != nullptr; }

  private:
    FILE* input_;
    FILE* output_;
    SCREEN* screen_ = nullptr;
};

BothReads ReadBoth(const char* term, bool utf8, const std::string& bytes) {
    BothReads both;
    std::vector<KeyBinding> bindings;
    {
        CursesScreen screen(term, PipeOf(bytes));
        if (!screen.Started()) return {"no terminal " + std::string(term), ""};
        bindings = CursesKeyBindings();
        both.curses = CursesReads(4000);
    }
    int input = PipeOf(bytes);
    FileKeySource source(input);
    KeyReader reader(source, bindings, utf8, 100);
    both.ours = ReadAll(reader, 4000);
    close(input);
    return both;
}

std::vector<std::pair<std::string, int>> Sorted(const std::vector<KeyBinding>& bindings) {
    std::vector<std::pair<std::string, int>> sorted;
    for (const KeyBinding& binding : bindings) sorted.emplace_back(binding.sequence, binding.code);
    std::sort(sorted.begin(), sorted.end());
    return sorted;
}

// The quick lookup of the terminal's key strings finds what curses gives
// for every key code it could have, and nothing else.
TEST(KeyReader, TheKeysCursesBoundAreFoundQuickly) {
    const char* terms[] = {
        "xterm",         "xterm-256color",        "linux", "screen", "screen-256color", "vt100",
        "tmux-256color", "rxvt-unicode-256color", "ansi",  "vt220"};
    for (const char* term : terms) {
        CursesScreen screen(term, PipeOf(""));
        ASSERT_TRUE(screen.Started()) << term;
        std::vector<KeyBinding> every;
        for (int code = KEY_MIN; code <= KEY_MAX + 2048; ++code) {
            for (int n = 0;; ++n) {
                char* sequence = keybound(code, n);
                if (!sequence) break;
                every.push_back({sequence, code});
                std::free(sequence);
            }
        }
        EXPECT_EQ(Sorted(CursesKeyBindings()), Sorted(every)) << term;
        EXPECT_EQ(Sorted(CursesKeyBindingsOfEveryCode()), Sorted(every)) << term;
    }
}

// The pieces random sessions are made of: the terminal's every key, the
// start of some, characters of every UTF-8 length. Bytes that make no
// character are left out: wget_wch loses the keys after them, we drop only them.
constexpr std::size_t kPlainTokens = 16;  // the first of Tokens(), before the terminal's keys
std::vector<std::string> Tokens(const char* term, bool utf8) {
    std::vector<std::string> tokens = {"a",     "Z",     " ",        "\r",           "\n",
                                       "\x7f",  "\x08",  "\x1b",     "\x1b",         "\x1bx",
                                       "\x1b[", "\x1bO", "\xc3\xa9", "\xe2\x94\x80", "\xf0\x9f\x98\x80",
                                       "\0"};
    tokens.back().assign(1, '\0');
    if (!utf8) tokens.resize(12), tokens.resize(kPlainTokens, "q");  // ASCII only
    int input = PipeOf("");
    CursesScreen screen(term, input);
    for (const KeyBinding& binding : CursesKeyBindings()) {
        tokens.push_back(binding.sequence);
        tokens.push_back(binding.sequence.substr(0, binding.sequence.size() - 1));
    }
    return tokens;
}

std::string Hex(const std::string& bytes) {
    std::string hex;
    char digits[4];
    for (unsigned char byte : bytes) {
        std::snprintf(digits, sizeof digits, "%02x ", byte);
        hex += digits;
    }
    return hex;
}

TEST(KeyReader, SameKeysAsCursesForTheSameBytes) {
    const char* terms[] = {"xterm", "xterm-256color", "linux", "screen", "vt100"};
    struct Locale {
        const char* name;
        bool utf8;
    } locales[] = {{"C.UTF-8", true}, {"C", false}};
    std::string saved = std::setlocale(LC_ALL, nullptr);
    std::mt19937 random(19);
    for (const Locale& locale : locales) {
        ASSERT_TRUE(std::setlocale(LC_ALL, locale.name)) << locale.name;
        for (const char* term : terms) {
            std::vector<std::string> tokens = Tokens(term, locale.utf8);
            // Every key of the terminal once, then random sessions.
            std::string every;
            for (std::size_t i = kPlainTokens; i < tokens.size(); i += 2) every += tokens[i] + "x";
            std::vector<std::string> sessions = {every};
            for (int n = 0; n < 60; ++n) {
                std::string session;
                for (int length = random() % 80; length-- > 0;)
                    session += tokens[random() % (random() % 2 ? kPlainTokens : tokens.size())];
                sessions.push_back(session);
            }
            for (const std::string& session : sessions) {
                BothReads both = ReadBoth(term, locale.utf8, session);
                ASSERT_EQ(both.ours, both.curses) << term << " " << locale.name << ": " << Hex(session);
            }
        }
    }
    std::setlocale(LC_ALL, saved.c_str());
}

}  // namespace
