// Texts from the description file: fallbacks, placeholders, screenful pauses.
#include <sstream>

#include "console/console.h"
#include "describe_fixture.h"

namespace {

std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

TEST_F(DescribeTest, WithoutATextTheNumberChoosesTheFallback) {
    Thing(205, "KEY", "a rusty key", 3);
    Creature(300).short_description = "a grumpy troll";
    struct Case {
        const char* kind;
        int number;
        const char* shown;
    };
    // No text reference is set up here, so every row reaches the fallback. The number, not the
    // kind, then picks the answer: 205 gives the noun's listing text and 300 the creature's, even
    // for a MESSAGE.
    const Case cases[] = {
        {"NOUN_DESCR", 205, "a rusty key"},
        {"CREATURE_DESCR", 300, "a grumpy troll"},
        {"ROOM_DESCR", 2, "Sorry, I can't describe that."},
        {"ROOM_DESCR", 0, "Sorry, I can't describe that."},
        {"MESSAGE", 205, "a rusty key"},     // a message number that is a noun
        {"MESSAGE", 300, "a grumpy troll"},  // exit value 1300: no message 300
        {"MESSAGE", 260, "Sorry, I can't describe that."},
        {"TEXT", 150, "Sorry, I can't describe that."},
        {"noun_descr", 205, "a rusty key"},  // kinds are compared exactly
    };
    for (const Case& c : cases) {
        Describe(c.kind, c.number, parser.command);
        EXPECT_EQ(Output(), std::string(c.shown) + "\n") << c.kind << " " << c.number;
    }
    // The nine fallback lines leave the page count at 0, unlike lines that come from the file.
    EXPECT_EQ(console.pager.lines, 0);
}

TEST_F(DescribeTest, AnOpenNounListsItsContentsAfterAnyText) {
    // The key lies inside the open box, so it is listed at depth 2: four spaces of indent and the
    // holder's name in brackets.
    Thing(205, "BOX", "a wooden box", 2, true);
    Thing(206, "KEY", "a small key", 205);
    Describe("MESSAGE", 205, parser.command);
    EXPECT_EQ(Output(), "a wooden box\n    a small key (in the box)\n");

    NounTextsOf(205).noun_descr = UseLines({"A sturdy box.", "It has a lid."});
    // The key's line in the first listing was counted, so the count restarts here. The 3 expected
    // below is two text lines plus one content line.
    console.pager.lines = 0;
    Describe("NOUN_DESCR", 205, parser.command);
    EXPECT_EQ(Output(), "A sturdy box.\nIt has a lid.\n    a small key (in the box)\n");
    EXPECT_EQ(console.pager.lines, 3);

    // first_line still points at record 1, which keeps an empty text distinct from no text at all.
    NounTextsOf(205).noun_descr.line_count = 0;  // a text of no lines prints nothing, not the fallback
    Describe("NOUN_DESCR", 205, parser.command);
    EXPECT_EQ(Output(), "    a small key (in the box)\n");
}

// The noun defaults to LAMP, the one word the test ties to noun 200. Any other word goes with noun
// number 0.
struct PlaceholderCase {
    const char* line;
    const char* shown;
    const char* noun = "LAMP";
};

// Command words stored in capitals come out in lower case, while the typed verb and the name keep
// their spelling. With an empty noun both $NOUN$ and $ADJECTIVE$ vanish. A filled line is cut at
// 80 characters: 72 x's leave room for 8 of the noun's 22 letters.
const PlaceholderCase kPlaceholderCases[] = {
    {"You have #VAR3# coins.", "You have 12 coins."},
    {"#VAR03# = #VAR3#", "12 = 12"},
    {"Debt: #VAR4#", "Debt: -7"},
    {"#VAR7# and #VAR7#, then #VAR3#", "5 and 5, then 12"},
    {"#VAR12# / #CTR1# turns", "99 / 9 turns"},
    // Malformed ones stay as they stand; the search goes on after them.
    {"Ends in #VAR", "Ends in #VAR"},
    {"Ends in #VAR3", "Ends in #VAR3"},
    {"#VARx# and #VAR3#", "#VARx# and 12"},
    {"#VAR1x# #VAR# #CTR1#", "#VAR1x# #VAR# 9"},
    {"#VAR26# #CTR99#", "#VAR26# #CTR99#"},
    {"The $ADJECTIVE$ $NOUN$ $PREPOSITION$ the $OBJECT$.", "The brass lamp in the box."},
    {"You $VERB$, $NAME$.", "You grab, Wizard."},
    {"[$ADJECTIVE$$NOUN$]", "[]", ""},
    {"Cost: $5", "Cost: $5"},
    {"xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx$NOUN$",  // 78 grows to 94
     "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxabcdefgh",
     "ABCDEFGHIJKLMNOPQRSTUV"},
};

TEST_F(DescribeTest, PlaceholdersAreFilledIn) {
    world.variables[3] = 12;
    world.variables[4] = -7;
    world.variables[7] = 5;
    world.variables[12] = 99;
    world.counters[1] = 9;
    Thing(200, "LAMP", "a lamp", 2);
    Noun(200).adjective = "BRASS";
    parser.command.preposition_word = "IN";
    parser.command.object_word = "BOX";
    parser.command.typed_verb = "grab";
    parser.command.name_word = "Wizard";
    for (const PlaceholderCase& c : kPlaceholderCases) {
        parser.command.noun_word = c.noun;
        // The adjective comes from the noun's record, not from the command's words, so the number
        // has to agree with the word.
        parser.command.noun_number = parser.command.noun_word == "LAMP" ? 200 : 0;
        world.messages[1] = UseLines({c.line});
        // The page count is not reset in this loop. The 15 rows show one line each, which stays
        // below the 21 that bring a pause; a table of more than 21 rows would need a reset.
        Describe("MESSAGE", 1, parser.command);
        EXPECT_EQ(Output(), std::string(c.shown) + "\n") << "line: " << c.line;
    }
}

// Splits output into the lines before a pause, the pause itself and the lines after it.
void ExpectPauseAfter(const std::vector<std::string>& lines, int before, int total) {
    // The pause takes at least one line of its own. Without this check the subtraction below could
    // wrap round and the indexing run past the end.
    ASSERT_GE(lines.size(), static_cast<std::size_t>(total + 1));
    for (int i = 0; i < before; ++i) EXPECT_EQ(lines[i], "L" + std::to_string(i + 1));
    // Counted from the back, so the pause may take any number of lines: with 25 lines in all and
    // 21 before it, the last 4 are the text's.
    std::size_t after = lines.size() - (total - before);
    std::string pause;
    for (std::size_t i = before; i < after; ++i) pause += lines[i] + "|";
    EXPECT_NE(pause.find("RETURN"), std::string::npos) << "pause shown as: " << pause;
    for (int i = before; i < total; ++i) EXPECT_EQ(lines[after + (i - before)], "L" + std::to_string(i + 1));
}

TEST_F(DescribeTest, ALongTextPausesAfterEveryScreenful) {
    std::vector<std::string> text;
    for (int i = 1; i <= 25; ++i) text.push_back("L" + std::to_string(i));
    world.messages[1] = UseLines(text);
    // One RETURN is enough, since 25 lines cross the limit of 21 once. The 4 lines after the pause
    // are the new count.
    InstallMemoryConsole("\n");
    Describe("MESSAGE", 1, parser.command);
    ExpectPauseAfter(SplitLines(Output()), 21, 25);
    EXPECT_EQ(console.pager.lines, 4);

    // Lines written before count towards the screenful too.
    world.messages[1].line_count = 3;
    InstallMemoryConsole("\n");
    // One more line makes 21, so the pause falls between L1 and L2, and the two lines after it are
    // counted afresh.
    console.pager.lines = 20;
    Describe("MESSAGE", 1, parser.command);
    ExpectPauseAfter(SplitLines(Output()), 1, 3);
    EXPECT_EQ(console.pager.lines, 2);
}

TEST_F(DescribeTest, TextsAnywhereInALongFileShowTheirOwnLines) {
    // Texts that begin late in what was read before, run past it, lie before
    // it, or end at the file's last line.
    std::vector<std::string> text;
    for (int i = 1; i <= 200; ++i) text.push_back("R" + std::to_string(i));
    UseLines(text);
    const struct {
        int16_t first, count;
        const char* shown;
    } cases[] = {
        {1, 2, "R1\nR2\n"}, {63, 4, "R63\nR64\nR65\nR66\n"}, {10, 1, "R10\n"}, {198, 3, "R198\nR199\nR200\n"},
        {130, 1, "R130\n"},
    };
    // The order of the rows matters: the file stays open throughout, so each text meets whatever
    // the earlier ones left in memory.
    for (const auto& c : cases) {
        world.messages[1] = DescriptionRef{c.first, c.count};
        InstallMemoryConsole();
        Describe("MESSAGE", 1, parser.command);
        EXPECT_EQ(Output(), c.shown) << "text from line " << c.first;
    }
}

// A file larger than the blocks kept in memory: texts anywhere, in a random
// order, show their own lines whatever was read and let go before them.
TEST_F(DescribeTest, RandomTextsOfAFileLargerThanItsCacheShowTheirOwnLines) {
    std::vector<std::string> text;
    for (int i = 1; i <= 9000; ++i) text.push_back("R" + std::to_string(i));
    UseLines(text);
    unsigned seed = 7;
    // A fixed seed repeats the same sequence in every run. Unsigned overflow wraps by definition,
    // and dividing by 65536 keeps the upper half of a 32-bit value, enough to cover a range of
    // 9000.
    auto next = [&seed](unsigned range) { return (seed = seed * 1103515245 + 12345) / 65536 % range; };
    for (int round = 0; round < 400; ++round) {
        auto first = static_cast<int16_t>(1 + next(9000));
        auto count = static_cast<int16_t>(1 + next(std::min(20u, 9001u - first)));
        std::string expected;
        for (int line = first; line < first + count; ++line) expected += "R" + std::to_string(line) + "\n";
        world.messages[1] = DescriptionRef{first, count};
        InstallMemoryConsole();
        // At most 20 lines follow, so a count restarted for each round never reaches a pause.
        console.pager.Restart();
        Describe("MESSAGE", 1, parser.command);
        ASSERT_EQ(Output(), expected) << "text from line " << first;
    }
}

TEST_F(DescribeTest, ALineShownAgainIsFilledInAgain) {
    world.messages[1] = UseLines({"#VAR1# coins", "no coins"});
    // The 3 comes back after -40, so a filled-in line kept from an earlier showing would be
    // caught.
    for (int16_t coins : {3, -40, 3}) {
        world.variables[1] = coins;
        Describe("MESSAGE", 1, parser.command);
        EXPECT_EQ(Output(), std::to_string(coins) + " coins\nno coins\n");
    }
}

using DescribeDeathTest = DescribeTest;

TEST_F(DescribeDeathTest, AReferencePastTheEndOfTheFileEndsTheGame) {
    world.messages[1] = UseLines({"one", "two"});
    // The file ends with record 2, so the third line asked for does not exist. The empty pattern
    // accepts whatever the game prints on its way out.
    world.messages[1].line_count = 3;
    EXPECT_EXIT(Describe("MESSAGE", 1, parser.command), ::testing::ExitedWithCode(1), "");
}

// A description file that shrinks under the game ends it with one line, as
// a read error does, when a text past its new end is shown.
TEST_F(DescribeDeathTest, AFileThatShrankEndsTheGameAtATextPastItsEnd) {
    std::vector<std::string> text;
    for (int i = 1; i <= 200; ++i) text.push_back("R" + std::to_string(i));
    UseLines(text);
    world.messages[1] = DescriptionRef{1, 2};
    Describe("MESSAGE", 1, parser.command);
    // Leaves 40 records of 81 bytes, 0 to 39, so R39 is the last line. Record 130 was there when
    // the file was opened and is now past the end.
    ASSERT_EQ(truncate(DescriptionPath().c_str(), 40 * 81), 0);
    world.messages[1] = DescriptionRef{130, 2};
    EXPECT_EXIT(Describe("MESSAGE", 1, parser.command), ::testing::ExitedWithCode(1), "");
}

}  // namespace
