// GameText on the screen and on the printer's paper: chunks, blank lines,
// Backspaces, code page 437, and what never reaches the paper.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <utility>
#include <vector>

#include "console/console.h"

namespace {

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class GameTextTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ResetConsole();
        InstallMemoryConsole();
        paper_ = (std::filesystem::temp_directory_path() /
                  ("console_paper_" + std::to_string(::getpid()) + ".prn"))
                     .string();
        std::filesystem::remove(paper_);
        console.printer_path = paper_;
    }
    void TearDown() override {
        ResetConsole();
        std::filesystem::remove(paper_);
    }
    std::string Paper() {
        StopTranscript();
        return ReadFile(paper_);
    }
    std::string paper_;
};

// Some writes to GameText and what they should give.
struct WriteCase {
    const char* name;
    void (*write)();
    const char* expected;
};

TEST_F(GameTextTest, ScreenShowsLines) {
    const WriteCase cases[] = {
        {"blank line is an empty line",
         [] {
             GameWrite("a");
             GameBlankLine();
             GameBlankLine();
         },
         "a\n\n"},
        {"CR shows nothing, LF ends", [] { GameWrite("ab\rc\r\nd\n"); }, "abc\nd\n"},
        {"BS blank BS takes one back",
         [] {
             GameWrite("What Now? AB");
             GameWrite("\b \b");
             GameWriteLine();
         },
         "What Now? A\n"},
        {"number and line",
         [] {
             GameWriteNumber(-42);
             GameWriteLine(" points");
         },
         "-42 points\n"},
        {"screen lines",
         [] {
             ScreenWriteLine("direct");
             ScreenWrite("x");
         },
         "direct\nx"},
        {"text after a leading blank line", [] { GameWrite(" \r\nnext\r\n"); }, "\nnext\n"},
        {"code page 437 as UTF-8", [] { GameWriteLine("\xDA\xC4\xBF \x82t\x82 \x01"); }, "┌─┐ été ☺\n"},
        {"CR and LF in two writes",
         [] {
             GameWrite("first half and\r");
             GameWrite("\n");
         },
         "first half and\n"},
        {"BS after a long run and a glyph", [] { GameWriteLine("a long run of text \x82\b\bX"); },
         "a long run of textX\n"},
        {"glyph after a long run",
         [] {
             GameWriteLine(
                 "twelve chars\x82 and \a"
                 "bell");
         },
         "twelve charsé and bell\n"},
        {"a glyph in the first of two writes",
         [] {
             GameWrite("caf\x82");
             GameWriteLine(" open");
         },
         "café open\n"},
        {"a glyph in the unfinished line",
         [] {
             GameWriteLine("done");
             GameWrite("caf\x82");
         },
         "done\ncafé"},
    };
    for (const WriteCase& c : cases) {
        InstallMemoryConsole();
        c.write();
        EXPECT_EQ(TakeMemoryOutput(), c.expected) << c.name;
    }
}

TEST_F(GameTextTest, ChunkBeginningWithBlankLineAtBufferBoundary) {
    // A write longer than the 128-character buffer is handed on in pieces;
    // a piece that starts with a blank line still shows a line end on screen.
    std::string text(128, 'x');
    text += " \r\nrest\r\n";
    GameWrite(text);
    EXPECT_EQ(TakeMemoryOutput(), std::string(128, 'x') + "\nrest\n");
}

TEST_F(GameTextTest, PaperGetsTypingAndBlankLinesButNotTheScreenLines) {
    StartTranscript();
    ASSERT_TRUE(console.transcript_on);
    EXPECT_EQ(TakeMemoryOutput(), "") << "a ready printer starts silently";
    GameWrite("What Now? ");
    GameWrite("G");
    GameWrite("X");
    GameWrite("\b \b");
    GameWrite("O");
    GameWrite("\r");
    GameBlankLine();
    GameBlankLine();
    ScreenWriteLine("only on screen");
    DrawStatusLine("Hall", 5, 7);
    GameWriteLine("You are in the hall.");
    // The Enter's carriage return sends the blank of the blank line over the
    // typed line's first column, where a blank leaves the paper as it was.
    EXPECT_EQ(Paper(), "What Now? GO\n \nYou are in the hall.\n");
    EXPECT_EQ(TakeMemoryOutput(), "What Now? GO\n\nonly on screen\nYou are in the hall.\n");
}

TEST_F(GameTextTest, PaperShowsCodePage437AndOverprinting) {
    const WriteCase cases[] = {
        {"a glyph after a long plain run", [] { GameWriteLine("a long plain run, then \x82t\x82"); },
         "a long plain run, then été\n"},
        {"a glyph printed over a plain line",
         [] {
             GameWrite("plain line");
             GameWrite("\r\x82");
             GameWriteLine();
         },
         "élain line\n"},
        {"a line in three writes",
         [] {
             GameWrite("one ");
             GameWrite("two ");
             GameWriteLine("three");
         },
         "one two three\n"},
        {"the bell and a Backspace", [] { GameWriteLine("ding\a dong\b\bg"); }, "ding dog\n"},
    };
    for (const WriteCase& c : cases) {
        StartTranscript();
        c.write();
        EXPECT_EQ(Paper(), c.expected) << c.name;
        std::filesystem::remove(paper_);
    }
}

