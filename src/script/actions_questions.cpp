// The question actions: a number asked for within a range, and the author's
// numbered questions with their expected answers.
#include <algorithm>
#include <string>

#include "console/console.h"
#include "script/actions.h"
#include "text/text.h"

namespace {

bool InputHasEnded() { return console.input_ended || !console.device; }

}  // namespace

// Asks until the number is in range. An empty range takes the first answer,
// and so does the end of the input, which would otherwise ask for ever.
void InputNumber(int16_t first, int16_t last) {
    int16_t n = 0;
    for (;;) {
        GameWrite("What number");
        if (first == last) GameWrite(" ? ");
        else GameWrite(" (from " + std::to_string(first) + " to " + std::to_string(last) + ") ? ");
        n = FirstNumber(ReadCommandLine().view());
        if (first >= last || (first <= n && n <= last) || InputHasEnded()) break;
    }
    script_state.typed_number = n;
}

// The answer must stand as a word of the reply: it is kept between blanks and
// looked for in the reply padded with blanks.
void PoseQuestion(int16_t question) {
    script_state.answer_correct = false;
    if (question < 1 || question > kQuestionCount) return;
    Line& text = world.questions[static_cast<std::size_t>(question)];
    if (text == "NONE") return;
    Line& answer = world.answers[static_cast<std::size_t>(question)];
    std::string bare;
    for (char c : answer.view())
        if (c != ' ') bare.push_back(c);
    answer = " " + bare + " ";
    std::string question_text(text.view());
    text = question_text.substr(std::min(question_text.find_first_not_of(' '), question_text.size()));
    GameWrite(text);
    Line reply = "   " + ReadCommandLine() + "   ";
    script_state.answer_correct = reply.view().find(answer.view()) != std::string_view::npos;
}
