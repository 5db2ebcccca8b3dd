// The PC character set (code page 437) and its Unicode characters.
#include "base/cp437.h"

#include <langinfo.h>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <array>
#include <bit>
#include <clocale>
#include <cstdint>
#include <cstring>
#include <string>

namespace {

// Bytes 0..31 show as these glyphs; 0 shows as a blank.
constexpr char16_t kLow[33] = u" ☺☻♥♦♣♠•◘○◙♂♀♪♫☼►◄↕‼¶§▬↨↑↓→←∟↔▲▼";

// Bytes 128..255.
constexpr char16_t kHigh[129] =
    u"ÇüéâäàåçêëèïîìÄÅÉæÆôöòûùÿÖÜ¢£¥₧ƒáíóúñÑªº¿⌐¬½¼¡«»"
    u"░▒▓│┤╡╢╖╕╣║╗╝╜╛┐└┴┬├─┼╞╟╚╔╩╦╠═╬╧╨╤╥╙╘╒╓╫╪┘┌█▄▌▐▀"
    u"αßΓπΣσµτΦΘΩδ∞φε∩≡±≥≤⌠⌡÷≈°∙·√ⁿ²■\u00A0";

// The same glyphs as the nearest ASCII characters.
constexpr char kLowAscii[] = " oo*****ooomf##*><|!PS_|^v><L-^v";
constexpr char kHighAscii[] =
    "CueaaaaceeeiiiAAEaAooouuyOUcLYPfaiounNao?--%%!<>"
    "###|++++++|+++++++++-++++++++=+++++++++++++#####"
    "aBGpSsutFTOd8fen=+><()/~o..vn2# ";
static_assert(sizeof kLowAscii == 33 && sizeof kHighAscii == 129);

}  // namespace

char AsciiLookAlike(unsigned char byte) {
    if (byte < 32) return kLowAscii[byte];
    if (byte == 127) return '^';
    if (byte < 128) return static_cast<char>(byte);
    return kHighAscii[byte - 128];
}

namespace {

// PC text written in another character set: the runs of plain ASCII as they
// stand, and each byte between them through `convert`, which appends it.
template <typename Convert>
void AppendConvertedFromCp437(std::string& out, std::string_view text, Convert convert) {
    while (!text.empty()) {
        std::size_t plain = PlainAsciiRun(text);
        out.append(text.data(), plain);
        if (plain == text.size()) return;
        convert(out, static_cast<unsigned char>(text[plain]));
        text.remove_prefix(plain + 1);
    }
}

}  // namespace

void AppendAsciiFromCp437(std::string& out, std::string_view text) {
    AppendConvertedFromCp437(out, text,
                             [](std::string& to, unsigned char byte) { to += AsciiLookAlike(byte); });
}

std::string AsciiFromCp437(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    AppendAsciiFromCp437(out, text);
    return out;
}

char32_t UnicodeOfCp437(unsigned char byte) {
    if (byte < 32) return kLow[byte];
    if (byte == 127) return U'⌂';
    if (byte < 128) return byte;
    return kHigh[byte - 128];
}

int Cp437OfUnicode(char32_t character) {
    if (character >= 32 && character < 127) return static_cast<int>(character);
    for (int byte = 1; byte < 256; ++byte) {
        if (byte >= 32 && byte < 127) continue;
        if (UnicodeOfCp437(static_cast<unsigned char>(byte)) == character) return byte;
    }
    return -1;
}

void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

namespace {

bool IsPlainAscii(char c) { return c >= 32 && c < 127; }

constexpr uint64_t kEveryByte = 0x0101010101010101;

// The top bit of each of the eight bytes that lies outside 32..126: a byte
// below 32 borrows into its top bit when 32 is taken from it, a byte of 127 or
// more has its top bit set once 1 is added (or already). A borrow or carry
// only runs on from such a byte into the bytes after it, so the lowest bit set
// is always a true one.
uint64_t NonPlainBytes(uint64_t bytes) {
    uint64_t below_blank = (bytes - kEveryByte * 32) & ~bytes;
    uint64_t above_tilde = (bytes + kEveryByte) | bytes;
    return (below_blank | above_tilde) & (kEveryByte * 0x80);
}

// The place of the first byte outside 32..126 among the eight (sixteen,
// thirty-two) bytes at `bytes`, or 8 (16, 32) when all are plain.
std::size_t FirstNonPlainOf8(const char* bytes) {
    if constexpr (std::endian::native != std::endian::little) {
        std::size_t n = 0;
        while (n < 8 && IsPlainAscii(bytes[n])) ++n;
        return n;
    }
    uint64_t word;
    std::memcpy(&word, bytes, 8);  // the first byte is the least significant
    uint64_t found = NonPlainBytes(word);
    return found ? static_cast<std::size_t>(std::countr_zero(found)) / 8 : 8;
}

#if defined(__SSE2__)
// A bit for each of the sixteen bytes that is plain: as signed bytes, plain
// ASCII is above 31 and below 127.
unsigned PlainBitsOf16(const char* bytes) {
    __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes));
    __m128i plain =
        _mm_and_si128(_mm_cmpgt_epi8(v, _mm_set1_epi8(31)), _mm_cmplt_epi8(v, _mm_set1_epi8(127)));
    return static_cast<unsigned>(_mm_movemask_epi8(plain));
}
#endif

std::size_t FirstNonPlainOf16(const char* bytes) {
#if defined(__SSE2__)
    return static_cast<std::size_t>(std::countr_one(PlainBitsOf16(bytes)));
#else
    std::size_t first = FirstNonPlainOf8(bytes);
    return first < 8 ? first : 8 + FirstNonPlainOf8(bytes + 8);
#endif
}

