// Tidies a typed line before it is split into commands, and finds the
// creature a line may be addressed to ("bob, give me the key").
#include <array>
#include <string_view>
#include <utility>

#include "base/words.h"
#include "parser/parser.h"

void CleanInput(Line& line) {
    // Order matters: commas become " AND " before doubled blanks and doubled
    // ANDs are folded away.
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 8> kRewrites = {{
        {",", " AND "},
        {";", " AND "},
        {"  ", " "},
        {" AND AND ", " AND "},
        {" AND THEN ", " AND "},
        {" IN TO ", " INTO "},
        {" NEAR BY ", " BY "},
        {" NEXT TO ", " NEAR "},
    }};
    for (const auto& [pattern, replacement] : kRewrites) ReplaceAll(pattern, replacement, line, false);
}

namespace {

// The addressee as messages show it: lower case with the first letter raised.
Word NameAsWritten(const Word& word) {
    Word name = LowerCased(word.view());
    if (!name.empty() && name[0] >= 'a' && name[0] <= 'z') name[0] = static_cast<char>(name[0] - 'a' + 'A');
    return name;
}

}  // namespace

Addressee FindAddressedCreature(Line& line) {
    Word word = FirstWord(line.view());
    ObjectNumber n = ResolveCreature(word.view(), parser.command);
    if (word == "ANYBODY" || word == "ANYONE") n = 106;
    if (word == "EVERYBODY" || word == "EVERYONE") n = 107;
    if (n == 0) return Addressee{};
    Addressee addressee{NameAsWritten(word), n};
    line = RestAfterFirstWord(line.view());
    // The comma after the name has become " AND "; it goes with the name.
    if (FirstWord(line.view()) == "AND") line = RestAfterFirstWord(line.view());
    return addressee;
}
