// Line clean-up and the creature a line is addressed to.
#include <random>
#include <string>

#include "base/words.h"
#include "parser_world.h"

namespace parser_test {
namespace {

struct CleanCase {
    const char* typed;
    const char* line;  // after both steps
    int name_number;
    const char* name_word;
};

const CleanCase kCleanCases[] = {
    {"GET LAMP, SWORD", "GET LAMP AND SWORD", 0, ""},
    {"GET LAMP,,SWORD", "GET LAMP AND SWORD", 0, ""},
    {"GET LAMP;SWORD", "GET LAMP AND SWORD", 0, ""},
    {"GET LAMP AND THEN SWORD", "GET LAMP AND SWORD", 0, ""},
    {"PUT COIN IN TO SLOT", "PUT COIN INTO SLOT", 0, ""},
    {"STAND NEXT TO TREE", "STAND NEAR TREE", 0, ""},
    {"STAND NEAR BY TREE", "STAND BY TREE", 0, ""},
    {"IN TO HUT", "IN TO HUT", 0, ""},  // no blank before the phrase
    {"BOB, GIVE ME THE KEY", " GIVE ME THE KEY  ", kBob, "Bob"},
    {"EVERYONE, SING", " SING  ", 107, "Everyone"},
    {"ANYBODY HELP", " HELP ", 106, "Anybody"},
    {"BOB", " ", kBob, "Bob"},
    {"LAMP, NORTH", "LAMP AND NORTH", 0, ""},
    {"", "", 0, ""},
};

TEST_F(ParserWorld, CleanInputAndAddressedCreature) {
    for (const CleanCase& c : kCleanCases) {
        Line line = c.typed;
        CleanInput(line);
        Addressee addressee = FindAddressedCreature(line);
        EXPECT_EQ(line.view(), c.line) << "typed: " << c.typed;
        EXPECT_EQ(addressee.name_number, c.name_number) << "typed: " << c.typed;
        EXPECT_EQ(addressee.name_word.view(), c.name_word) << "typed: " << c.typed;
    }
}

// The addressed creature when its word names other records too, when it is a
// verb, when a creature's synonyms change during play, and when the word was
// resolved for the command before (a pronoun): the creatures' own scan must
// answer as the scan of every record did.
TEST_F(ParserWorld, AddressedCreatureAmongOtherWords) {
    struct Case {
        const char* typed;
        ObjectNumber name_number;
    };
    const Case cases[] = {
        {"BALL, HELLO", 301}, {"GET LAMP", 0},     {"ROBERT, SING", kBob},
        {"GET LAMP", kBob},   {"HIM, SING", kBob}, {"BOX, OPEN", 0},
    };
    fixture::Being(301, "BALL", kRoom);  // a thing of the room has the name too
    for (const Case& c : cases) {
        if (std::string(c.typed) == "ROBERT, SING") {
            fixture::Synonyms(kBob, " BOB ROBERT GET ");  // a verb among them
        }
        if (std::string(c.typed) == "HIM, SING") {
            parser.command.noun_word = "HIM";
            parser.command.noun_number = kBob;
        }
        Line line = c.typed;
        CleanInput(line);
        EXPECT_EQ(FindAddressedCreature(line).name_number, c.name_number) << "typed: " << c.typed;
    }
    fixture::Synonyms(kBob, " ROBERT ");
    Line line = "BOB, SING";
    CleanInput(line);
    EXPECT_EQ(FindAddressedCreature(line).name_number, 0) << "a synonym list that lost the name";
}

// Every rewrite applied in turn, as the clean-up did before it first looked
// whether a line needs any.
Line RewrittenInTurn(Line line) {
    const char* kRewrites[][2] = {{",", " AND "},         {";", " AND "},          {"  ", " "},
                                  {" AND AND ", " AND "}, {" AND THEN ", " AND "}, {" IN TO ", " INTO "},
                                  {" NEAR BY ", " BY "},  {" NEXT TO ", " NEAR "}};
    for (const auto& rewrite : kRewrites) ReplaceAll(rewrite[0], rewrite[1], line, false);
    return line;
}

TEST_F(ParserWorld, CleanInputAsEveryRewriteInTurn) {
    const char* kPieces[] = {" ",  "  ",   ",",  ";",    "AND", "THEN", "IN",
                             "TO", "NEAR", "BY", "NEXT", "GET", "A"};
    std::mt19937 rng(25);
    for (int i = 0; i < 1000; ++i) {
        std::string typed;
        for (unsigned n = rng() % 12; n-- > 0;) typed += kPieces[rng() % std::size(kPieces)];
        Line line = typed;
        CleanInput(line);
        EXPECT_EQ(line.view(), RewrittenInTurn(typed).view()) << "typed: " << typed;
    }
}

TEST_F(ParserWorld, EightyCommasAreCutNotOverrun) {
    Line line = std::string(80, ',');
    CleanInput(line);
    EXPECT_EQ(line.view(), " AND ");
}

}  // namespace
}  // namespace parser_test
