// Tab at the main prompt: what the word being typed completes to among the
// game's words.
#pragma once

#include <string>
#include <string_view>
#include <vector>

struct Completion {
    std::string added;                 // the letters that complete it as far as every choice agrees
    std::vector<std::string> choices;  // the longer words that begin with it, sorted, each once
};

// The word being typed is the line's last, after its last blank; an empty one
// completes to nothing. `words` are upper case, as the line is.
Completion CompleteWord(std::string_view line, std::vector<std::string> words);

// The choices on one line, two blanks between them.
std::string ListOfChoices(const std::vector<std::string>& choices);
