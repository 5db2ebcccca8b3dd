// The words the records share: two records of one name, a name that is also a
// verb, a creature named as a thing, synonyms, pronouns, and names changed
// after the first lookup. Each answer, and each question with its order of
// candidates, is the one a scan of every record gives.
#include <string>

#include "parser_world.h"

namespace parser_test {
namespace {

constexpr int kGreenLamp = 206, kCandle = 207, kGoldKey = 208;
constexpr int kBallCreature = 301;

class SharedWords : public ParserWorld {
  protected:
    void SetUp() override {
        ParserWorld::SetUp();
        Thing(kGreenLamp, "GREEN", "LAMP", kRoom);  // with the brass lamp: two lamps in the room
        Thing(kCandle, "WAX", "CANDLE", kRoom);
        fixture::Synonyms(kCandle, " CANDLE LIGHT ");  // a verb among the synonyms
        Thing(kGoldKey, "", "GOLD KEY", kElsewhere);   // a name with a blank inside
        fixture::Being(kBallCreature, "BALL", kRoom);  // named as the red ball
    }
};

TEST_F(SharedWords, CommandsResolveAsTheScanDid) {
    struct Case {
        std::vector<const char*> commands;  // the last one is checked
        const char* answer;                 // typed to a which-question
        const char* parsed;
        int noun_number, object_number;
        const char* shown;  // by the last command
    };
    const Case cases[] = {
        {{"GET LAMP"},
         "GREEN\n",
         "GET|LAMP||",
         kGreenLamp,
         0,
         "\nWhich \"LAMP\", the BRASS LAMP or the GREEN LAMP?\nGREEN\n\n"},
        {{"GET RUSTY LAMP"}, "", "GET|LAMP||", kRustyLamp, 0, "\n"},  // the adjective decides, wherever it is
        {{"GET BALL"}, "", "GET|BALL||", kBallCreature, 0, "\n"},     // the creature's empty adjective fits
                                                                      // first
        {{"GET RED BALL"}, "", "GET|BALL||", kBall, 0, "\n"},
        {{"PUT BALL IN LAMP"},
         "BRASS\n",
         "PUT|BALL|IN|LAMP",
         kBallCreature,
         kBrassLamp,
         "\nWhich \"LAMP\", the BRASS LAMP or the GREEN LAMP?\nBRASS\n\n"},
        {{"LIGHT LIGHT"}, "", "LIGHT|CANDLE||", kCandle, 0, "\n"},  // a verb, then a synonym
        {{"TURN ON LIGHT"}, "", "TURN|CANDLE|ON|CANDLE", kCandle, kCandle, "\n"},
        {{"GET BLADE"}, "", "GET|SWORD||", kSword, 0, "\n"},
        {{"GET CANDLE", "DROP IT"}, "", "DROP|CANDLE||", kCandle, 0, "\n"},
        {{"GET RED BALL", "THROW IT AT BOB"}, "", "THROW|BALL|AT|BOB", kBall, kBob, "\n"},
        {{"GET LAMP", "DROP IT"},
         "BRASS\n",
         "DROP|LAMP||",
         kBrassLamp,
         0,
         "\nWhich \"LAMP\", the BRASS LAMP or the GREEN LAMP?\nBRASS\n\n"},
        {{"GET WAX BALL"}, "", "GET|WAX|BALL|!", 0, 0, "\nI don't understand WAX as a noun.\n"},
    };
    for (const Case& c : cases) {
        parser.last_noun_word.clear();
        std::string shown;
        for (const char* command : c.commands) {
            InstallMemoryConsole(c.answer);
            shown = Parse(command);
        }
        const std::string& last = c.commands.back();
        EXPECT_EQ(Parsed(), c.parsed) << last;
        EXPECT_EQ(parser.command.noun_number, c.noun_number) << last;
        EXPECT_EQ(parser.command.object_number, c.object_number) << last;
        EXPECT_EQ(shown, c.shown) << last;
    }
}

TEST_F(SharedWords, WordClassesAndAddressees) {
    struct Case {
        const char* word;
        bool noun, creature, verb;
        int creature_number;  // ResolveCreature, and the addressee of "WORD, SING"
    };
    const Case cases[] = {
        {"LAMP", true, false, false, 0},  {"BALL", true, true, false, kBallCreature},
        {"LIGHT", true, false, true, 0},  {"BLADE", true, false, false, 0},
        {"SWORD", true, false, false, 0}, {"BOB", false, true, false, kBob},
        {"GET", false, false, true, 0},   {"IT", true, false, false, 0},
        {"HIM", true, false, false, 0},   {"XYZZY", false, false, false, 0},
    };
    for (const Case& c : cases) {
        parser.command = ParsedCommand{};
        EXPECT_EQ(IsNounWord(c.word), c.noun) << c.word;
        EXPECT_EQ(IsCreatureWord(c.word), c.creature) << c.word;
        EXPECT_EQ(IsNounOrCreatureWord(c.word), c.noun || c.creature) << c.word;
        EXPECT_EQ(IsVerbWord(c.word), c.verb) << c.word;
        EXPECT_EQ(ResolveCreature(c.word, parser.command), c.creature_number) << c.word;
        Line line = std::string(c.word) + ", SING";
        CleanInput(line);
        EXPECT_EQ(FindAddressedCreature(line).name_number, c.creature_number) << c.word;
    }
    // A pronoun the command before resolved to a creature addresses it.
    parser.command.noun_word = "HIM";
    parser.command.noun_number = kBallCreature;
    EXPECT_EQ(ResolveCreature("HIM", parser.command), kBallCreature);
}

TEST_F(SharedWords, WordsWithBlanksResolveByName) {
    parser.command.preferred_adjective = "";
    EXPECT_EQ(ResolveNoun(" gold key ", parser.command), kGoldKey);
    fixture::Synonyms(kBox, " BIG BOX CRATE ");
    EXPECT_EQ(ResolveNoun("BOX CRATE", parser.command), kBox);  // two listed words in a row
    EXPECT_EQ(ResolveNoun("BIG", parser.command), kBox);
    EXPECT_EQ(ResolveNoun("BOX  CRATE", parser.command), 0);
}

TEST_F(SharedWords, NamesChangedAfterALookupAreSeen) {
    parser.command.preferred_adjective = "";
    ASSERT_EQ(ResolveCreature("ROBERT", parser.command), 0);
    fixture::Synonyms(kBob, " BOB ROBERT ");
    EXPECT_EQ(ResolveCreature("ROBERT", parser.command), kBob);
    fixture::Synonyms(kBob, " BOB ROBERT ", false);  // the list out of force: the name again
    EXPECT_EQ(ResolveCreature("ROBERT", parser.command), 0);
    EXPECT_EQ(ResolveCreature("BOB", parser.command), kBob);
    fixture::Named(kCandle, "TAPER");  // the synonyms stay in force over the new name
    EXPECT_EQ(ResolveNoun("TAPER", parser.command), 0);
    EXPECT_EQ(ResolveNoun("CANDLE", parser.command), kCandle);
    fixture::Named(kBall, "GLOBE");
    EXPECT_EQ(ResolveNoun("BALL", parser.command), kBallCreature);
    EXPECT_EQ(ResolveNoun("GLOBE", parser.command), kBall);
    fixture::Size(10, 209, 300);  // the last creature gone
    EXPECT_EQ(ResolveNoun("BALL", parser.command), 0);

    WordList words = SplitWords("LIGHT CANDLE");
    Word typed;
    fixture::VerbSynonyms(60, " LIGHT ");  // DUMMY_VERB3
    ASSERT_TRUE(NormaliseVerb(words, " ", typed));
    EXPECT_EQ(Joined(words, " "), "DUMMY_VERB3 CANDLE");
    EXPECT_EQ(typed.view(), "light");
}

}  // namespace
}  // namespace parser_test
