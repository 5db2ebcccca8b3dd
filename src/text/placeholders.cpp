// Placeholders in the lines of the description file: #VARn# and #CTRn# show
// the author's variables and counters, $NOUN$ and its kin the current command.
#include "text/placeholders.h"

#include <array>
#include <string>

#include "parser/parser.h"
#include "text/text.h"
#include "world/world.h"

namespace {

// One or two decimal digits naming an entry 0..25 of the author's tables.
bool ReadIndex(std::string_view text, int& index) {
    if (text.empty()) return false;
    index = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
        index = index * 10 + (c - '0');
    }
    return index < 26;
}

// Each pass takes the first remaining `tag` ("#VAR"), drops its digits so the
// line holds tag + "#" there, and replaces every such bare tag by the value.
// A malformed one (no closing "#", no digits, an index above 25) is left as it
// stands and the search goes on after it, so no game line can loop or read
// outside the table.
void FillNumbers(Line& line, std::string_view tag, const std::array<int16_t, 26>& values) {
    std::size_t from = 0;
    for (;;) {
        std::size_t p = line.view().find(tag, from);
        if (p == std::string_view::npos) return;
        std::size_t after = p + tag.size();
        std::string_view t = line.view().substr(after, 2);
        std::size_t digits = (t.size() == 2 && t[1] == '#') ? 1 : 2;
        int index = 0;
        std::size_t closing = after + digits;
        if (!ReadIndex(t.substr(0, digits), index) || closing >= line.size() || line[closing] != '#') {
            from = p + 1;
            continue;
        }
        std::string text(line.view());
        text.erase(after, digits);
        line = text;
        ReplaceAll(std::string(tag) + "#", std::to_string(values[index]), line, false);
        from = 0;  // every pass removes one tag for good, so the loop ends
    }
}

void FillCommandWords(Line& line, const ParsedCommand& command) {
    if (line.view().find('$') == std::string_view::npos) return;
    Word adjective = AdjectiveOf(ResolveNoun(command.noun_word, command));
    ReplaceAll("$ADJECTIVE$", adjective, line, true);
    ReplaceAll("$PREPOSITION$", command.preposition_word, line, true);
    ReplaceAll("$NOUN$", command.noun_word, line, true);
    ReplaceAll("$VERB$", command.typed_verb, line, true);
    ReplaceAll("$OBJECT$", command.object_word, line, true);
    ReplaceAll("$NAME$", command.name_word, line, false);
}

}  // namespace

bool MayHoldPlaceholders(std::string_view line) { return HoldsEither(line, '#', '$'); }

void SubstitutePlaceholders(Line& line, const ParsedCommand& command) {
    FillNumbers(line, "#VAR", world.variables);
    FillNumbers(line, "#CTR", world.counters);
    FillCommandWords(line, command);
}
