// Reads the [game] table: the main file's settings, the introduction, the
// title and instructions, questions, messages and the counts the author may
// override.
#include <set>

#include "base/fixed_string.h"
#include "base/letter_case.h"
#include "compiled_game.h"
#include "game_text.h"
#include "record_fields.h"
#include "source_error.h"

namespace talebuild {

namespace {

constexpr const char* kColourNames[] = {
    "BLACK",    "BLUE",      "GREEN",      "CYAN",      "RED",      "MAGENTA",      "BROWN",  "LIGHTGRAY",
    "DARKGRAY", "LIGHTBLUE", "LIGHTGREEN", "LIGHTCYAN", "LIGHTRED", "LIGHTMAGENTA", "YELLOW", "WHITE",
};

}  // namespace

// The comparison is case-sensitive, so a caller must pass the word in upper case, as ColourLine
// does. "Blue" is not recognised, "BLUE" is.
bool IsColourWord(const std::string& word) {
    if (word == "MONO" || word == "DEFAULT") return true;
    for (const char* name : kColourNames)
        if (word == name) return true;
    return false;
}

namespace {

// The title file's first line: "COLOR" and the colours for text, typing,
// background, status line and status background, or MONO or DEFAULT.
std::string ColourLine(Fields& fields, std::string_view key) {
    // The limit of 74 leaves room for what goes in front: "COLOR" and a blank take 6 characters,
    // and 6 + 74 = 80.
    std::string words = UpperCased(fields.Text(key, 74).value_or(""));
    // The key must be present, since the result of Find is dereferenced unchecked; ReadTitle tests
    // Has(key) before it calls.
    int line = LineOf(*fields.Find(key));
    std::string colour_line = "COLOR";
    for (const std::string& word : SplitWords(words)) {
        if (!IsColourWord(word))
            Fail(line, "[game]: " + std::string(key) + ": unknown colour \"" + word + "\"");
        // The words are joined again with one blank each, so "yellow blue" becomes "COLOR YELLOW
        // BLUE". How many colours are given is not checked.
        colour_line += " " + word;
    }
    return colour_line;
}

// The title comes in two forms. Exact lines are stored as they stand and end the work at once;
// ordinary lines get the colour line and the end mark added here. After the early return the
// colour keys have not been looked up, so beside an exact title they count as unknown keys.
void ReadTitle(Fields& fields, CompiledGame& game) {
    if (std::optional<std::vector<std::string>> exact = fields.ExactLines("title")) {
        game.title = exact;  // the colour line and the end mark, if any, among them
        return;
    }
    std::optional<std::vector<std::string>> lines = fields.Lines("title");
    std::optional<std::string> colours;
    // Both spellings are accepted. If a table has both, "colors" is read last and its value is
    // used.
    for (const char* key : {"colours", "colors"})
        if (fields.Has(key)) colours = ColourLine(fields, key);
    // Without a title there is no file for the colour line to open, so colours alone are an error.
    // With neither, game.title is left unset.
    if (!lines) {
        if (colours) Fail(fields.line(), "[game]: colours belong to a title: add title = \"...\"");
        return;
    }
    std::vector<std::string> title;
    // The colour line must come first and the end mark last. Two title lines with colours "white
    // blue" give four lines: "COLOR WHITE BLUE", the two lines and "END OF FILE".
    if (colours) title.push_back(*colours);
    title.insert(title.end(), lines->begin(), lines->end());
    title.push_back("END OF FILE");
    game.title = title;
}

// Works like ReadTitle, but without colours, and the end mark is added only if the author has not
// written one.
void ReadInstructions(Fields& fields, CompiledGame& game) {
    if (std::optional<std::vector<std::string>> exact = fields.ExactLines("instructions")) {
        game.instructions = exact;
        return;
    }
    std::optional<std::vector<std::string>> lines = fields.Lines("instructions");
    if (!lines) return;
    bool ended = false;
    // The mark counts wherever it stands within a line and on whichever line it is, not just the
    // last.
    for (const std::string& line : *lines) ended = ended || line.find("END OF FILE") != std::string::npos;
    if (!ended) lines->push_back("END OF FILE");
    game.instructions = lines;
}

// A key of a numbered table ("1" .. last) as its number; "7" and "07" are one key.
int TableNumber(const toml::key& key, const toml::node& node, int last, const std::string& what,
                std::set<int>& seen) {
    std::string text(key.str());
    int number = 0;
    for (char c : text) {
        // The test on number runs before the multiplication, so a long row of digits cannot
        // overflow: at most 1000 * 10 + 9 = 10009 is reached before the next digit fails.
        if (c < '0' || c > '9' || number > 1000)
            Fail(LineOf(node), what + ": \"" + text + "\" is not a number from 1 to " + std::to_string(last));
        number = number * 10 + (c - '0');
    }
    // An empty key passes the loop with number 0, and the range test catches a number such as 0 or
    // last + 1.
    if (text.empty() || number < 1 || number > last)
        Fail(LineOf(node), what + ": \"" + text + "\" is not a number from 1 to " + std::to_string(last));
    // TOML sees "7" and "07" as different keys, so the repeat shows only once both have become the
    // number 7.
    if (!seen.insert(number).second)
        Fail(LineOf(node), what + ": number " + std::to_string(number) + " is given twice");
    return number;
}

// Messages are stored under their own number, counting from 1. No RejectUnknown is needed, because
// TableNumber already fails on a key that is not a valid message number.
void ReadMessages(const toml::table* messages, CompiledGame& game) {
    if (!messages) return;
    Fields fields(*messages, "[game.messages]");
    std::set<int> seen;
    for (const auto& [key, node] : *messages) {
        int m = TableNumber(key, node, kMessageCount, "[game.messages]", seen);
        // The key is passed as the author spelled it, not as the number m, because "07" has to be
        // looked up as "07".
        game.contents->messages[m] = ReadText(fields, key.str(), game);
    }
}

// The slots from 1 to kQuestionCount start as "NONE" for both question and answer, even when the
// table is missing, so a question the author leaves out has a defined text.
void ReadQuestions(const toml::table* questions, CompiledGame& game) {
    for (int q = 1; q <= kQuestionCount; ++q)
        game.contents->questions[q] = game.contents->answers[q] = "NONE";
    if (!questions) return;
    std::set<int> seen;
    for (const auto& [key, node] : *questions) {
        int q = TableNumber(key, node, kQuestionCount, "[game.questions]", seen);
        if (!node.is_table())
            Fail(LineOf(node), "[game.questions]: write " + std::string(key.str()) +
                                   " = { question = \"...\", answer = \"...\" }");
        Fields fields(*node.as_table(), "question " + std::to_string(q));
        std::optional<std::string> question = fields.Text("question", 80);
        // An exact answer is tried first and keeps its letters as written; an ordinary one is
        // upper-cased below. An ordinary answer "Blue" is stored as "BLUE".
        std::optional<std::string> exact = fields.Exact("answer", 80);
        std::optional<std::string> answer = exact ? exact : fields.Text("answer", 80);
        // Half a question is an error, so a slot never pairs an author's question with the answer
        // "NONE".
        if (!question || !answer) Fail(LineOf(node), fields.what() + " needs both a question and an answer");
        game.contents->questions[q] = *question;
        game.contents->answers[q] = exact ? *answer : UpperCased(*answer);  // replies arrive in upper case
        fields.RejectUnknown();
    }
}

// The marker is a text rather than a flag. Without the key it follows from whether the game has
// commands, a boolean becomes "TRUE" or "FALSE", and a text is kept as it is, which lets a game
// read back hold some other word.
std::string ScriptMarker(Fields& fields, bool has_commands) {
    const toml::node* node = fields.Find("has_scripts");
    if (!node) return has_commands ? "TRUE" : "FALSE";
    if (node->is_boolean()) return node->as_boolean()->get() ? "TRUE" : "FALSE";
    return fields.Text("has_scripts", 22).value_or("FALSE");
}

// A table of stored things keyed by number (a line): each value read by `read`.
template <typename Read>
void ReadNumbered(const toml::table* table, const std::string& what, Read read) {
    if (!table) return;
    for (const auto& [key, node] : *table) {
        std::string text(key.str());
        // At most five digits are let through, so std::stoi below sees 99999 at most and can
        // neither overflow nor meet a stray character.
        if (text.empty() || text.size() > 5 || text.find_first_not_of("0123456789") != std::string::npos)
            Fail(LineOf(node), what + ": \"" + text + "\" is not a line number");
        if (!node.is_string()) Fail(LineOf(node), what + ": " + text + " must be a text in quotes");
        read(std::stoi(text), node.as_string()->get(), LineOf(node));
    }
}

// What a game read back holds beyond its items and records: main-file lines
// written otherwise than talebuild writes their items, whole description
// records, bytes after the last record of a record file.
void ReadStoredFileParts(Fields& fields, CompiledGame& game) {
    auto lines = [&](const char* key, std::map<int, std::string>& into) {
        std::string what = "[game." + std::string(key) + "]";
        ReadNumbered(fields.Table(key), what, [&](int line, std::string_view text, int at) {
            std::string stored;  // a carriage return and a line feed are themselves here
            // The text is cut at carriage returns and line feeds, so that ToGameText converts only
            // the pieces between them. "AB\r\nCD" is stored as "AB", the carriage return, an empty
            // piece, the line feed and "CD".
            for (std::size_t k = 0; k < text.size();) {
                std::size_t end = text.find_first_of("\r\n", k);
                stored += ToGameText(text.substr(k, end == std::string_view::npos ? end : end - k), at);
                if (end == std::string_view::npos) break;
                stored += text[end];
                k = end + 1;
            }
            // ReadNumbered lets 0 through, so the lower bound for these line tables is tested
            // here.
            if (line < 1) Fail(at, what + ": lines count from 1");
            into[line] = stored;
        });
    };
    lines("main_file_lines", game.main_file_lines);
    lines("title_lines", game.title_lines);
    lines("instructions_lines", game.instructions_lines);
    ReadNumbered(fields.Table("description_records"), "[game.description_records]",
                 [&](int line, std::string_view hex, int at) {
                     // Bad hexadecimal and a wrong length both end in the same error. A record of
                     // 81 bytes takes 162 digits.
                     std::optional<std::string> bytes = FromHex(hex);
                     if (!bytes || bytes->size() != kDescriptionLineSize)
                         Fail(at, "[game.description_records]: a record is 81 bytes in hexadecimal");
                     game.description_records[line] = *bytes;
                 });
    if (const toml::table* after = fields.Table("bytes_after_records"))
        for (const auto& [key, node] : *after) {
            // The key is upper-cased and given a dot, so da2 and DA2 both become ".DA2", the form
            // in which the map holds the extension.
            std::string extension = "." + UpperCased(key.str());
            // A value that is not a text becomes nullopt, so it meets the same error as bad
            // digits.
            std::optional<std::string> bytes =
                node.is_string() ? FromHex(node.as_string()->get()) : std::nullopt;
            if (!bytes ||
                (extension != ".DA2" && extension != ".DA3" && extension != ".DA4" && extension != ".DA5"))
                Fail(LineOf(node), "[game.bytes_after_records]: write DA2 = \"HEX\" (DA2 to DA5)");
            game.bytes_after_records[extension] = *bytes;
        }
}

// The author's number wins over the computed one, even where the two differ.
void SetCount(Fields& fields, std::string_view key, int16_t& field, int computed) {
    field = static_cast<int16_t>(fields.Integer(key).value_or(computed));
}

}  // namespace

// Runs after the records are numbered and the commands read: names.records, the last_ numbers,
// game.commands and the carried and worn counts supply the defaults below. A game without a [game]
// table is read as an empty one, so those defaults apply throughout.
void ReadGameSettings(const toml::table& source, CompiledGame& game) {
    static const toml::table kEmpty;
    const toml::node* node = source.get("game");
    if (node && !node->is_table()) Fail(LineOf(*node), "game must be a [game] table");
    Fields fields(node ? *node->as_table() : kEmpty, "[game]");
    GameFileContents& w = *game.contents;
    const NamedRecord* first_room = nullptr;
    // The first room in the order of names.records becomes the default start, whatever its number.
    for (const NamedRecord& named : names.records)
        if (named.kind == RecordKind::kRoom && !first_room) first_room = &named;
    if (!first_room) Fail(1, "the game has no room: add a [[room]] table");
    w.start_room =
        static_cast<ObjectNumber>(fields.Reference("start_room", 'r').value_or(first_room->number));
    w.treasure_room = static_cast<ObjectNumber>(fields.Reference("treasure_room", 'e').value_or(0));
    // Falls back to w.start_room, which must therefore be settled first: a player returns to where
    // the game began unless the author names another room.
    w.resurrection_room =
        static_cast<ObjectNumber>(fields.Reference("resurrection_room", 'r').value_or(w.start_room));
    SetCount(fields, "max_lives", w.max_lives, 0);
    SetCount(fields, "max_score", w.max_score, 0);
    SetCount(fields, "max_room", w.max_room, game.last_room);
    SetCount(fields, "max_noun", w.max_noun, game.last_noun);
    SetCount(fields, "max_creature", w.max_creature, game.last_creature);
    SetCount(fields, "command_count", w.command_count, static_cast<int>(game.commands.size()));
    // The present value serves as its own default, so the count made earlier stays unless the
    // author gives one.
    SetCount(fields, "carried_count", w.carried_count, w.carried_count);
    SetCount(fields, "worn_count", w.worn_count, w.worn_count);
    w.script_marker = ScriptMarker(fields, !game.commands.empty());
    // Only the exact word "TRUE" sets the flag; another marker text, even "true", leaves it false
    // while the marker itself is kept.
    w.has_scripts = w.script_marker == "TRUE";
    w.intro = ReadText(fields, "intro", game);
    ReadTitle(fields, game);
    ReadInstructions(fields, game);
    ReadQuestions(fields.Table("questions"), game);
    ReadMessages(fields.Table("messages"), game);
    ReadStoredFileParts(fields, game);
    // The results are dropped on purpose: looking the keys up marks them as known, and without
    // these two calls RejectUnknown would refuse them.
    fields.Find("synonyms");       // read before the commands
    fields.Find("command_index");  // read with the commands
    fields.RejectUnknown();
}

}  // namespace talebuild