TEST_F(GameTextTest, PrinterNotReady) {
    console.printer_path = "/nonexistent-dir/paper.prn";
    EXPECT_FALSE(PrinterReady());
    StartTranscript();
    EXPECT_FALSE(console.transcript_on);
    EXPECT_EQ(TakeMemoryOutput(), " *** Printer is not ready to Print ***\n");
}

TEST_F(GameTextTest, ScriptAgainWithPrinterGoneKeepsTranscript) {
    StartTranscript();
    console.printer_path = "/nonexistent-dir/paper.prn";
    StartTranscript();
    EXPECT_TRUE(console.transcript_on);
    EXPECT_EQ(TakeMemoryOutput(), " *** Printer is not ready to Print ***\n");
    StopTranscript();
    StopTranscript();
    EXPECT_FALSE(console.transcript_on);
    EXPECT_EQ(TakeMemoryOutput(), "");
}

TEST_F(GameTextTest, WriteErrorStopsTranscriptOnce) {
    if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
    console.printer_path = "/dev/full";
    StartTranscript();
    ASSERT_TRUE(console.transcript_on);
    GameWriteLine("lost");
    EXPECT_FALSE(console.transcript_on);
    GameWriteLine("still shown");
    EXPECT_EQ(TakeMemoryOutput(), "lost\n *** Printer is not ready to Print ***\nstill shown\n");
}

}  // namespace

// Lines gathered by GameTextLines show on the screen and print on the paper
// as the same writes one by one, over many random texts: blank lines, line
// controls, code page 437, texts past a chunk's size, the printer on and off.
TEST_F(GameTextTest, GatheredLinesShowAsTheWritesOneByOne) {
    const std::string pieces[] = {
        "", " ", " \r\n", "  a lamp", "\xB0 box", "a\bb", "x\r", std::string(130, 'w'), "(in the jar)"};
    std::mt19937 random(7);
    auto pick = [&](std::size_t n) { return static_cast<std::size_t>(random() % n); };
    for (int session = 0; session < 300; ++session) {
        std::vector<std::pair<bool, std::string>> writes;  // then-blank, text
        for (std::size_t k = pick(8); k > 0; --k)
            writes.emplace_back(pick(2) == 0,
                                pieces[pick(std::size(pieces))] + pieces[pick(std::size(pieces))]);
        const bool printing = session % 3 == 0;
        std::string shown[2], printed[2];
        for (int gathered = 0; gathered < 2; ++gathered) {
            SetUp();
            if (printing) StartTranscript();
            {
                GameTextLines lines;
                for (const auto& [then_blank, text] : writes) {
                    if (gathered && then_blank) lines.WriteThenBlank(text);
                    else if (gathered) lines.WriteLine(text);
                    else if (then_blank) {
                        GameWrite(text);
                        GameBlankLine();
                    } else {
                        GameWriteLine(text);
                    }
                }
            }
            GameWrite("end");
            shown[gathered] = TakeMemoryOutput();
            if (printing) printed[gathered] = Paper();
            TearDown();
        }
        EXPECT_EQ(shown[1], shown[0]) << "session " << session;
        EXPECT_EQ(printed[1], printed[0]) << "session " << session;
    }
}

// The short way of a line and of a blank line to the screen against the
// general way, a write of the text and its line end together, over many
// random texts (line controls, leading blanks, past a chunk's size), the
// printer on and off.
TEST_F(GameTextTest, LinesShowAndPrintAsTheirTextWrittenWithTheLineEnd) {
    const std::string pieces[] = {"",          " ",    " \r\n", "What Now? ",
                                  "\x82t\x82", "a\bb", "x\r",   std::string(127, 'w')};
    std::mt19937 random(8);
    auto pick = [&](std::size_t n) { return static_cast<std::size_t>(random() % n); };
    for (int session = 0; session < 300; ++session) {
        std::vector<std::pair<int, std::string>> writes;  // 0 a write, 1 a line, 2 a blank line; the text
        for (std::size_t k = pick(8); k > 0; --k)
            writes.emplace_back(static_cast<int>(pick(3)),
                                pieces[pick(std::size(pieces))] + pieces[pick(std::size(pieces))]);
        const bool printing = session % 3 == 0;
        std::string shown[2], printed[2];
        for (int whole = 0; whole < 2; ++whole) {
            SetUp();
            if (printing) StartTranscript();
            for (const auto& [kind, text] : writes) {
                if (kind == 0) GameWrite(text);
                else if (kind == 1 && whole) GameWriteLine(text);
                else if (kind == 1) GameWrite(text + "\r\n");
                else if (whole) GameBlankLine();
                else GameWrite(" \r\n");
            }
            shown[whole] = TakeMemoryOutput();
            if (printing) printed[whole] = Paper();
            TearDown();
        }
        EXPECT_EQ(shown[1], shown[0]) << "session " << session;
        EXPECT_EQ(printed[1], printed[0]) << "session " << session;
    }
}
