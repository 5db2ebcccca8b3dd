// Verb normalisation: abbreviations, two-word verbs, everyday, game and room synonyms.
#include <random>
#include <string>

#include "parser_world.h"

namespace parser_test {
namespace {

struct NormaliseCase {
    const char* typed;
    const char* words;
    // The verb as the player put it, in lower case and with both words of a two-word verb. It is a
    // single blank when no verb was found and there was none before.
    const char* typed_verb;
    bool is_verb;
    // A first word that is no verb takes its typed verb from here: with "GET" before it, "X" gives
    // "get" but still reports false.
    const char* previous_verb = " ";
};

// The forms meet in a fixed order. Abbreviations are whole words, so "EX" and "EXT" lead to
// different verbs. Two-word verbs need their words side by side: "PICK UP LAMP" becomes "GET
// LAMP", but "PICK LAMP UP" is left as it is. Some pairs are evened out before the typed verb is
// taken, so "LOOK IN BOX" reports "look at" and "GO IN" reports "go into".
const NormaliseCase kNormaliseCases[] = {
    {"N", "NORTH", "north", true},
    {"I", "INVENTORY", "inventory", true},
    {"Q", "QUIT", "quit", true},
    {"NW", "NORTHWEST", "northwest", true},
    {"EX LAMP", "EXAMINE LAMP", "examine", true},
    {"EXT LAMP", "EXTINGUISH LAMP", "extinguish", true},
    {"LEAVE", "EXIT", "exit", true},
    {"X", "X", " ", false},
    {"X", "X", "get", false, "GET"},
    {"PICK UP LAMP", "GET LAMP", "pick up", true},
    {"PICK LAMP UP", "PICK LAMP UP", " ", false},
    {"TAKE OFF COAT", "REMOVE COAT", "take off", true},
    {"TAKE COAT", "GET COAT", "take", true},
    {"CAST NET", "THROW NET", "cast", true},
    {"SCREAM", "YELL", "scream", true},
    {"INSPECT BOX", "EXAMINE BOX", "inspect", true},
    {"KILL BOB", "ATTACK BOB", "kill", true},
    {"TOUCH WALL", "PUSH WALL", "touch", true},
    {"SHOOT GUN", "FIRE GUN", "shoot", true},
    {"SHUT DOOR", "CLOSE DOOR", "shut", true},
    {"CLOSE DOOR", "CLOSE DOOR", "close", true},
    {"LOOK IN BOX", "EXAMINE BOX", "look at", true},
    {"LOOK AT BOX", "EXAMINE BOX", "look at", true},
    {"GO IN", "ENTER", "go into", true},
    {"GO INTO HUT", "ENTER HUT", "go into", true},
    {"GO NORTH", "GO NORTH", " ", false},
    {"TALK TO BOB", "TELL BOB", "talk to", true},
    {"TALK WITH BOB", "TELL BOB", "talk with", true},
    {"PUT DOWN LAMP", "DROP LAMP", "put down", true},
    {"PUT ON HAT", "WEAR HAT", "put on", true},
    {"PUT OUT LAMP", "EXTINGUISH LAMP", "put out", true},
    {"PUT HAT ON TABLE", "PUT HAT ON TABLE", "put", true},
    {"PLACE HAT", "PUT HAT", "place", true},
    {"CHANGE_LOCATION", "CHANGE_LOCATIONS", "change_locations", true},
    {"JUMP", "DUMMY_VERB1", "jump", true},
    {"HOP", "DUMMY_VERB26", "hop", true},   // listed twice: the higher position wins
    {"LEAP", "DUMMY_VERB3", "leap", true},  // the room's own verb wins over the game's
    {"TAKE", "GET", "take", true},          // already GET before the game's lists are read
    {"VERB", "VERB", "verb", true},
};

TEST_F(ParserWorld, NormaliseVerb) {
    // The three lists overlap on purpose. HOP stands at 56 and 57, LEAP at 56 and in the room, and
    // TAKE is an everyday synonym too, so the table can tell which list wins.
    fixture::VerbSynonyms(56, " JUMP HOP LEAP ");  // DUMMY_VERB1
    fixture::VerbSynonyms(57, " HOP ");            // DUMMY_VERB26
    fixture::VerbSynonyms(58, " TAKE ");           // DUMMY_VERB2
    Room(kRoom).local_verb = "DUMMY_VERB3";
    Room(kRoom).local_synonyms = " CLIMB LEAP ";
    for (const NormaliseCase& c : kNormaliseCases) {
        // The word list is rewritten in place and the typed verb is handed back by reference, so
        // both are made new for each case.
        WordList words = SplitWords(c.typed);
        Word typed_verb;
        bool is_verb = NormaliseVerb(words, c.previous_verb, typed_verb);
        EXPECT_EQ(Joined(words, " "), c.words) << "typed: " << c.typed;
        EXPECT_EQ(typed_verb.view(), c.typed_verb) << "typed: " << c.typed;
        EXPECT_EQ(is_verb, c.is_verb) << "typed: " << c.typed;
    }
}

// The verb and direction facts the normalisation hands on are those the
// verb table gives the word it leaves, over random commands of verbs, their
// synonyms and forms, directions and other words.
TEST_F(ParserWorld, NormalisedVerbWordAsTheTableSays) {
    // NORTH is both a direction and a game synonym here, so the direction fact must belong to the
    // word left at the end, not to the one typed.
    fixture::VerbSynonyms(56, " JUMP HOP LEAP NORTH ");
    Room(kRoom).local_verb = "DUMMY_VERB3";
    Room(kRoom).local_synonyms = " CLIMB LEAP ";
    const char* kWords[] = {"N",   "NORTH", "NW", "U",     "LOOK",
                            "AT",  "PICK",  "UP", "TAKE",  "OFF",
                            "HOP", "LEAP",  "X",  "LAMP",  "CHANGE_LOCATION",
                            "GO",  "IN",    "EX", "CLIMB", "VERB",
                            "PUT", "DOWN"};
    // A fixed seed gives the same 500 commands on each run, so a failure can be repeated.
    std::mt19937 rng(25);
    for (int i = 0; i < 500; ++i) {
        std::string typed;
        // Zero to three words, each followed by a blank. Zero gives an empty command, which must
        // be answered without a verb word to look at.
        for (unsigned n = rng() % 4; n-- > 0;) typed += std::string(kWords[rng() % std::size(kWords)]) + " ";
        WordList words = SplitWords(typed);
        Word typed_verb;
        VerbWord verb = NormaliseVerbWord(words, " ", typed_verb);
        // The table is asked again about the word that normalisation left in first place, so the
        // facts handed on cannot drift from a fresh lookup.
        EXPECT_EQ(verb.is_verb, IsVerbWord(words.at(1).view())) << "typed: " << typed;
        EXPECT_EQ(verb.direction, IsDirectionWord(words.at(1).view())) << "typed: " << typed;
    }
}

}  // namespace
}  // namespace parser_test
