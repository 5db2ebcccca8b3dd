// Player commands: which lines are ones, and what /help and an unknown one answer.
#include <gtest/gtest.h>

#include "console/console.h"
#include "driver/driver.h"

namespace {

// Checks which lines count as player commands and what running one shows. Each answer is read from
// a memory console installed just for that line, so text from an earlier command cannot slip into
// the next comparison.
std::string Answer(std::string_view line) {
    ResetConsole();
    InstallMemoryConsole();
    RunPlayerCommand(line);
    std::string shown = TakeMemoryOutput();
    ResetConsole();
    return shown;
}

TEST(PlayerCommands, OnlyALineThatBeginsWithASlash) {
    struct Case {
        const char* line;
        bool player_command;
    } cases[] = {
        {"/UNDO", true}, {"   /HELP", true}, {"/", true},
        {"UNDO", false}, {"", false},        {"GET LAMP AND /UNDO", false},
        {"   ", false},  {"\\HELP", false},
    };
    for (const Case& c : cases) EXPECT_EQ(IsPlayerCommand(c.line), c.player_command) << "[" << c.line << "]";
}

TEST(PlayerCommands, HelpListsThePlayerCommandsAndEveryOption) {
    std::string shown = Answer("/HELP");
    EXPECT_NE(shown.find("\n/help "), std::string::npos) << shown;
    // With no options at all the loop below would pass without comparing anything.
    ASSERT_FALSE(OptionLines().empty());
    for (const std::string& option : OptionLines())
        EXPECT_NE(shown.find("\n" + option + "\n"), std::string::npos) << option;
    EXPECT_EQ(Answer("  /HELP  "), shown);
}

TEST(PlayerCommands, AnUnknownOneListsTheKnownOnes) {
    // The name must match whole and follow the slash directly: a bare slash, a longer word that
    // begins with HELP and a space after the slash all get the list.
    for (const char* line : {"/NONSENSE", "/", "/HELPME", "/ HELP"})
        EXPECT_TRUE(Answer(line).starts_with("\nPlayer commands: /undo, /undo N, /redo, /help")) << line;
}

}  // namespace
