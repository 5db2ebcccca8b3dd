// Word completion: the choices for the word being typed and their common part.
#include "console/word_completion.h"

#include <algorithm>

namespace {

std::string_view LastWord(std::string_view line) {
    std::size_t blank = line.rfind(' ');
    // A line ending in a blank gives an empty word here, since the blank may be the last
    // character.
    return blank == std::string_view::npos ? line : line.substr(blank + 1);
}

// How far every choice agrees beyond the first `from` letters.
std::size_t CommonLength(const std::vector<std::string>& choices, std::size_t from) {
    // The list must not be empty, and each choice must already share its first `from` letters,
    // which are not compared again.
    const std::string& first = choices.front();
    std::size_t length = first.size();
    for (const std::string& choice : choices) {
        std::size_t n = from;
        while (n < length && n < choice.size() && choice[n] == first[n]) ++n;
        // The length can only shrink, so a later choice never restores letters an earlier one
        // ruled out.
        length = n;
    }
    return length;
}

}  // namespace

Completion CompleteWord(std::string_view line, std::vector<std::string> words) {
    Completion completion;
    std::string_view typed = LastWord(line);
    if (typed.empty()) return completion;
    std::erase_if(words, [typed](const std::string& word) {
        // A word equal to the typed one has nothing to add and is dropped.
        return word.size() <= typed.size() || !word.starts_with(typed);
    });
    std::sort(words.begin(), words.end());
    // unique removes only neighbouring duplicates, so the sort must come first.
    words.erase(std::unique(words.begin(), words.end()), words.end());
    completion.choices = std::move(words);
    if (completion.choices.empty()) return completion;
    std::size_t common = CommonLength(completion.choices, typed.size());
    // With "NO" typed and NORTH and NORTHEAST left, common is 5 and "RTH" is added.
    completion.added = completion.choices.front().substr(typed.size(), common - typed.size());
    return completion;
}

std::string ListOfChoices(const std::vector<std::string>& choices) {
    std::string list;
    for (const std::string& choice : choices) {
        if (!list.empty()) list += "  ";
        list += choice;
    }
    return list;
}
