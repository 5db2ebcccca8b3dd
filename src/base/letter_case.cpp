// Upper and lower case of the game's ASCII letters.
#include "base/letter_case.h"

void LowerCase(std::string& text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
}

std::string LowerCased(std::string_view text) {
    std::string s(text);
    LowerCase(s);
    return s;
}

std::string UpperCased(std::string_view text) {
    std::string s(text);
    for (char& c : s)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return s;
}