// A line of text is mostly 32 bytes or more: two groups of sixteen a step.
std::size_t FirstNonPlainOf32(const char* bytes) {
#if defined(__SSE2__)
    uint32_t plain = PlainBitsOf16(bytes) | (PlainBitsOf16(bytes + 16) << 16);
    return static_cast<std::size_t>(std::countr_one(plain));
#else
    std::size_t first = FirstNonPlainOf16(bytes);
    return first < 16 ? first : 16 + FirstNonPlainOf16(bytes + 16);
#endif
}

// The run of plain bytes in a text of at least `width` bytes, `width` at a
// time; the last group overlaps the one before, whose bytes are all plain.
template <std::size_t width, std::size_t (*first_non_plain)(const char*)>
std::size_t PlainRunByGroups(std::string_view text) {
    for (std::size_t at = 0;; at += width) {
        if (at + width > text.size()) at = text.size() - width;
        std::size_t first = first_non_plain(text.data() + at);
        if (first < width) return at + first;
        if (at + width == text.size()) return text.size();
    }
}

#if defined(__SSE2__)
// A bit for each byte of `v` that is plain, in one comparison: plain bytes are
// the only ones that land below -33 once 96 is added (as signed bytes).
unsigned PlainBitsOf(__m128i v) {
    __m128i moved = _mm_add_epi8(v, _mm_set1_epi8(96));
    return static_cast<unsigned>(_mm_movemask_epi8(_mm_cmplt_epi8(moved, _mm_set1_epi8(-33))));
}
#endif

// Copies the plain bytes from `at` in `in` to `to` in `out`, moving both on
// to the first byte that is not plain (or the end).
void CopyPlainRun(std::string_view in, std::size_t& at, char* out, std::size_t& to) {
#if defined(__SSE2__)
    // Sixteen bytes stored a step while they are tested; `to` never passes
    // `at`, so the store stays within the room the caller gave.
    const std::size_t start = at;
    for (; at + 16 <= in.size(); at += 16, to += 16) {
        __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in.data() + at));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + to), v);
        unsigned plain = PlainBitsOf(v);
        if (plain != 0xFFFF) {
            std::size_t run = static_cast<std::size_t>(std::countr_one(plain));
            at += run;
            to += run;
            return;
        }
    }
    // The last few bytes of a run of sixteen or more: the sixteen that end the
    // text, the first of them already copied to where they are stored again.
    if (at < in.size() && in.size() - start >= 16) {
        std::size_t back = at - (in.size() - 16);
        __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in.data() + in.size() - 16));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + to - back), v);
        // The bits shifted in are clear: the run stops at the text's end at the latest.
        std::size_t run = static_cast<std::size_t>(std::countr_one(PlainBitsOf(v) >> back));
        at += run;
        to += run;
        return;
    }
    // The short texts (a prompt, a line end) one by one, which costs less
    // than finding the run and then copying it.
    while (at < in.size() && IsPlainAscii(in[at])) out[to++] = in[at++];
#else
    std::size_t run = PlainAsciiRun(in.substr(at));
    if (run > 0) std::memcpy(out + to, in.data() + at, run);
    at += run;
    to += run;
#endif
}

}  // namespace

PlainLines CopyPlainLines(std::string_view text, char* out) {
    PlainLines lines;
    std::size_t at = 0, to = 0;
    for (;;) {
        CopyPlainRun(text, at, out, to);
        lines.plain_to = at;
        if (at == text.size()) return lines;
        if (text[at] == '\r' && at + 1 < text.size() && text[at + 1] == '\n') ++at;
        else if (text[at] != '\n') return lines;
        out[to++] = '\n';
        ++at;
        lines = {at, to, at};
    }
}

std::size_t PlainAsciiRun(std::string_view text) {
    if (text.size() >= 32) return PlainRunByGroups<32, FirstNonPlainOf32>(text);
    if (text.size() >= 16) return PlainRunByGroups<16, FirstNonPlainOf16>(text);
    if (text.size() >= 8) return PlainRunByGroups<8, FirstNonPlainOf8>(text);
    std::size_t n = 0;
    while (n < text.size() && IsPlainAscii(text[n])) ++n;
    return n;
}

void AppendUtf8FromCp437(std::string& out, std::string_view text) {
    AppendConvertedFromCp437(
        out, text, [](std::string& to, unsigned char byte) { AppendUtf8(to, UnicodeOfCp437(byte)); });
}

std::string Utf8FromCp437(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    AppendUtf8FromCp437(out, text);
    return out;
}

std::string Cp437FromUtf8(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        unsigned char lead = static_cast<unsigned char>(text[i]);
        int length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
        char32_t c = length == 1 ? lead : lead & (0x3F >> (length - 1));
        for (int k = 1; k < length && i + k < text.size(); ++k)
            c = (c << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        i += length;
        int byte = c < 0x80 ? static_cast<int>(c) : Cp437OfUnicode(c);
        out += byte < 0 ? '?' : static_cast<char>(byte);
    }
    return out;
}

bool EnvironmentLocaleIsUtf8() {
    const char* current = std::setlocale(LC_CTYPE, nullptr);
    std::string before = current ? current : "C";
    bool utf8 = std::setlocale(LC_CTYPE, "") && std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0;
    std::setlocale(LC_CTYPE, before.c_str());
    return utf8;
}
