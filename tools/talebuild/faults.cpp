// The faults of a source collected for one report, the "did you mean" of a
// misspelt name, and plain words for the TOML reader's syntax errors.
#include <algorithm>
#include <string_view>

#include "base/letter_case.h"
#include "source_error.h"

namespace talebuild {

namespace {

// One list for the whole process, shared by Report, Faults and ClearFaults. It keeps growing until
// ClearFaults is called, so a second source handled in the same run would otherwise start with the
// faults of the first.
std::vector<SourceError> faults;

// Edits from one word to the other: a letter added, dropped, changed, or two
// neighbours swapped.
std::size_t Distance(std::string_view a, std::string_view b) {
    // d[i][j] is the distance between the first i letters of a and the first j letters of b. The
    // extra row and column stand for the empty beginning, which costs one edit per letter.
    std::vector<std::vector<std::size_t>> d(a.size() + 1, std::vector<std::size_t>(b.size() + 1));
    for (std::size_t i = 0; i <= a.size(); ++i) d[i][0] = i;
    for (std::size_t j = 0; j <= b.size(); ++j) d[0][j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i)
        for (std::size_t j = 1; j <= b.size(); ++j) {
            d[i][j] = std::min(
                {d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + (a[i - 1] == b[j - 1] ? 0 : 1)});
            // Two swapped neighbours count as one edit: for "ab" and "ba", d[0][0] + 1 gives 1
            // where the three steps above give 2.
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
                d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
        }
    return d[a.size()][b.size()];
}

}  // namespace

void Report(int line, std::string message) { faults.push_back({line, std::move(message)}); }
void Report(const SourceError& error) { faults.push_back(error); }

std::vector<SourceError> Faults() {
    // Sorting a copy leaves the list in the order of reporting. The sort is stable, so faults on
    // the same line also stay in that order.
    std::vector<SourceError> sorted = faults;
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const SourceError& a, const SourceError& b) { return a.line < b.line; });
    return sorted;
}

void ClearFaults() { faults.clear(); }

// The result is the tail of a message, to be appended as it is, and is empty when no candidate is
// near enough. Case is ignored in comparing, but the candidate is quoted in its own spelling.
std::string DidYouMean(std::string_view word, const std::vector<std::string>& candidates) {
    std::string lower = LowerCased(word);
    const std::string* best = nullptr;
    std::size_t best_distance = 0;
    for (const std::string& candidate : candidates) {
        std::size_t d = Distance(lower, LowerCased(candidate));
        // A distance of 0 means the same word but for case, which is no suggestion. On a tie the
        // earlier candidate stays, so the order of the list matters.
        if (d > 0 && (!best || d < best_distance)) {
            best = &candidate;
            best_distance = d;
        }
    }
    // One slip in a short word, about one in three in a longer one.
    std::size_t allowed = std::max<std::size_t>(1, lower.size() / 3);
    // "lmap" is one swap from "lamp" and 4 / 3 allows 1 edit, so it is suggested; a word of six
    // letters allows 2. With no candidates, best is still null.
    if (!best || best_distance > allowed) return "";
    return "; did you mean \"" + *best + "\"?";
}

namespace {

// Where a text in quotes begins that never ends, scanning the source as the
// TOML reader does: comments, the four kinds of quotes, escapes. 0 when every
// text is closed.
int UnclosedTextLine(const std::string& text) {
    int line = 1;
    std::size_t i = 0;
    auto starts = [&](std::string_view s) { return text.compare(i, s.size(), s) == 0; };
    while (i < text.size()) {
        char c = text[i];
        if (c == '\n') {
            ++line;
            ++i;
        } else if (c == '#') {
            while (i < text.size() && text[i] != '\n') ++i;
        } else if (starts("\"\"\"") || starts("'''")) {
            // Three quotes are tested before one, else they would read as an empty text followed
            // by the start of another.
            std::string quote = text.substr(i, 3);
            // The text may run over many lines, so the line it began on is kept apart from the
            // moving count.
            int begun = line;
            i += 3;
            for (;;) {
                if (i >= text.size()) return begun;
                if (quote[0] == '"' && text[i] == '\\') {
                    // The jump over the escaped character would also skip a line feed, so it is
                    // counted here or later line numbers would be too low.
                    if (i + 1 < text.size() && text[i + 1] == '\n') ++line;
                    i += 2;
                    continue;
                }
                if (starts(quote)) break;
                if (text[i] == '\n') ++line;
                ++i;
            }
            i += 3;
            while (i < text.size() && text[i] == quote[0]) ++i;  // up to two quotes may end the text
        } else if (c == '"' || c == '\'') {
            ++i;
            for (;;) {
                // A text in single marks cannot cross a line end, so reaching one means it is
                // unclosed, and line is still the line it began on.
                if (i >= text.size() || text[i] == '\n') return line;
                if (c == '"' && text[i] == '\\') {
                    i += 2;
                    continue;
                }
                if (text[i++] == c) break;
            }
        } else {
            ++i;
        }
    }
    return 0;
}

bool Contains(const std::string& text, std::string_view part) { return text.find(part) != std::string::npos; }

// The name in quotes at the end of the reader's "cannot redefine" message.
std::string QuotedName(const std::string& description) {
    std::size_t end = description.rfind('\'');
    // The test for end == 0 keeps end - 1 from wrapping round. With fewer than two quotes the name
    // comes out empty.
    std::size_t begin =
        end == std::string::npos || end == 0 ? std::string::npos : description.rfind('\'', end - 1);
    return begin == std::string::npos ? "" : description.substr(begin + 1, end - begin - 1);
}

}  // namespace

// The tests run in order and the first phrase found decides, so a narrower phrase has to stand
// before a wider one that it contains.
SourceError PlainSyntaxError(const std::string& source_text, int line, const std::string& description) {
    // An unclosed text swallows what follows, so the reader may stop far below the real cause. One
    // that begins after the reader's line cannot be the cause, and the reader's message is used.
    if (int begun = UnclosedTextLine(source_text); begun > 0 && begun <= line)
        return {begun, "this text in quotes is never closed: end it with the quotes it began with"};
    if (Contains(description, "cannot redefine existing table"))
        return {line, "section [" + QuotedName(description) + "] is given twice"};
    // This phrase is also part of the one for tables, so that test must come first.
    if (Contains(description, "cannot redefine existing"))
        return {line, "\"" + QuotedName(description) + "\" is given twice in this table"};
    if (Contains(description, "expected value")) return {line, "a value is missing after the \"=\""};
    if (Contains(description, "table header"))
        return {line, "a section heading is written [name] or [[name]]"};
    if (Contains(description, "expected a comment or whitespace"))
        return {line, "something follows the value: write one key = value per line"};
    if (Contains(description, "could not determine value type"))
        return {line,
                "a value must be a text in quotes, a whole number, true, false, a list [...] or { ... }"};
    if (Contains(description, "while parsing array"))
        return {line, "a list [ ... ] is not closed, or lacks a comma between its items"};
    if (Contains(description, "inline table"))
        return {line, "a table { ... } must be closed on the line it begins, its items separated by commas"};
    if (Contains(description, "integer") || Contains(description, "floating-point"))
        return {line, "this is not a whole number"};
    if (Contains(description, "bare key") || Contains(description, "key-value pair"))
        return {line, "this line is not key = value: a key is a word of letters, digits, _ and -"};
    // Any wording not matched above ends here, with the reader's line kept.
    return {line, "this line cannot be read: write key = value, [section] or [[section]]"};
}

}  // namespace talebuild
