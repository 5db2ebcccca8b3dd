// The PC character set (code page 437) and its Unicode characters.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The Unicode character a PC byte shows as; control codes give their glyphs.
char32_t UnicodeOfCp437(unsigned char byte);
// The PC byte of a Unicode character, or -1 when code page 437 has none.
int Cp437OfUnicode(char32_t character);
// The length of the run of plain ASCII (32..126) that `text` begins with, which
// every character set shows alike; game text is nearly all such runs.
std::size_t PlainAsciiRun(std::string_view text);
// How much of a text `CopyPlainLines` took, and how much it wrote.
struct PlainLines {
    std::size_t taken = 0, written = 0;
    // Where the plain bytes after the last whole line end (the size of the
    // text when they run to its end); they are copied to `out` too.
    std::size_t plain_to = 0;
};
// The whole lines of plain ASCII that `text` begins with, each ended by CR LF
// or LF, copied to `out` with LF line ends in one pass over the bytes; `out`
// has room for the whole of `text`, and bytes past what is written may be
// written there too.
PlainLines CopyPlainLines(std::string_view text, char* out);
// PC text as UTF-8, every byte by its glyph (callers handle the control codes).
std::string Utf8FromCp437(std::string_view text);
void AppendUtf8FromCp437(std::string& out, std::string_view text);
// UTF-8 text as PC bytes; characters the code page lacks become "?".
std::string Cp437FromUtf8(std::string_view text);
void AppendUtf8(std::string& out, char32_t character);
// The ASCII character a PC byte looks most like, for a terminal whose locale
// is not UTF-8: box lines as "+ - |", accented letters without the accent.
char AsciiLookAlike(unsigned char byte);
// PC text as ASCII look-alikes.
std::string AsciiFromCp437(std::string_view text);
void AppendAsciiFromCp437(std::string& out, std::string_view text);
// Whether the character set of the locale the environment names is UTF-8;
// the program's own locale is left as it was.
bool EnvironmentLocaleIsUtf8();
