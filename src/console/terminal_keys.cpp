// Keys of the terminal in the PC's form.
#include "console/terminal_keys.h"

#include <curses.h>
#include <term.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "base/cp437.h"

namespace {

// Keys as terminals send them outside the keypad mode that terminfo knows.
struct KeySequence {
    const char* sequence;
    int key;
};
const KeySequence kExtraKeys[] = {
    {"\x1b[A", KEY_UP},     {"\x1b[B", KEY_DOWN},    {"\x1b[C", KEY_RIGHT},        {"\x1b[D", KEY_LEFT},
    {"\x1b[H", KEY_HOME},   {"\x1b[F", KEY_END},     {"\x1b[1~", KEY_HOME},        {"\x1b[4~", KEY_END},
    {"\x1bOH", KEY_HOME},   {"\x1bOF", KEY_END},     {"\x1b[2~", KEY_IC},          {"\x1b[3~", KEY_DC},
    {"\x1b[5~", KEY_PPAGE}, {"\x1b[6~", KEY_NPAGE},  {"\x1b[5;2~", KEY_SPREVIOUS}, {"\x1b[6;2~", KEY_SNEXT},
    {"\x1bOP", KEY_F(1)},   {"\x1bOQ", KEY_F(2)},    {"\x1bOR", KEY_F(3)},         {"\x1bOS", KEY_F(4)},
    {"\x1b[11~", KEY_F(1)}, {"\x1b[12~", KEY_F(2)},  {"\x1b[13~", KEY_F(3)},       {"\x1b[14~", KEY_F(4)},
    {"\x1b[15~", KEY_F(5)}, {"\x1b[17~", KEY_F(6)},  {"\x1b[18~", KEY_F(7)},       {"\x1b[19~", KEY_F(8)},
    {"\x1b[20~", KEY_F(9)}, {"\x1b[21~", KEY_F(10)},
};

// Curses gives the extended keys codes from KEY_MAX on, one for each of
// terminfo's extended strings.
int LastPossibleKeyCode() { return KEY_MAX + (cur_term ? cur_term->type.ext_Strings : 0); }

// What curses binds keys from: terminfo's strings named k..., standard and
// extended, and the extra keys.
std::vector<std::string> KeyStringsOfTerminal() {
    std::vector<std::string> strings;
    for (const KeySequence& extra : kExtraKeys) strings.push_back(extra.sequence);
    if (!cur_term) return strings;
    const TERMTYPE& type = cur_term->type;
    int first_extended = type.num_Strings - type.ext_Strings;
    for (int n = 0; n < type.num_Strings; ++n) {
        const char* name = n < first_extended
                               ? (n < STRCOUNT ? strnames[n] : nullptr)
                               : type.ext_Names[type.ext_Booleans + type.ext_Numbers + n - first_extended];
        const char* value = type.Strings[n];
        if (name && name[0] == 'k' && value && value != reinterpret_cast<const char*>(-1))
            strings.push_back(value);
    }
    return strings;
}

}  // namespace

void DefineExtraKeys() {
    for (const KeySequence& extra : kExtraKeys) define_key(extra.sequence, extra.key);
}

// Each of the key strings looked up in curses' tree. A string curses holds
// as the start of a longer one (-1) may still be a key of its own: only the
// slow walk over every code finds that.
std::vector<KeyBinding> CursesKeyBindings() {
    std::vector<std::string> strings = KeyStringsOfTerminal();
    std::sort(strings.begin(), strings.end());
    strings.erase(std::unique(strings.begin(), strings.end()), strings.end());
    std::vector<KeyBinding> bindings;
    for (const std::string& sequence : strings) {
        int code = key_defined(sequence.c_str());
        if (code < 0) return CursesKeyBindingsOfEveryCode();
        if (code > 0) bindings.push_back({sequence, code});
    }
    return bindings;
}

std::vector<KeyBinding> CursesKeyBindingsOfEveryCode() {
    std::vector<KeyBinding> bindings;
    for (int code = KEY_MIN; code <= LastPossibleKeyCode(); ++code) {
        for (int n = 0;; ++n) {
            char* sequence = keybound(code, n);
            if (!sequence) break;
            bindings.push_back({sequence, code});
            std::free(sequence);
        }
    }
    return bindings;
}

int ScanCodeOfKey(int key) {
    if (key >= KEY_F(1) && key <= KEY_F(10)) return 59 + (key - KEY_F(1));
    switch (key) {
        case KEY_HOME:
            return 71;
        case KEY_UP:
            return 72;
        case KEY_PPAGE:
            return 73;
        case KEY_LEFT:
            return 75;
        case KEY_RIGHT:
            return 77;
        case KEY_END:
            return 79;
        case KEY_DOWN:
            return 80;
        case KEY_NPAGE:
            return 81;
        case KEY_IC:
            return 82;
        case KEY_DC:
            return 83;
        default:
            return 0;
    }
}

int ByteOfTypedCharacter(wint_t character) {
    if (character == L'\r' || character == L'\n') return 13;
    if (character == 127 || character == 8) return 8;
    if (character < 128) return static_cast<int>(character);
    return Cp437OfUnicode(static_cast<char32_t>(character));
}

PageMove ScrollbackMoveOfKey(int key, bool is_code) {
    constexpr int kCtrlB = 2, kCtrlF = 6;
    if (is_code)
        return key == KEY_SPREVIOUS ? PageMove::kBack
               : key == KEY_SNEXT   ? PageMove::kForward
                                    : PageMove::kNone;
    return key == kCtrlB ? PageMove::kBack : key == kCtrlF ? PageMove::kForward : PageMove::kNone;
}
