// Token names, argument kinds and the encoding of token lists.
#include "tokens.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "base/fixed_string.h"
#include "base/letter_case.h"
#include "format/game_files.h"
#include "format/verbs.h"
#include "game_text.h"
#include "names.h"
#include "source_error.h"
#include "toml_fields.h"

namespace talebuild {

namespace {

// One entry of the token list after reading, before it is put into slots.
struct Item {
    int line;
    int code = -1;  // -1: a raw slot value
    // The resolved numbers, one for each letter in the token's kinds; left empty for a raw value.
    std::vector<int16_t> arguments;
    int16_t raw = 0;
};

// Turns one text into one or two items: "Not ThingHeld lamp" gives an item for Not and one for
// ThingHeld with its resolved argument. Every fault is thrown through Fail, so the first one ends
// the whole token list.
void ReadNamedItem(std::string_view text, int line, std::string_view what, std::vector<Item>& items) {
    std::vector<std::string> words = SplitWords(text);
    if (words.empty()) Fail(line, std::string(what) + ": empty token");
    std::size_t first = 0;
    // Not is split off only when more words follow. A text of "Not" alone is looked up like any
    // other name, and CheckJoins then judges it by the item after it.
    if (words.size() > 1 && LowerCased(words[0]) == "not") {
        items.push_back({line, kNot, {}, 0});
        first = 1;
    }
    int code = FindToken(words[first]);
    if (code < 0) {
        std::vector<std::string> known;
        for (const TokenInfo& each : kTokens) known.emplace_back(each.name);
        Fail(line, std::string(what) + ": unknown token \"" + words[first] + "\"" +
                       DidYouMean(words[first], known));
    }
    const TokenInfo& token = kTokens[code];
    std::string_view kinds = token.kinds;
    // For "Not FlagSet 3" there are 3 words and first is 1, so 3 - 1 - 1 = 1 argument is given.
    std::size_t given = words.size() - first - 1;
    if (given != kinds.size())
        Fail(line, std::string(what) + ": " + std::string(token.name) + " takes " +
                       std::to_string(kinds.size()) + " argument" + (kinds.size() == 1 ? "" : "s") + ", " +
                       std::to_string(given) + " given");
    Item item{line, code, {}, 0};
    for (std::size_t k = 0; k < kinds.size(); ++k)
        item.arguments.push_back(static_cast<int16_t>(ResolveWord(
            words[first + 1 + k], kinds[k], line, std::string(what) + ": " + std::string(token.name))));
    items.push_back(item);
}

// Not must lead to an item; Or must stand between two.
void CheckJoins(const std::vector<Item>& items, std::string_view what) {
    for (std::size_t i = 0; i < items.size(); ++i) {
        int code = items[i].code;
        bool last = i + 1 == items.size();
        // -2 stands for no next item, distinct from the -1 of a raw value. A raw value is neither
        // Not nor Or here, whatever number it holds.
        int next = last ? -2 : items[i + 1].code;
        if (code == kNot && (last || next == kNot || next == kOr))
            Fail(items[i].line, std::string(what) + ": Not must be followed by the token it negates");
        // The test for i == 0 must come before items[i - 1], which would otherwise read ahead of
        // the list.
        if (code == kOr && (i == 0 || last || next == kOr || items[i - 1].code == kNot))
            Fail(items[i].line, std::string(what) + ": Or must stand between two conditions");
    }
}

}  // namespace

const TokenInfo* TokenOfCode(int code) {
    return code >= 0 && code < kTokenCodeCount ? &kTokens[code] : nullptr;
}

int FindToken(std::string_view name) {
    // A token's code is its index in kTokens, which is why the loop counter can be returned as the
    // code.
    for (int code = 0; code < kTokenCodeCount; ++code)
        if (LowerCased(kTokens[code].name) == LowerCased(name)) return code;
    return -1;
}

// Works in two passes: all entries are read into items first, since CheckJoins has to see
// neighbours, and only then are slots filled.
TokenProgram EncodeTokens(const toml::array& tokens, std::string_view what) {
    std::vector<Item> items;
    for (const toml::node& node : tokens) {
        int line = LineOf(node);
        if (node.is_string()) {
            ReadNamedItem(node.as_string()->get(), line, what, items);
        } else if (node.is_integer()) {
            int64_t value = node.as_integer()->get();
            // The range is checked on the 64-bit value, before the cast to int16_t could change
            // it.
            if (value < -32768 || value > 32767)
                Fail(line, std::string(what) + ": slot value " + std::to_string(value) +
                               " does not fit in 16 bits");
            items.push_back({line, -1, {}, static_cast<int16_t>(value)});
        } else {
            Fail(line, std::string(what) + ": a token is a text such as \"ThingHeld lamp\"");
        }
    }
    CheckJoins(items, what);
    TokenProgram program;
    // Slots count from 1; slots[0] stays 0, as do the slots after the last token.
    int slot = 1;
    for (const Item& item : items) {
        std::size_t needed = item.code < 0 ? 1 : 1 + item.arguments.size();
        // slot - 1 is the number of slots already used. With 29 used, a token without arguments
        // still fits (29 + 1 = 30), while one with a single argument fails (29 + 2 = 31).
        if (slot - 1 + static_cast<int>(needed) > 30)
            Fail(item.line, std::string(what) + ": the tokens need more than the 30 slots of a command");
        if (item.code < 0) {
            program.slots[slot++] = item.raw;
            continue;
        }
        // The code comes first and its arguments follow directly, so a token with two arguments
        // takes three slots.
        program.slots[slot++] = static_cast<int16_t>(item.code);
        for (int16_t argument : item.arguments) program.slots[slot++] = argument;
        if (item.code == kReroute) program.reroutes = true;
    }
    return program;
}

}  // namespace talebuild
