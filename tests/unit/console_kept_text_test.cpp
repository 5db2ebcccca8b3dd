// The window's text kept for the copy after the game: its last lines are
// those of all the text written, rendered whole, however it was written and
// however much of it was dropped on the way.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "console/kept_text.h"
#include "console/screen_lines.h"

namespace {

// Lines of every kind: plain, PC glyphs, CR LF or LF ends, Backspaces and
// bells inside them, some long.
std::string RandomPiece(std::mt19937& random) {
    static const char* const kPieces[] = {"\r\n",       "\n",       "\b",    "\r",      "\a",
                                          "What Now? ", "\xb3\xc4", "word ", "\r\n\r\n"};
    if (random() % 8 == 0) return std::string(random() % 300, static_cast<char>('a' + random() % 26));
    return kPieces[random() % std::size(kPieces)];
}

// The last `count` lines of what ScreenLines makes of the whole text.
KeptLines Reference(const std::string& text, std::size_t count, bool ascii) {
    ScreenLines lines;
    lines.UseAscii(ascii);
    lines.Put(text);
    KeptLines kept{lines.Take(false), lines.Take(true)};
    std::size_t start = kept.finished.size();
    for (std::size_t n = 0; n < count && start > 0; ++n) {
        std::size_t end = start > 1 ? kept.finished.rfind('\n', start - 2) : std::string::npos;
        start = end == std::string::npos ? 0 : end + 1;
    }
    kept.finished.erase(0, start);
    return kept;
}

TEST(KeptText, LastLinesAreThoseOfAllTheText) {
    for (unsigned seed = 1; seed <= 100; ++seed) {
        std::mt19937 random(seed);
        const std::size_t lines = 1 + random() % 30;
        KeptText kept(lines, 1 + random() % 8000);
        std::string all;
        for (int write = static_cast<int>(random() % 600); write > 0; --write) {
            std::string text;
            for (int pieces = static_cast<int>(1 + random() % 30); pieces > 0; --pieces)
                text += RandomPiece(random);
            if (random() % 500 == 0) {
                kept.Clear();
                all.clear();
            }
            kept.Put(text);
            all += text;
        }
        const std::size_t count = random() % (lines + 1);
        const bool ascii = random() % 2 == 0;
        KeptLines got = kept.Last(count, ascii), expected = Reference(all, count, ascii);
        EXPECT_EQ(got.finished, expected.finished) << "seed " << seed;
        EXPECT_EQ(got.pending, expected.pending) << "seed " << seed;
    }
}

}  // namespace
