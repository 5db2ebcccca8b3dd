// The opening screens as plain mode shows them: the title with its colour
// line, the credits panel, the "Reading data" line, and the instructions
// offer with its pauses.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "console/console.h"
#include "driver/driver.h"
#include "text/text.h"

namespace fs = std::filesystem;

namespace {

// The padding is half of what is left of 80 columns, rounded down: the 15 letters of "The Silent
// Mill" leave 65, which gives 32 blanks. The text must not be longer than 80, since the
// subtraction is unsigned.
std::string Centred(const std::string& text) {
    return std::string((80 - text.size()) / 2, ' ') + text + "\n";
}

// There is no newline at the end because the prompt waits on its own line; the tests add the two
// that follow the key press.
const std::string kPause = "\n                    -- Hit <RETURN> to continue --";

class OpeningTest : public ::testing::Test {
  protected:
    void SetUp() override {
        start_ = fs::current_path();
        dir_ = fs::temp_directory_path() / ("opening_" + std::to_string(getpid()));
        fs::create_directories(dir_);
        fs::current_path(dir_);
        ResetConsole();
        ResetDriver();
        // Set by hand, as no command line is processed here. The title file is found even though
        // the test writes it in lower case.
        driver.base_name = "MILL";
    }
    void TearDown() override {
        fs::current_path(start_);
        fs::remove_all(dir_);
        ResetConsole();
        ResetDriver();
    }
    static void WriteFile(const char* name, const std::string& text) {
        // Binary mode writes the carriage returns exactly as given, so the code under test has to
        // drop them itself.
        std::ofstream(name, std::ios::binary) << text;
    }
    fs::path start_, dir_;
};

TEST_F(OpeningTest, TitleCreditsAndReadingData) {
    // The colour line is applied and not shown, the blanks before the title are dropped before
    // centring, and END OF FILE stops the reading without being shown itself.
    WriteFile("mill.ttl",
              "color yellow on blue\r\n   The Silent Mill\r\n\r\nby A. Miller\r\nEND OF FILE\r\nhidden\r\n");
    driver.game_files_present = true;
    InstallMemoryConsole();
    console.transcript_on = true;
    ShowTitleAndCredits();
    // The transcript was on before the call, so this proves that the opening screens switch it
    // off.
    EXPECT_FALSE(console.transcript_on);
    EXPECT_EQ(console.text_colour, 14) << "the colour line was applied";
    EXPECT_EQ(TakeMemoryOutput(),
              "\n" + Centred("The Silent Mill") + "\n" + Centred("by A. Miller") + "\n" +
                  Centred("Created using:  Yarnforge Adventure Writer, Version 2.31") +
                  Centred("Written by Maren Holloway and Tobias Quill") +
                  Centred("Copyright (c) 1991 Yarnforge Software") + " " + Centred("Distributed by ") +
                  Centred("Brindlecove Software Exchange") + Centred("PO Box 417, 22 Tanner's Lane") +
                  Centred("Harrowfield, OR 97355") + " \n" +
                  Centred("Reading data, please wait (should take 10 to 15 seconds)") + " ");
    // However many lines were shown, the pager's count stands at 1 afterwards.
    EXPECT_EQ(console.pager.lines, 1);
}

TEST_F(OpeningTest, NoTitleFileAndNoGameFiles) {
    InstallMemoryConsole();
    ShowTitleAndCredits();
    std::string shown = TakeMemoryOutput();
    EXPECT_EQ(shown.substr(0, 2), "\n\n");
    EXPECT_EQ(shown.find("Reading data"), std::string::npos) << shown;
    // Without the game files the output ends right after the credits panel: its last two digits,
    // then the blank lines where the reading message would have stood.
    EXPECT_EQ(shown.substr(shown.size() - 6), "55\n \n ") << shown;
}

TEST_F(OpeningTest, InstructionsPauseEveryTwentyOneLines) {
    std::string text;
    for (int i = 1; i <= 50; ++i) text += "line " + std::to_string(i) + "\r\n";
    WriteFile("MILL.INS", text);
    // Any answer but no counts as yes, and it is echoed in upper case. The returns after it answer
    // the pauses.
    InstallMemoryConsole("maybe\n\n\n\n");
    OfferInstructions();
    std::string expected = "Would you like to read the instructions ? MAYBE\n";
    for (int i = 1; i <= 50; ++i) {
        // Pauses fall after 21 and 42 lines. The remaining 8 lines are followed by the closing
        // pause, making 50 lines and three pauses.
        if (i == 22 || i == 43) expected += kPause + "\n\n";
        expected += "line " + std::to_string(i) + "\n";
    }
    expected += kPause + "\n\n";
    EXPECT_EQ(TakeMemoryOutput(), expected);
}

TEST_F(OpeningTest, InstructionsEndAtEndOfFileLineAndNoSkipsThem) {
    // The marker counts even in the middle of a line, and here that line is still shown, unlike in
    // the title file.
    WriteFile("MILL.INS", "Play well.\nTHE END OF FILE HERE\nnot shown\n");
    // The first return is an empty answer, which means yes; the second ends the closing pause.
    InstallMemoryConsole("\n\n");
    OfferInstructions();
    EXPECT_EQ(
        TakeMemoryOutput(),
        "Would you like to read the instructions ? \nPlay well.\nTHE END OF FILE HERE\n" + kPause + "\n\n");
    InstallMemoryConsole("no\n");
    OfferInstructions();
    EXPECT_EQ(TakeMemoryOutput(), "Would you like to read the instructions ? NO\n");
    fs::remove("MILL.INS");
    // With no instructions file the question is not even asked, so no input is needed.
    InstallMemoryConsole();
    OfferInstructions();
    EXPECT_EQ(TakeMemoryOutput(), "");
}

}  // namespace
