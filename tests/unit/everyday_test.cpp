// Inventory, quitting, yelling and help.
#include "describe_fixture.h"

namespace {

using EverydayTest = DescribeTest;

// Compares the exact text of the everyday verbs: the inventory, the question before quitting,
// waiting, yelling and help. The tests place things or type keys, call the verb's function
// directly and read what the memory console shows. The inventory is asked for again as things are
// added, so each later answer builds on the records placed before it.
TEST_F(EverydayTest, InventoryListsCarriedThingsThenWornOnes) {
    ShowInventory();
    EXPECT_EQ(Output(), "You aren't carrying anything.\n");

    Thing(200, "CLOAK", "a cloak", kWorn);
    Noun(200).adjective = "WOOLLEN";
    ShowInventory();
    EXPECT_EQ(Output(), "You aren't carrying anything.\nYou are wearing the following:\n  woollen cloak\n");

    Thing(201, "LAMP", "a brass lamp", kCarried);
    Noun(201).adjective = "BRASS";
    // An open container has its contents listed beneath it, indented two further and shown by
    // their description. NO_ADJ stands for no adjective, so the line reads just "bag".
    Thing(202, "BAG", "a bag", kCarried, true);
    Noun(202).adjective = "NO_ADJ";
    Thing(203, "COIN", "a gold coin", 202);
    Thing(204, "BOX", "a box", kCarried);  // closed: its key is not shown
    Noun(204).adjective = "WOODEN";
    Thing(205, "KEY", "a key", 204);
    Thing(206, "LONGSWORD", "a sword", kCarried);
    // "extraordinarily" has 15 letters, and with the space 6 remain of the 22, which leaves
    // "longsw".
    Noun(206).adjective = "EXTRAORDINARILY";  // the line's name is cut to 22
    ShowInventory();
    EXPECT_EQ(Output(),
              "You are carrying the following:\n"
              "  brass lamp\n"
              "  bag\n"
              "    a gold coin (in the bag)\n"
              "  wooden box\n"
              "  extraordinarily longsw\n"
              "You are wearing the following:\n"
              "  woollen cloak\n");
}

TEST_F(EverydayTest, OnlyYesOrYQuits) {
    struct Case {
        const char* typed;
        bool quits;
    };
    const Case cases[] = {{"yes\n", true}, {"Y\n", true}, {"n\n", false}, {"yeah\n", false}, {"\n", false}};
    for (const Case& c : cases) {
        // A new console for each case, so that only this case's keys are waiting to be read.
        InstallMemoryConsole(c.typed);
        // Set again each time, since a refused quit leaves "qwerty" here and would otherwise carry
        // over into the next case.
        parser.command.verb_word = "QUIT";
        ConfirmQuit(fixture::TestTurn());
        std::string shown = Output();
        // Searching backwards from position 0 can only match at the very start, so this asks
        // whether the text begins with the question.
        EXPECT_EQ(shown.rfind("Are you sure you want to quit now? (y/n) ", 0), 0u) << shown;
        bool said_ok = shown.find("OK - quitting game.\n") != std::string::npos;
        EXPECT_EQ(said_ok, c.quits) << "typed " << c.typed << ", shown " << shown;
        EXPECT_EQ(parser.command.verb_word, c.quits ? "QUIT" : "qwerty") << "typed " << c.typed;
    }
}

TEST_F(EverydayTest, WaitYellAndHelp) {
    WaitTurn();
    EXPECT_EQ(Output(), "Time passes...\n");
    Yell();
    EXPECT_EQ(Output(),
              "\n"
              "YYYYAAAAAAAUUUUUUGGGGGGGHHHHHHH YAI YAI YOW! AAAAUUUUGGGHHHH!!\n"
              "\n"
              "Your voice echoes loudly through the area, and the volume of \n"
              "your shriek causes the very ground to vibrate. You feel much \n"
              "better having let out some steam, but nothing else has changed.\n"
              "\n");
    GiveHelp(fixture::TestTurn());
    EXPECT_EQ(Output(), "Sorry, you're on your own here.\n");
    // The first call had no text to show and gave the refusal; now the room's own help takes its
    // place.
    RoomTextsOf(2).help = UseLines({"Try the lamp."});
    GiveHelp(fixture::TestTurn());
    EXPECT_EQ(Output(), "Try the lamp.\n");
}

}  // namespace
