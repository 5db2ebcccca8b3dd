// Noun resolution: adjectives, reach, candidates, the question and its answers.
#include <gmock/gmock.h>

#include <string>

#include "parser_world.h"

namespace parser_test {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// Two lamps share one noun, and the table moves them about. The adjective is tried first and reach
// second, so "RUSTY" finds the rusty lamp even when both are elsewhere. Only a choice between
// several lamps within reach is marked ambiguous; with none in reach the first is taken without a
// mark.
TEST_F(ParserWorld, ResolveNounByAdjectiveThenReach) {
    struct Case {
        int brass_at, rusty_at;
        const char* adjective;
        int expected;
        bool ambiguous;
    };
    const Case cases[] = {
        {kRoom, kRoom, "", kRustyLamp, true},             // two within reach: the last, marked
        {kCarried, kWorn, "GREEN", kRustyLamp, true},     // an adjective that fits neither decides nothing
        {kElsewhere, kRoom, "", kRustyLamp, false},       // the only one within reach
        {kElsewhere, kElsewhere, "", kBrassLamp, false},  // none within reach: the first
        {kElsewhere, kElsewhere, "RUSTY", kRustyLamp, false},
        {kRoom, kRoom, "BRASS", kBrassLamp, false},
    };
    for (const Case& c : cases) {
        Noun(kBrassLamp).location = static_cast<ObjectNumber>(c.brass_at);
        Noun(kRustyLamp).location = static_cast<ObjectNumber>(c.rusty_at);
        parser.command.preferred_adjective = c.adjective;
        // The lower case and the blanks around the word are deliberate: both lookups must find
        // LAMP all the same.
        const NounMatch match = MatchNoun(" lamp ", parser.command);
        EXPECT_EQ(match.number, c.expected) << c.brass_at << " " << c.rusty_at << " " << c.adjective;
        EXPECT_EQ(match.ambiguous, c.ambiguous) << c.brass_at << " " << c.rusty_at << " " << c.adjective;
        // ResolveNoun must give the number that MatchNoun gives, also for an ambiguous word, where
        // the number alone does not show that the choice was open.
        EXPECT_EQ(ResolveNoun(" lamp ", parser.command), c.expected);
    }
    // An unknown word gives 0 and is not ambiguous, so a caller can tell "no such noun" from
    // "which one?".
    EXPECT_EQ(ResolveNoun("XYZ", parser.command), 0);
    EXPECT_FALSE(MatchNoun("XYZ", parser.command).ambiguous);
}

TEST_F(ParserWorld, EmptyAdjectivePicksTheFirstPlainRecord) {
    // An empty preferred adjective equals this record's empty one, so the adjective step settles
    // it before reach counts. That is why 206 wins although it is elsewhere and 207 is in the
    // room.
    Thing(206, "", "LAMP", kElsewhere);
    Thing(207, " ", "LAMP", kRoom);  // a blank adjective is not an empty one
    parser.command.preferred_adjective = "";
    EXPECT_EQ(ResolveNoun("LAMP", parser.command), 206);
    EXPECT_FALSE(MatchNoun("LAMP", parser.command).ambiguous);
}

TEST_F(ParserWorld, ResolveCreatureOnlyGivesCreatures) {
    EXPECT_EQ(ResolveCreature("BOB", parser.command), kBob);
    // BALL is a known noun, but a thing, so it counts as not found here.
    EXPECT_EQ(ResolveCreature("BALL", parser.command), 0);
}

TEST_F(ParserWorld, AnswersToWhichLamp) {
    struct Case {
        const char* answer;
        int chosen;
    };
    const Case cases[] = {
        {"RUSTY\n", kRustyLamp}, {"THE RUSTY ONE\n", kRustyLamp},
        {"BRASS\n", kBrassLamp}, {"BRASS, NO, RUSTY\n", kRustyLamp},  // the later candidate wins
        {"GREEN\n", 0},          {"\n", 0},
    };
    // With the rusty lamp in the room as well, LAMP has two candidates within reach and the parser
    // has to ask.
    Noun(kRustyLamp).location = kRoom;
    for (const Case& c : cases) {
        // The answer must be waiting in the console before the command is parsed, because the
        // question is asked and read during parsing.
        InstallMemoryConsole(c.answer);
        Single("GET LAMP");
        std::string shown = TakeMemoryOutput();
        EXPECT_THAT(shown, HasSubstr("\nWhich \"LAMP\", the BRASS LAMP or the RUSTY LAMP?\n")) << c.answer;
        // An answer that picks no candidate, such as "GREEN" or an empty line, drops the rest of
        // the line. The question is not put a second time.
        EXPECT_EQ(parser.command.abort_rest_of_line, c.chosen == 0) << c.answer;
        if (c.chosen != 0) {
            EXPECT_EQ(parser.command.noun_number, c.chosen) << c.answer;
        } else {
            EXPECT_THAT(shown, HasSubstr("Please repeat your command again and this time try to\n"
                                         "be more specific about which \"LAMP\" you mean.\n"))
                << c.answer;
        }
    }
}

TEST_F(ParserWorld, ChosenLampStaysChosenForTheCommand) {
    Noun(kRustyLamp).location = kRoom;
    InstallMemoryConsole("RUSTY\n");
    Single("GET LAMP");
    ASSERT_EQ(parser.command.noun_number, kRustyLamp);
    // Clearing the adjective leaves only the choice itself to go by. Two lamps in the room would
    // also resolve to the rusty one, the last, but marked ambiguous, so the check of the mark is
    // the one that proves the choice was kept.
    parser.command.preferred_adjective = "";
    EXPECT_EQ(ResolveNoun("LAMP", parser.command), kRustyLamp);
    EXPECT_FALSE(MatchNoun("LAMP", parser.command).ambiguous);
}

TEST_F(ParserWorld, FiveCandidatesAreAskedSixAreNot) {
    const char* adjectives[] = {"GOLD", "SILVER", "COPPER", "TIN", "LEAD", "IRON"};
    // Six records are emptied although five are filled, so that nothing left in 205 joins the
    // first question.
    for (int i = 0; i < 6; ++i) Noun(200 + i) = NounRecord{};
    for (int i = 0; i < 5; ++i) Thing(200 + i, adjectives[i], "COIN", kRoom);
    InstallMemoryConsole("LEAD\n");
    Single("GET COIN");
    EXPECT_THAT(TakeMemoryOutput(),
                HasSubstr("Which \"COIN\", the GOLD COIN or the SILVER COIN or the COPPER COIN"
                          " or the TIN COIN or the LEAD COIN?\n"));
    EXPECT_EQ(parser.command.noun_number, 204);

    // A carried coin is within reach just like those in the room, which makes six. The waiting
    // "LEAD" must not help now, since no question is asked and the command is dropped at once.
    Thing(205, adjectives[5], "COIN", kCarried);
    InstallMemoryConsole("LEAD\n");
    Single("GET COIN");
    std::string shown = TakeMemoryOutput();
    EXPECT_THAT(shown, Not(HasSubstr("Which")));
    EXPECT_EQ(shown,
              "\nPlease repeat your command again and this time try to\n"
              "be more specific about which \"COIN\" you mean.\n");
    EXPECT_TRUE(parser.command.abort_rest_of_line);
    // A new command is passed so that nothing resolved earlier can narrow the match. Code that
    // walks the candidates must stop at five, not at the count: here the count is 6 while index 4
    // holds the last one kept.
    const NounMatch coins = MatchNoun("COIN", ParsedCommand{});
    EXPECT_EQ(coins.candidate_count, 6);  // all six counted, the first five kept
    EXPECT_EQ(coins.candidates[4].number, 204);
}

TEST_F(ParserWorld, AmbiguousObjectNamesTheObject) {
    // Only the object is in doubt: there is one BALL, but now a BIG and a SMALL BOX. The empty
    // answer drops the command, yet the noun found before the question stays set.
    Thing(206, "SMALL", "BOX", kRoom);
    InstallMemoryConsole("\n");
    Single("PUT BALL IN BOX");
    std::string shown = TakeMemoryOutput();
    EXPECT_THAT(shown, HasSubstr("Which \"BOX\", the BIG BOX or the SMALL BOX?\n"));
    EXPECT_THAT(shown, HasSubstr("be more specific about which \"BOX\" you mean.\n"));
    EXPECT_EQ(parser.command.noun_number, kBall);
    EXPECT_TRUE(parser.command.abort_rest_of_line);
}

}  // namespace
}  // namespace parser_test
