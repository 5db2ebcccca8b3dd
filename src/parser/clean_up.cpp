// Tidies a typed line before it is split into commands, and finds the
// creature a line may be addressed to ("bob, give me the key").
#include <array>
#include <string_view>
#include <utility>

#include "base/words.h"
#include "parser/parser.h"

namespace {

// Order matters: commas become " AND " before doubled blanks and doubled
// ANDs are folded away.
constexpr std::array<std::pair<std::string_view, std::string_view>, 8> kRewrites = {{
    {",", " AND "},
    {";", " AND "},
    {"  ", " "},
    {" AND AND ", " AND "},
    {" AND THEN ", " AND "},
    {" IN TO ", " INTO "},
    {" NEAR BY ", " BY "},
    {" NEXT TO ", " NEAR "},
}};
static_assert(
    [] {
        for (std::size_t i = 2; i < kRewrites.size(); ++i)
            if (kRewrites[i].first[0] != ' ') return false;
        return kRewrites[0].first == "," && kRewrites[1].first == ";";
    }(),
    "NeedsRewrite looks for the two punctuation marks and for patterns that start with a blank");

// Whether some rewrite's pattern occurs in the line, looked for in one walk:
// a line that holds none is left as it is by every rewrite, which is most lines.
bool NeedsRewrite(std::string_view line) {
    for (std::size_t at = 0; at < line.size(); ++at) {
        char c = line[at];
        if (c == ',' || c == ';') return true;
        if (c != ' ') continue;
        std::string_view rest = line.substr(at);
        if (rest.size() < 2) return false;
        for (std::size_t i = 2; i < kRewrites.size(); ++i) {
            std::string_view pattern = kRewrites[i].first;
            if (rest[1] == pattern[1] && rest.starts_with(pattern)) return true;
        }
    }
    return false;
}

}  // namespace

void CleanInput(Line& line) {
    if (!NeedsRewrite(line.view())) return;
    for (const auto& [pattern, replacement] : kRewrites) ReplaceAll(pattern, replacement, line, false);
}

namespace {

// The addressee as messages show it: lower case with the first letter raised.
Word NameAsWritten(std::string_view word) {
    Word name = word;
    LowerCase(name);
    if (!name.empty() && name[0] >= 'a' && name[0] <= 'z') name[0] = static_cast<char>(name[0] - 'a' + 'A');
    return name;
}

}  // namespace

Addressee FindAddressedCreature(Line& line) {
    std::string_view word = FirstWordSpan(line.view());  // no copy: most lines name nobody
    ObjectNumber n = ResolveCreature(word, parser.command);
    if (word == "ANYBODY" || word == "ANYONE") n = 106;
    if (word == "EVERYBODY" || word == "EVERYONE") n = 107;
    if (n == 0) return Addressee{};
    Addressee addressee{NameAsWritten(word), n};
    line = RestAfterFirstWord(line.view());
    // The comma after the name has become " AND "; it goes with the name.
    if (FirstWord(line.view()) == "AND") line = RestAfterFirstWord(line.view());
    return addressee;
}
