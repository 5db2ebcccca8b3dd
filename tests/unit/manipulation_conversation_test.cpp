// TELL and ASK: refusals for everything, things and creatures that do not
// talk, and the conversations, which teach nothing and change nothing.
#include "creature_world.h"

namespace {

using namespace creature_world;
using Conversation = CreatureWorld;

// Runs TELL and ASK through a table of words and compares the whole answer for each. The table
// goes from refusals of ALL, through things and creatures that cannot answer, to the witch, who
// does talk. All cases share one world, so the locations compared at the end show that none of the
// conversations moved the rock or the witch.
TEST_F(Conversation, AnswersComeByWhatIsAddressedAndTheSubject) {
    // Command hands its function three words, while TalkTo takes only the one addressed and the
    // subject, so the preposition is dropped here.
    auto tell = [](const Word& noun, const Word&, const Word& object) {
        TalkTo(fixture::TestTurn(), noun, object);
    };
    auto ask = [](const Word& noun, const Word&, const Word& object) {
        AskAbout(fixture::TestTurn(), noun, object);
    };
    struct Case {
        // Chooses between the two verbs, whose answers differ for the same words: without a
        // subject, telling the witch is pleasant conversation, while asking her demands one.
        // Asking the troll without a subject still gives its silence, so that answer comes ahead
        // of the demand.
        bool telling;
        const char* noun;
        const char* object;
        const char* shown;
    } cases[] = {
        {true, "ALL", "", "You can only talk with one person at a time about one subject at a time!\n"},
        {false, "WITCH", "ALL", "You can only talk with one person at a time about one subject at a time!\n"},
        {true, "ROCK", "", "Talking with the rock is kind of silly, since the \nrock can't talk back!\n"},
        {false, "ROCK", "WITCH",
         "Asking the rock questions is kind of silly, since the \nrock can't answer back!\n"},
        {true, "GHOST", "", "Talking with the ghost is kind of silly, since the \nghost can't talk back!\n"},
        {true, "TROLL", "ROCK", "The troll just listens to you, but remains strangely silent.\n"},
        {false, "TROLL", "", "The troll just listens to you, but remains strangely silent.\n"},
        {true, "WITCH", "",
         "You spend a few minutes in pleasant conversation with the witch.\n"
         "However, you don't learn anything that you didn't already know.\n"},
        {true, "WITCH", "ROCK",
         "You spend a few minutes in pleasant conversation with the witch\n"
         "chatting about the rock.\n"
         "However, you don't learn anything that you didn't already know.\n"},
        {false, "WITCH", "", "You must ask the witch ABOUT something!\n"},
        {false, "WITCH", "WEATHER",
         "The witch tells you all about the weather, but the witch\n"
         "isn't exactly a fountain of knowledge and you don't learn\n"
         "anything that you didn't already know.\n"},
    };
    // The rock serves both as something addressed and as a subject. The weather is never placed
    // here, yet asking about it gets an answer.
    Item(200, "ROCK", kHall);
    for (const Case& c : cases) {
        std::string shown = c.telling ? Command("TELL", "tell", c.noun, "ABOUT", c.object, tell)
                                      : Command("ASK", "ask", c.noun, "ABOUT", c.object, ask);
        // The message names the verb and both words, since a failure inside the loop would not
        // otherwise tell which case it was.
        EXPECT_EQ(shown, c.shown) << (c.telling ? "tell " : "ask ") << c.noun << " about " << c.object;
    }
    EXPECT_EQ(Noun(200).location, kHall);
    EXPECT_EQ(Creature(kWitch).location, kHall);
}

}  // namespace
