// Sentence analysis: word splitting, word classes, sentence shapes, every
// message, pronouns and the commands of a compound line.
#include <string>
#include <vector>

#include "parser_world.h"

namespace parser_test {
namespace {

TEST_F(ParserWorld, SplitWords) {
    struct Case {
        const char* text;
        const char* words;
    };
    // Noise words are dropped after splitting, so "GET-LAMP.NOW" loses NOW and the last case
    // leaves nothing. An apostrophe counts only inside a word, while "_" and "[" are word
    // characters. A dollar sign and a byte above ASCII only separate words. Longer words are cut
    // to 22 characters: the alphabet ends at V.
    const Case cases[] = {
        {"  GET THE LAMP  ", "GET|LAMP"},
        {"DON'T GO", "DON'T|GO"},
        {"'TIS", "TIS"},
        {"GET-LAMP.NOW", "GET|LAMP"},
        {"A_B X[Y", "A_B|X[Y"},
        {"PUSH $1F", "PUSH|1F"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZ", "ABCDEFGHIJKLMNOPQRSTUV"},
        {"CAF\xC9 OK", "CAF|OK"},
        {"PLEASE A AN MY", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(Joined(SplitWords(c.text), "|"), c.words) << "text: " << c.text;
    EXPECT_EQ(TakeMemoryOutput(), "");
    EXPECT_FALSE(parser.command.abort_rest_of_line);
}

TEST_F(ParserWorld, WordClasses) {
    struct Case {
        const char* word;
        bool noun, creature, preposition, direction, noise, needs_object;
    };
    // The classes overlap: UP is a preposition and a direction, ANY a noun and a preposition. The
    // word functions take "$1F" as a number, but splitting drops the dollar sign, so a typed "$1F"
    // arrives as "1F", which is no noun.
    const Case cases[] = {
        {"42", true, false, false, false, false, false},
        {"-7", true, false, false, false, false, false},
        {"$1F", true, false, false, false, false, false},
        {"1F", false, false, false, false, false, false},
        {"$", false, false, false, false, false, false},
        {"LAMP", true, false, false, false, false, false},
        {"BLADE", true, false, false, false, false, false},
        {"ALL", true, false, false, false, false, false},
        {"ANY", true, false, true, false, false, false},
        {"BOB", false, true, false, false, false, false},
        {"UP", false, false, true, true, false, false},
        {"SPECIAL", false, false, false, true, false, false},
        {"THE", false, false, false, false, true, false},
        {"FIRE", false, false, false, false, false, true},
        {"", false, false, false, false, false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsNounWord(c.word), c.noun) << c.word;
        EXPECT_EQ(IsCreatureWord(c.word), c.creature) << c.word;
        EXPECT_EQ(IsPreposition(c.word), c.preposition) << c.word;
        EXPECT_EQ(IsDirectionWord(c.word), c.direction) << c.word;
        EXPECT_EQ(IsNoiseWord(c.word), c.noise) << c.word;
        EXPECT_EQ(RequiresPreposition(c.word), c.needs_object) << c.word;
    }
}

// The match is exact, in capitals and over the whole word: a trailing blank, a longer word or
// lower case is not noise. A plain TEST is enough because no game world is needed.
TEST(ParserWords, NoiseWords) {
    for (const char* word : {"MY", "ITS", "AN", "A", "NOW", "PLEASE", "THE"})
        EXPECT_TRUE(IsNoiseWord(word)) << word;
    for (const char* word :
         {"", "B", "AM", "ANY", "THEM", "ITS ", "PLEASED", "PLEAS", "the", "a", "MYTH", "NO"})
        EXPECT_FALSE(IsNoiseWord(word)) << word;
}

TEST_F(ParserWorld, SentenceShapes) {
    struct Case {
        const char* command;
        const char* parsed;
        const char *noun_adjective, *object_adjective;
        int noun, object;
    };
    // TURN ON LAMP has no noun before the preposition, so the object serves as the noun too. A
    // number such as 42 is kept as a word but has no record, hence 0. BLADE is replaced by its
    // record's main name, SWORD, and an adjective is kept only if it was typed.
    const Case cases[] = {
        {"GET", "GET|||", "", "", 0, 0},
        {"NORTH QUICKLY", "NORTH|QUICKLY||", "", "", 0, 0},
        {"GET THE BRASS LAMP", "GET|LAMP||", "BRASS", "", kBrassLamp, 0},
        {"PUT RED BALL IN BIG BOX", "PUT|BALL|IN|BOX", "RED", "BIG", kBall, kBox},
        {"PUT BALL IN", "PUT|BALL|IN|", "", "", kBall, 0},
        {"TURN ON LAMP", "TURN|LAMP|ON|LAMP", "", "", kBrassLamp, kBrassLamp},
        {"ASK BOB ABOUT KEY", "ASK|BOB|ABOUT|KEY", "", "", kBob, kKey},
        {"READ 42", "READ|42||", "", "", 0, 0},
        {"GET BLADE", "GET|SWORD||", "", "", kSword, 0},
        {"PLEASE PICK UP MY LAMP", "GET|LAMP||", "", "", kBrassLamp, 0},
    };
    for (const Case& c : cases) {
        // A command that parses writes one newline and nothing else, so a stray message would show
        // here.
        EXPECT_EQ(Parse(c.command), "\n") << "command: " << c.command;
        EXPECT_EQ(Parsed(), c.parsed) << "command: " << c.command;
        EXPECT_EQ(parser.command.noun_adjective.view(), c.noun_adjective) << "command: " << c.command;
        EXPECT_EQ(parser.command.object_adjective.view(), c.object_adjective) << "command: " << c.command;
        EXPECT_EQ(parser.command.noun_number, c.noun) << "command: " << c.command;
        EXPECT_EQ(parser.command.object_number, c.object) << "command: " << c.command;
    }
}

TEST_F(ParserWorld, EveryMessageDropsTheCommand) {
    struct Case {
        const char* command;
        const char* output;
    };
    // A wrong adjective is reported as a noun: no lamp is RED, so RED itself is taken for the
    // noun. LOOK AT has become EXAMINE by the time the noun is looked up, so both give the milder
    // answer for an unknown thing. The last case has thirteen words, one more than a sentence
    // holds.
    const Case cases[] = {
        {"", "\nEh?\n"},
        {"XYZZY", "\nI don't understand XYZZY as a verb.\n"},
        {"GET RED LAMP", "\nI don't understand RED as a noun.\n"},
        {"PUSH $1F", "\nI don't understand 1F as a noun.\n"},
        {"THROW LAMP SWORD", "\nI don't understand SWORD as a preposition\n"},
        {"PUT BALL IN XYZ", "\nI don't understand XYZ as the object of a preposition.\n"},
        {"TURN ON XYZ", "\nI don't understand XYZ as the object of a preposition.\n"},
        {"EXAMINE XYZ", "\nYou see nothing unusual.\n"},
        {"LOOK AT XYZ", "\nYou see nothing unusual.\n"},
        {"NORTH 1 2 3 4 5 6 7 8 9 10 11 12", "\nToo many words in sentence\n"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Parse(c.command), c.output) << "command: " << c.command;
        EXPECT_TRUE(parser.command.abort_rest_of_line) << "command: " << c.command;
        // Also for "PUT BALL IN XYZ", where BALL was a good noun: a dropped command must not leave
        // a number behind for something to act on.
        EXPECT_EQ(parser.command.noun_number, 0) << "command: " << c.command;
    }
}

TEST_F(ParserWorld, QuitThatDoesNotParseIsDropped) {
    // An unknown noun after QUIT is treated as after other verbs: the message is given and the
    // command is dropped.
    EXPECT_EQ(Parse("QUIT XYZ"), "\nI don't understand XYZ as a noun.\n");
    EXPECT_TRUE(parser.command.abort_rest_of_line);
}

TEST_F(ParserWorld, PronounsStandForTheLastNoun) {
    struct Case {
        std::vector<const char*> commands;
        const char* parsed;
        const char* noun_adjective;
    };
    // The remembered word is the one the parser settled on, so IT after BLADE is SWORD, and an
    // adjective typed with it comes back too. A failed command in between, such as XYZZY, does not
    // forget it. With nothing remembered the pronoun leaves the noun empty.
    const Case cases[] = {
        {{"GET LAMP", "DROP IT"}, "DROP|LAMP||", ""},
        {{"GET BRASS LAMP", "DROP THEM"}, "DROP|LAMP||", "BRASS"},
        {{"LOOK", "DROP IT"}, "DROP|||", ""},
        {{"GET LAMP", "THROW IT AT HIM"}, "THROW|LAMP|AT|LAMP", ""},
        {{"GET BALL", "XYZZY", "DROP HER"}, "DROP|BALL||", ""},
        {{"GET BLADE", "DROP IT"}, "DROP|SWORD||", ""},
    };
    for (const Case& c : cases) {
        // The last noun outlives a command, so without this the LOOK case would take up the lamp
        // of the case before.
        parser.last_noun_word.clear();
        for (const char* command : c.commands) Parse(command);
        EXPECT_EQ(Parsed(), c.parsed) << "last command: " << c.commands.back();
        EXPECT_EQ(parser.command.noun_adjective.view(), c.noun_adjective)
            << "last command: " << c.commands.back();
    }
}

// Splits and parses a line as the turn loop does, one summary per command.
std::vector<std::string> ParseLine(const std::string& line) {
    std::string rest = line;
    // One context serves the whole line: once a split has been seen, it stays set for the last
    // command too.
    LineContext context;
    std::vector<std::string> parsed;
    bool more = false;
    do {
        std::size_t then = rest.find(" THEN "), and_at = rest.find(" AND ");
        // npos is the largest value, so the minimum is the nearer separator, and it is npos only
        // when neither is there.
        std::size_t cut = std::min(then, and_at);
        more = cut != std::string::npos;
        std::string command = rest;
        if (more) {
            context.split = true;
            command = rest.substr(0, cut);
            // Five is the length of " AND ". After " THEN " the closing blank stays in front:
            // "NORTH THEN GET LAMP" is cut at 5 and goes on from 10 with " GET LAMP". Word
            // splitting ignores that blank.
            rest = rest.substr(cut + 5);
        }
        // This must be set before parsing, because a command without its own preposition borrows
        // from what follows: PUT SWORD finds IN BOX in "LAMP IN BOX".
        context.rest_of_line = rest;
        parser.command = ParseSentence(command, context);
        // The next command may start with a noun and then needs this verb: after GET LAMP, a bare
        // SWORD becomes GET SWORD.
        context.previous_verb = parser.command.verb_word;
        // A "!" at the end marks a command that stopped the line, after which the loop does not go
        // on to the rest.
        parsed.push_back(parser.command.verb_word + "|" + parser.command.noun_word + "|" +
                         parser.command.preposition_word + "|" + parser.command.object_word +
                         (parser.command.abort_rest_of_line ? "!" : ""));
    } while (!parser.command.abort_rest_of_line && more);
    return parsed;
}

TEST_F(ParserWorld, CompoundLines) {
    struct Case {
        const char* line;
        std::vector<std::string> parsed;
        const char* output;
    };
    // Each command begins its output with a newline, so two newlines stand for two commands tried,
    // and a missing entry shows that the rest was dropped. With no verb before it, LAMP AND SWORD
    // keeps a blank verb. In the case with numbers the second part has exactly twelve words as
    // typed; the GET put in front does not make it too long.
    const Case cases[] = {
        {"GET LAMP AND SWORD", {"GET|LAMP||", "GET|SWORD||"}, "\n\n"},
        {"GET LAMP AND RED BALL", {"GET|LAMP||", "GET|BALL||"}, "\n\n"},
        {"PUT SWORD AND LAMP IN BOX", {"PUT|SWORD|IN|BOX", "PUT|LAMP|IN|BOX"}, "\n\n"},
        {"PUT SWORD AND LAMP IN BOX AND GO NORTH",
         {"PUT|SWORD|IN|BOX", "LAMP|IN|BOX|!"},
         "\n\nYou need a preposition and object whenever you try to \"PUT LAMP\"!\n"},
        {"GET LAMP AND PUT SWORD",
         {"GET|LAMP||", "PUT|SWORD||!"},
         "\n\nYou need a preposition and object whenever you try to \"PUT SWORD\"!\n"},
        {"PUT XYZ AND GO NORTH",
         {"PUT|XYZ||!"},
         "\nI don't understand XYZ as a noun.\n"
         "You need a preposition and object whenever you try to \"PUT XYZ\"!\n"},
        {"GET LAMP AND XYZ",
         {"GET|LAMP||", "XYZ|||!"},
         "\n\nI don't understand XYZ as either a verb or a noun.\n"},
        {"LAMP AND SWORD", {" |LAMP||", " |SWORD||"}, "\n\n"},
        {"GET LAMP AND SWORD 2 3 4 5 6 7 8 9 10 11 12", {"GET|LAMP||", "GET|SWORD|2|3"}, "\n\n"},
        {"NORTH THEN GET LAMP", {"NORTH|||", "GET|LAMP||"}, "\n\n"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ParseLine(c.line), c.parsed) << "line: " << c.line;
        EXPECT_EQ(TakeMemoryOutput(), c.output) << "line: " << c.line;
    }
}

TEST_F(ParserWorld, PrepositionAsTwelfthWordFindsNoObject) {
    Word preposition, object;
    // IN is the twelfth and last word that fits, so the preposition is found but no object can
    // follow it. The next call adds BOX as a thirteenth word, which is cut off with a message, and
    // the object stays empty.
    EXPECT_FALSE(FindPrepositionAndObject("1 2 3 4 5 6 7 8 9 10 11 IN", preposition, object));
    EXPECT_EQ(preposition.view(), "IN");
    EXPECT_EQ(object.view(), "");
    EXPECT_FALSE(FindPrepositionAndObject("1 2 3 4 5 6 7 8 9 10 11 IN BOX", preposition, object));
    EXPECT_EQ(object.view(), "");
    // Read once after both calls: a single message means that twelve words alone raise none.
    EXPECT_EQ(TakeMemoryOutput(), "Too many words in sentence\n");
}

}  // namespace
}  // namespace parser_test
