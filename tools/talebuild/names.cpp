// Ids and numbers of rooms, things and creatures, and the reading of numbers
// that the author may give by id or by a special word.
#include "names.h"

#include <cctype>
#include <charconv>

#include "base/fixed_string.h"
#include "base/letter_case.h"
#include "game_text.h"
#include "source_error.h"
#include "toml_fields.h"

namespace talebuild {

// Gives each room, thing and creature of the source a number and later turns the author's words
// back into numbers. NumberRecords fills the shared table first, checking ids and numbers as it
// goes. ResolveWord and ResolveNode then look up ids and special words in it, and FitsKind checks
// the result against the kind of number the place calls for. Because the kinds for records accept
// only numbers that a record really has, nothing can be resolved before NumberRecords has run.
NameTable names;

namespace {

struct KindRange {
    RecordKind kind;
    const char* key;   // the array of tables in the source
    const char* noun;  // for reports
    // Both ends belong to the range.
    int first, last;
};

// The ranges do not overlap, so a number alone tells the kind of its record. Rooms start at 2
// because 0 and 1 stand for nowhere and the player. FitsKind repeats these bounds, so a change
// here needs one there.
constexpr KindRange kKinds[] = {
    {RecordKind::kRoom, "room", "room", 2, 199},
    {RecordKind::kThing, "thing", "thing", 200, 299},
    {RecordKind::kCreature, "creature", "creature", 300, 399},
};

struct SpecialWord {
    const char* word;
    int number;
    // The letters of FitsKind for which the word counts. "north" and "player" are both 1, but the
    // first only as a direction and the second only as a location or plain number.
    const char* kinds;
};

// Words that stand for numbers; each only where a number of those kinds fits.
constexpr SpecialWord kSpecialWords[] = {
    {"nowhere", 0, "lTen"}, {"nobody", 0, "an"},    {"player", 1, "ln"},      {"carried", 1, "ln"},
    {"worn", 1000, "ln"},   {"anybody", 106, "an"}, {"everybody", 107, "an"}, {"north", 1, "d"},
    {"south", 2, "d"},      {"east", 3, "d"},       {"west", 4, "d"},         {"northeast", 5, "d"},
    {"northwest", 6, "d"},  {"southeast", 7, "d"},  {"southwest", 8, "d"},    {"up", 9, "d"},
    {"down", 10, "d"},      {"enter", 11, "d"},     {"exit", 12, "d"},
};

// Being in the range is not enough: some record must have taken the number.
bool Defined(int number, int first, int last) {
    return number >= first && number <= last && names.numbers.count(number) > 0;
}

void NumberOne(const toml::table& table, const KindRange& range, int& next);

// A source without any record of the kind is accepted here; the array is simply absent.
void NumberKind(const toml::table& source, const KindRange& range) {
    const toml::node* node = source.get(range.key);
    if (!node) return;
    const toml::array* array = node->as_array();
    if (!array || !array->is_array_of_tables())
        Fail(LineOf(*node), std::string("write each ") + range.noun + " as a [[" + range.key + "]] table");
    // Passed by reference through all records of the kind, so a number given by the author moves
    // the count: after number = 50 the next room without one gets 51.
    int next = range.first;
    for (const toml::node& element : *array) Guarded([&] { NumberOne(*element.as_table(), range, next); });
}

// Gives one record its number, the next one free unless it says its own.
void NumberOne(const toml::table& table, const KindRange& range, int& next) {
    int line = LineOf(table);
    const toml::node* id_node = table.get("id");
    if (!id_node || !id_node->is_string()) Fail(line, std::string(range.noun) + " without an id");
    std::string id(id_node->as_string()->get());
    if (!ValidId(id))
        Fail(LineOf(*id_node), "\"" + id +
                                   "\" cannot be an id: use letters, digits, _ and -, "
                                   "starting with a letter, and no special word");
    // Ids share one table across the kinds, so a thing cannot reuse a room's id.
    if (names.by_id.count(id))
        Fail(LineOf(*id_node), "duplicate id \"" + id + "\" (first used at line " +
                                   std::to_string(names.records[names.by_id.find(id)->second].line) + ")");
    int number = next;
    if (const toml::node* given = table.get("number")) {
        if (!given->is_integer())
            Fail(LineOf(*given), std::string(range.noun) + " number must be a whole number");
        // Compared at 64 bits before it is narrowed, so that a huge number cannot wrap round into
        // the range.
        int64_t value = given->as_integer()->get();
        if (value < range.first || value > range.last)
            Fail(LineOf(*given), std::string(range.noun) + " number " + std::to_string(value) +
                                     " is outside " + std::to_string(range.first) + " to " +
                                     std::to_string(range.last));
        number = static_cast<int>(value);
    }
    // Only a counted number can get here, as a given one was checked above. After room 199 the
    // next is 200: that room is reported and the count becomes 201. The room after it finds 201,
    // which is past 200, and returns without a report or an entry in the table.
    if (number > range.last) {
        // One report for the first record beyond the last number; the ones after it follow from it.
        bool first_beyond = next <= range.last + 1;
        next = number + 1;
        if (!first_beyond) return;
    }
    if (number > range.last)
        Fail(line, std::string("too many ") + range.noun + "s: \"" + id + "\" would be number " +
                       std::to_string(number) + ", beyond the last " + range.noun + " number " +
                       std::to_string(range.last));
    if (names.numbers.count(number))
        Fail(line, std::string(range.noun) + " \"" + id + "\" would be number " + std::to_string(number) +
                       ", which is taken");
    names.numbers.insert(number);
    // The size before push_back is the index the record is about to get, so this line must stay
    // ahead of the next one. The record keeps a pointer into the source, which must therefore
    // outlive the table.
    names.by_id.emplace(id, names.records.size());
    names.records.push_back({id, range.kind, number, line, &table});
    next = number + 1;
    // Keeps the highest number, not the latest, since given numbers may come in any order: 50 and
    // then 10 leaves 50.
    int& last = range.kind == RecordKind::kRoom    ? names.last_room
                : range.kind == RecordKind::kThing ? names.last_noun
                                                   : names.last_creature;
    if (number > last) last = number;
}

std::string Shown(std::string_view word) { return "\"" + std::string(word) + "\""; }

}  // namespace

bool ValidId(std::string_view id) {
    // The cast matters because std::isalpha is undefined for a negative char, which a byte outside
    // ASCII can be.
    if (id.empty() || !(std::isalpha(static_cast<unsigned char>(id[0])) || id[0] == '_')) return false;
    for (char c : id)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-')) return false;
    // Compared in lower case, as ResolveWord does, so "North" is refused as well as "north".
    for (const SpecialWord& special : kSpecialWords)
        if (LowerCased(id) == special.word) return false;
    // Refused here since it is not among the special words, though commands use ANY as a word of
    // their own.
    return LowerCased(id) != "any";
}

void NumberRecords(const toml::table& source) {
    // Starts from an empty table, so nothing stays from a source numbered earlier in the same run.
    names = NameTable{};
    for (const KindRange& range : kKinds) Guarded([&] { NumberKind(source, range); });
}

// Letters for records ask whether the record exists: 250 fits 't' only if some thing has that
// number. The others test a range or a few fixed values, and an unknown letter fits nothing.
bool FitsKind(int n, char kind) {
    bool room = Defined(n, 2, 199), thing = Defined(n, 200, 299), creature = Defined(n, 300, 399);
    switch (kind) {
        case 'n':
            return n >= -32768 && n <= 32767;
        case 'r':
            return room;
        case 't':
            return thing;
        case 'c':
            return creature;
        case 'o':
            return thing || creature;
        case 'x':
            return room || thing || creature;
        case 'l':
            return n == 0 || n == 1 || n == 1000 || room || thing || creature;
        case 'T':
            return n == 0 || thing;
        case 'e':
            return n == 0 || room;
        case 'f':
            return n >= 0 && n <= 255;
        case 'k':
        case 'v':
            return n >= 0 && n <= 25;
        case 'm':
            return n >= 1 && n <= 250;
        case 'q':
            return n >= 1 && n <= 25;
        case 'd':
            return n >= 1 && n <= 12;
        case 'a':
            return n == 0 || n == 106 || n == 107 || creature;
        default:
            return false;
    }
}

// Each phrase is put after "is not" in a report. The bounds in the words must follow those in
// FitsKind.
std::string KindName(char kind) {
    switch (kind) {
        case 'n':
            return "a number from -32768 to 32767";
        case 'r':
            return "a room";
        case 't':
            return "a thing";
        case 'c':
            return "a creature";
        case 'o':
            return "a thing or creature";
        case 'x':
            return "a room, thing or creature";
        case 'l':
            return "a location (nowhere, player, worn, a room, thing or creature)";
        case 'T':
            return "a thing (or 0 for none)";
        case 'e':
            return "a room (or nowhere)";
        case 'f':
            return "a flag number (0 to 255)";
        case 'k':
            return "a counter number (0 to 25)";
        case 'v':
            return "a variable number (0 to 25)";
        case 'm':
            return "a message number (1 to 250)";
        case 'q':
            return "a question number (1 to 25)";
        case 'd':
            return "a direction (north ... exit, or 1 to 12)";
        case 'a':
            return "a creature, anybody, everybody or nobody";
        default:
            return "unknown";
    }
}

// Tries the word as a number, then as an id, then as a special word, and checks whatever it found
// against the kind.
int ResolveWord(std::string_view word, char kind, int line, std::string_view what) {
    int number = 0;
    const char* begin = word.data();
    // std::from_chars does not accept a leading plus sign, so "+5" is read from the 5.
    if (!word.empty() && word[0] == '+') ++begin;
    auto [end, error] = std::from_chars(begin, word.data() + word.size(), number);
    // The whole word must be used up, so "12a" is no number; neither is one too large for an int.
    bool numeric = !word.empty() && error == std::errc() && end == word.data() + word.size();
    // No id may start with a digit or a sign, so such a word is reported as a bad number and not
    // as an unknown name.
    if (!numeric && !word.empty() &&
        (std::isdigit(static_cast<unsigned char>(word[0])) || word[0] == '-' || word[0] == '+'))
        Fail(line, std::string(what) + ": " + Shown(word) + " is not a number from -32768 to 32767");
    if (!numeric) {
        bool found = false;
        // Ids must match in case, while special words match in any case.
        if (auto it = names.by_id.find(word); it != names.by_id.end()) {
            number = names.records[it->second].number;
            found = true;
        }
        for (const SpecialWord& special : kSpecialWords)
            if (!found && LowerCased(word) == special.word &&
                std::string_view(special.kinds).find(kind) != std::string_view::npos) {
                number = special.number;
                found = true;
            }
        if (!found) {
            // Suggests ids of every kind, but special words only where they would fit.
            std::vector<std::string> known;
            for (const NamedRecord& record : names.records) known.push_back(record.id);
            for (const SpecialWord& special : kSpecialWords)
                if (std::string_view(special.kinds).find(kind) != std::string_view::npos)
                    known.push_back(special.word);
            Fail(line, std::string(what) + ": unknown name " + Shown(word) + DidYouMean(word, known));
        }
    }
    // Still needed after a name was found: the id of a thing resolves to a number but fails where
    // a room is wanted.
    if (!FitsKind(number, kind))
        Fail(line, std::string(what) + ": " + (numeric ? std::to_string(number) : Shown(word)) + " is not " +
                       KindName(kind));
    return number;
}

int ResolveNode(const toml::node& node, char kind, std::string_view what) {
    int line = LineOf(node);
    if (node.is_integer()) {
        int64_t value = node.as_integer()->get();
        // Checked before narrowing to int; 4294967301 would otherwise come out as 5 and could pass
        // as valid.
        if (value < -32768 || value > 32767)
            Fail(line, std::string(what) + ": " + std::to_string(value) + " is not " + KindName('n'));
        if (!FitsKind(static_cast<int>(value), kind))
            Fail(line, std::string(what) + ": " + std::to_string(value) + " is not " + KindName(kind));
        return static_cast<int>(value);
    }
    if (node.is_string()) return ResolveWord(node.as_string()->get(), kind, line, what);
    Fail(line, std::string(what) + " must be a number or a name");
}

}  // namespace talebuild
