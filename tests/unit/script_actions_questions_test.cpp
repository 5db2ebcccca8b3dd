// The question actions: a number within a range, and the author's questions
// with the answer looked for as a word of the reply.
#include "script_actions_world.h"

namespace script_actions_test {
namespace {

using Questions = ActionTest;

TEST_F(Questions, ANumberIsAskedForUntilItIsInRange) {
    struct Case {
        int a, b;
        const char* keys;
        const char* shown;
        int number;
    } cases[] = {
        {1, 5, "7\n3 please\n", "What number (from 1 to 5) ? 7\nWhat number (from 1 to 5) ? 3 PLEASE\n", 3},
        {2, 2, "x\n", "What number ? X\n", 0},  // one number: any answer
        {-3, 4, "0\n", "What number (from -3 to 4) ? 0\n", 0},
        {5, 1, "9\n", "What number (from 5 to 1) ? 9\n", 9},  // no number fits: the first answer
        {1, 5, "x\n", "What number (from 1 to 5) ? X\nWhat number (from 1 to 5) ? \n", 0},  // input ends
    };
    for (const Case& c : cases) {
        InstallMemoryConsole(c.keys);
        script_state.typed_number = 99;
        Act(151, c.a, c.b);
        EXPECT_EQ(Output(), c.shown) << "range " << c.a << " to " << c.b << ", keys " << c.keys;
        EXPECT_EQ(script_state.typed_number, c.number) << "range " << c.a << " to " << c.b;
    }
}

TEST_F(Questions, TheAnswerMustStandAsAWordOfTheReply) {
    world.questions[4] = "   Which city? ";
    struct Case {
        const char* answer;
        const char* reply;
        bool correct;
    } cases[] = {
        {"PARIS", "i think paris\n", true},
        {"PARIS", "paris\n", true},
        {"PARIS", "paris!\n", false},
        {"PARIS", "parisian\n", false},
        {"NEW YORK", "newyork\n", true},  // the stored answer loses its
                                          // blanks
        {"NEW YORK", "new york\n", false},
        {" PARIS ", "Paris\n", true},  // an answer fixed up before stays
                                       // the same
    };
    for (const Case& c : cases) {
        InstallMemoryConsole(c.reply);
        world.answers[4] = c.answer;
        Act(152, 4);
        EXPECT_EQ(script_state.answer_correct, c.correct) << c.answer << " / " << c.reply;
        EXPECT_EQ(Output(), "Which city? " + UpperCased(c.reply).substr(0, std::strlen(c.reply) - 1) + "\n");
    }
    EXPECT_EQ(world.questions[4], "Which city? ");  // the tables keep what was made of them
    EXPECT_EQ(world.answers[4], " PARIS ");
}

TEST_F(Questions, AQuestionNotInUseAsksNothing) {
    world.questions[1] = "NONE";
    world.answers[1] = "YES";
    for (int q : {1, 0, 26, -1}) {
        InstallMemoryConsole("yes\n");
        script_state.answer_correct = true;
        Act(152, q);
        EXPECT_FALSE(script_state.answer_correct) << "question " << q;
        EXPECT_EQ(Output(), "") << "question " << q;
    }
    EXPECT_EQ(world.answers[1], "YES");
}

TEST_F(Questions, ALongReplyIsCutBeforeTheAnswerIsSought) {
    world.questions[2] = "Say it: ";
    world.answers[2] = "END";
    // 3 blanks and 77 letters fill the 80 characters: the closing blanks are lost.
    InstallMemoryConsole(std::string(73, 'a') + " end\n");
    Act(152, 2);
    EXPECT_FALSE(script_state.answer_correct);
    InstallMemoryConsole(std::string(72, 'a') + " end\n");
    Act(152, 2);
    EXPECT_TRUE(script_state.answer_correct);
}

}  // namespace
}  // namespace script_actions_test
