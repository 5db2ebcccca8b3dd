// The shared word and line operations: cutting, case, numbers, words, replacing.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "fixture.h"
#include "text/text.h"

namespace {

// Construction, assignment and appending each keep what fits and drop the rest without an error:
// 22 characters for a Word, 80 for a Line, 30 for a RoomName.
TEST(FixedStrings, EveryOperationCuts) {
    Word w(std::string(30, 'A'));
    EXPECT_EQ(w.size(), 22u);
    w = "ABC";
    // ABC and forty Bs would make 43 characters; the append stops at 22 instead of failing or
    // growing.
    w += std::string(40, 'B');
    EXPECT_EQ(w.size(), 22u);
    Line l = std::string(100, 'x');
    EXPECT_EQ(l.size(), 80u);
    l += 'y';
    EXPECT_EQ(l.size(), 80u);
    RoomName r = std::string(31, 'r');
    EXPECT_EQ(r.size(), 30u);
}

// UpperTrim strips the blanks at both ends but keeps those between words, and text of blanks alone
// becomes empty. The byte 0x82 passes through unchanged: only the ASCII letters around it are
// raised.
TEST(TextHelpers, UpperTrimAndLowerCase) {
    struct {
        const char* in;
        const char* out;
    } cases[] = {
        {"  brass key  ", "BRASS KEY"},
        {"", ""},
        {"     ", ""},
        {"caf\x82 z", "CAF\x82 Z"},
    };
    for (auto& c : cases) {
        Line line(c.in);
        UpperTrim(line);
        EXPECT_EQ(line.view(), c.out) << "input '" << c.in << "'";
    }
    std::string s = "Ye Olde Shoppe";
    LowerCase(s);
    EXPECT_EQ(s, "ye olde shoppe");
}

// The number is the first run of digits, wherever it stands; a minus sign before it is ignored,
// and text without digits gives 0. The result is folded into a signed 16-bit value, so 40000 comes
// back as -25536 and 65537 as 1. At most ten digits count: 12345678901 is read as 1234567890,
// whose low 16 bits are 722. Ten digits too large for a signed 32-bit number, as 9999999999, give
// 0 and not their low bits.
TEST(TextHelpers, FirstNumber) {
    struct {
        const char* in;
        int out;
    } cases[] = {
        {"What about 42 or 7?", 42},
        {"007", 7},
        {"-5", 5},
        {"12abc", 12},
        {"abc", 0},
        {"40000", 40000 - 65536},
        {"65537", 1},
        {"9999999999", 0},
        {"12345678901", 722},  // only ten
                               // digits are
                               // read
        {"2147483647", -1},
    };
    for (auto& c : cases) EXPECT_EQ(FirstNumber(c.in), c.out) << "input '" << c.in << "'";
}

// Blanks, commas and full stops before the first word are skipped, while a hyphen or an underscore
// belongs to the word. The rest comes back with a blank at each end even though the input ends in
// "lamp", and is a single blank when there is no word at all.
TEST(TextHelpers, FirstWordAndRest) {
    EXPECT_EQ(FirstWord("  ,,get lamp").view(), "get");
    EXPECT_EQ(RestAfterFirstWord("  ,,get lamp").view(), " lamp ");
    EXPECT_EQ(FirstWord(" ,. ").view(), "");
    EXPECT_EQ(RestAfterFirstWord(" ,. ").view(), " ");
    EXPECT_EQ(FirstWord(std::string(30, 'q')).size(), 22u);
    EXPECT_EQ(FirstWord("x-ray_gun!").view(), "x-ray_gun");
}

// The text is changed in place. Four blanks shrink to one, which a single pass over pairs would
// not do: it would leave two. With the lower flag set, LAMP goes in as "lamp".
TEST(TextHelpers, ReplaceAll) {
    struct {
        const char* pattern;
        const char* with;
        const char* text;
        bool lower;
        const char* out;
    } cases[] = {
        {"  ", " ", "a    b", false, "a b"},
        {",", " AND ", "A,B", false, "A AND B"},
        {"$NOUN$", "LAMP", "the $NOUN$ glows", true, "the lamp glows"},
        {"X", "", "XAXBX", false, "AB"},
        {"A", "AA", "AB", false, "AAB"},  // a replacement holding the pattern ends
    };
    for (auto& c : cases) {
        Line text(c.text);
        ReplaceAll(c.pattern, c.with, text, c.lower);
        EXPECT_EQ(text.view(), c.out) << "pattern '" << c.pattern << "' in '" << c.text << "'";
    }
    // 79 characters lose the "#" and gain 15, which makes 93; the Line keeps 80.
    Line full(std::string(78, '.') + "#");
    ReplaceAll("#", "LONGREPLACEMENT", full, false);
    EXPECT_EQ(full.size(), 80u);
}

// Every length up to 40 is tried with the match at every position, so a search that works in
// blocks is also tested at the edges of a block and in a short tail.
TEST(TextHelpers, HoldsEitherFindsTheCharacterAnywhere) {
    for (std::size_t length = 0; length <= 40; ++length) {
        std::string text(length, 'x');
        EXPECT_FALSE(HoldsEither(text, '#', '$')) << "length " << length;
        for (std::size_t at = 0; at < length; ++at) {
            for (char c : {'#', '$'}) {
                text[at] = c;
                EXPECT_TRUE(HoldsEither(text, '#', '$')) << c << " at " << at << " of " << length;
                // Put back so that the next position holds the only match in the text.
                text[at] = 'x';
            }
        }
    }
}

TEST(TextHelpers, NamesAndAdjectives) {
    fixture::FreshGame();
    fixture::Size(3, 200, 300);
    fixture::Place(2, "Great Hall");
    fixture::Thing(200, "LAMP", 0).adjective = " ";
    fixture::Being(300, "TROLL", 0).adjective = "GREEN";
    EXPECT_EQ(ObjectName(2).view(), "great hall");
    EXPECT_EQ(ObjectName(200).view(), "lamp");
    EXPECT_EQ(ObjectName(300).view(), "troll");
    // Numbers that stand for no object give an empty name rather than a fault.
    for (int n : {0, 1, 1000}) EXPECT_EQ(ObjectName(n).view(), "") << n;
    // The stored adjective is one blank, which counts as having none.
    EXPECT_EQ(AdjectiveOf(200).view(), "");
    EXPECT_EQ(AdjectiveOf(300).view(), "green");
    EXPECT_EQ(AdjectiveOf(2).view(), "");
}

TEST(TextFiles, IgnoreCaseRegularFilesAndDosLines) {
    auto dir = std::filesystem::temp_directory_path() / "taleplay_text_files";
    // A run that was broken off may have left its files here.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir / "GAME.DA1");  // a directory is no game file
    auto old = std::filesystem::current_path();
    std::filesystem::current_path(dir);
    {
        // Binary mode keeps the line ends as written. The literal is split because a hex escape
        // takes every hex digit that follows, and the "a" of "after" is one. Byte 0x1A ends the
        // text for the reader, so "after" must not show up below.
        std::ofstream("Castle.Ttl", std::ios::binary) << "one\r\ntwo\n\nthree\x1a"
                                                         "after";
    }
    EXPECT_TRUE(FileExists("CASTLE.TTL"));
    EXPECT_EQ(FindFileIgnoringCase("castle.ttl"), "Castle.Ttl");
    EXPECT_FALSE(FileExists("GAME.DA1"));
    EXPECT_FALSE(FileExists("MISSING.DA1"));
    TextFileReader reader("CASTLE.TTL");
    std::string line;
    std::vector<std::string> lines;
    while (reader.ReadLine(line)) lines.push_back(line);
    // The empty line counts as a line, and "three" is returned although no line end follows it.
    EXPECT_EQ(lines, (std::vector<std::string>{"one", "two", "", "three"}));
    // Step out of the directory before it is deleted.
    std::filesystem::current_path(old);
    std::filesystem::remove_all(dir);
}

// A line without an end as long as the file (100 MB, here a sparse file of
// zero bytes) keeps only its first 4 KB: the file costs no more memory than
// a page of text, and a long line is cut without losing the line after it.
TEST(TextFiles, AnEndlessLineKeepsItsFirstFourKilobytes) {
    // The process number keeps test runs at the same time out of each other's files.
    auto dir = std::filesystem::temp_directory_path() / ("taleplay_long_line_" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    const std::string cut = (dir / "CUT.TTL").string(), endless = (dir / "ENDLESS.DA1").string();
    { std::ofstream(cut, std::ios::binary) << std::string(5000, 'x') << "\r\nnext\r\n"; }
    { std::ofstream(endless, std::ios::binary) << "2\r\n"; }
    // Growing the file adds zero bytes after the "2" line, and no line end among them.
    std::filesystem::resize_file(endless, 100u << 20);
    // ru_maxrss is the highest memory use so far, so the difference shows only how far reading
    // pushed that peak up.
    rusage before{};
    getrusage(RUSAGE_SELF, &before);
    std::vector<std::string> lines;
    for (const std::string& path : {cut, endless}) {
        TextFileReader reader(path);
        for (std::string line; reader.ReadLine(line);) lines.push_back(line);
    }
    rusage after{};
    getrusage(RUSAGE_SELF, &after);
    // Of the 5000 characters 4096 are kept and 904 skipped, so the next read starts at "next".
    EXPECT_EQ(lines,
              (std::vector<std::string>{std::string(4096, 'x'), "next", "2", std::string(4096, '\0')}));
    EXPECT_LT(after.ru_maxrss - before.ru_maxrss, 16 * 1024) << "kilobytes more at most";
    std::filesystem::remove_all(dir);
}

}  // namespace
