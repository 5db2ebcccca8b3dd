// The author's texts in the game's character set, and word and line helpers.
#include "game_text.h"

#include <cstdint>
#include <cstdio>

#include "base/cp437.h"
#include "base/fixed_string.h"
#include "base/letter_case.h"
#include "source_error.h"

namespace talebuild {

namespace {

// The PC byte of a character outside ASCII, 0 when it has none. The glyphs of
// the control bytes 1..31 and 127 stand for those bytes, every one alike, so
// that a dumped text comes back byte for byte (bell, backspace, line feed and
// carriage return among them, which the player sends as themselves).
uint8_t GlyphByte(char32_t unicode) {
    int byte = Cp437OfUnicode(unicode);
    return byte < 0 ? 0 : static_cast<uint8_t>(byte);
}

// Decodes one UTF-8 character at text[i], advancing i; 0xFFFFFFFF when malformed.
char32_t NextCharacter(std::string_view text, std::size_t& i) {
    auto byte = static_cast<uint8_t>(text[i++]);
    if (byte < 0x80) return byte;
    int extra = byte >= 0xF0 ? 3 : byte >= 0xE0 ? 2 : byte >= 0xC0 ? 1 : -1;
    if (extra < 0 || i + extra > text.size()) return 0xFFFFFFFF;
    char32_t value = byte & (0x3F >> extra);
    for (int k = 0; k < extra; ++k) {
        auto next = static_cast<uint8_t>(text[i++]);
        if ((next & 0xC0) != 0x80) return 0xFFFFFFFF;
        value = (value << 6) | (next & 0x3F);
    }
    return value;
}

// The message on a character the game cannot show, from one format string so
// that its words stay whole in the program's text.
std::string CharacterFault(const char* format, char32_t c) {
    char message[96];
    std::snprintf(message, sizeof message, format, static_cast<unsigned>(c));
    return message;
}

}  // namespace

std::string ToGameText(std::string_view utf8, int line) {
    std::string out;
    for (std::size_t i = 0; i < utf8.size();) {
        char32_t c = NextCharacter(utf8, i);
        if ((c >= 0x20 && c < 0x7F) || c == 0) {  // U+0000 (written \u0000) is the byte 0
            out += static_cast<char>(c);
            continue;
        }
        uint8_t byte = c == 0xFFFFFFFF ? 0 : GlyphByte(c);
        if (byte == 0) {
            if (c < 0x20 || c == 0x7F) Fail(line, CharacterFault("control character U+%04X in a text", c));
            Fail(line, CharacterFault("character U+%04X has no place in the PC character set", c));
        }
        out += static_cast<char>(byte);
    }
    return out;
}

std::vector<std::string> SplitLines(std::string_view text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.emplace_back(line);
        start = end + 1;
    }
    return lines;
}

std::vector<std::string> SplitWords(std::string_view text) {
    std::vector<std::string> words;
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && (text[i] == ' ' || text[i] == ',')) ++i;
        std::size_t start = i;
        while (i < text.size() && text[i] != ' ' && text[i] != ',') ++i;
        if (i > start) words.emplace_back(text.substr(start, i - start));
    }
    return words;
}

std::string WordList(std::string_view words) {
    std::string list = " ";
    for (const std::string& word : SplitWords(words)) list += UpperCased(word) + " ";
    return list;
}

}  // namespace talebuild
