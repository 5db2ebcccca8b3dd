// Line clean-up and the creature a line is addressed to.
#include <string>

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
        EXPECT_EQ(line.str(), c.line) << "typed: " << c.typed;
        EXPECT_EQ(addressee.name_number, c.name_number) << "typed: " << c.typed;
        EXPECT_EQ(addressee.name_word.str(), c.name_word) << "typed: " << c.typed;
    }
}

TEST_F(ParserWorld, EightyCommasAreCutNotOverrun) {
    Line line = std::string(80, ',');
    CleanInput(line);
    EXPECT_EQ(line.str(), " AND ");
}

}  // namespace
}  // namespace parser_test
