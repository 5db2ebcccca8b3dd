// Reads the game's verb synonyms and its [[command]] tables, and files the
// commands by block with the command index.
#include <algorithm>

#include "base/cp437.h"
#include "base/fixed_string.h"
#include "base/letter_case.h"
#include "compiled_game.h"
#include "game_text.h"
#include "record_fields.h"
#include "source_error.h"
#include "tokens.h"

namespace talebuild {

namespace {

// The names of the verb table, for a "did you mean".
std::vector<std::string> VerbNames() {
    std::vector<std::string> verbs;
    // Starts at 0, unlike the synonym searches, which start at 1.
    for (int n = 0; n <= kLastVerbNumber; ++n) verbs.push_back(std::string(VerbName(n).view()));
    return verbs;
}

// A command as read, before it is filed.
struct SourceCommand {
    // The sort key: the addressee's number, the verb's number or the one stored in the source.
    int block = 0;
    int line = 0;
    CommandRecord record;
    std::optional<CommandRecord> target;  // the redirection target that follows it
    // Filed beside the record, one list for each record.
    std::vector<BytePatch> patches;
};

// The verb name a command's verb word stands for: a verb of the table, "ANY",
// or a word the game lists among a verb's synonyms.
std::string CommandVerb(const CompiledGame& game, const std::string& word, int line,
                        const std::string& what) {
    // The game's synonym lists are in upper case, so the word has to be as well.
    std::string verb = UpperCased(word);
    if (verb == "ANY" || VerbNumber(verb) != 0) return verb;
    // ReadSynonyms must have filled the lists by now. They have a blank on both sides of every
    // word, so " GET " is not found inside " FORGET ".
    std::string found;
    for (int n = 1; n <= kLastVerbNumber; ++n)  // the parser lets the highest verb win too
        if (game.contents->verb_synonyms[n].view().find(" " + verb + " ") != std::string::npos)
            found = VerbName(n);
    if (found.empty()) {
        std::vector<std::string> known = VerbNames();
        // A verb without synonyms holds "none" in lower case, which is left out as it is no word
        // to suggest.
        for (int n = 1; n <= kLastVerbNumber; ++n)
            for (const std::string& synonym : SplitWords(game.contents->verb_synonyms[n].view()))
                if (synonym != "none") known.push_back(synonym);
        Fail(line, what + ": \"" + Utf8FromCp437(word) +
                       "\" is neither a verb name nor a verb synonym of the game" + DidYouMean(word, known));
    }
    return found;
}

// A noun or object word; a thing's or creature's id stands for its name.
std::string CommandWord(const CompiledGame& game, Fields& fields, std::string_view key,
                        const std::string& fallback) {
    // Ids are tried only for plain strings; a table goes straight to ReadWord.
    const toml::node* node = fields.Find(key);
    if (node && node->is_table()) return ReadWord(fields, key, fallback);
    if (node && node->is_string())
        if (auto it = names.by_id.find(node->as_string()->get()); it != names.by_id.end()) {
            // The number less the first of its kind is the index into the game's records, whose
            // names must be filled in before commands are read. The id of a room matches neither
            // range and goes on to ReadWord like any other word.
            int n = names.records[it->second].number;
            if (n >= kFirstNoun && n < kFirstCreature)
                return std::string(game.contents->nouns[n - kFirstNoun].name.view());
            if (n >= kFirstCreature)
                return std::string(game.contents->creatures[n - kFirstCreature].name.view());
        }
    return ReadWord(fields, key, fallback);
}

CommandRecord ReadTarget(const toml::table& table, const CompiledGame& game, const std::string& what) {
    Fields fields(table, what);
    CommandRecord target;
    // An exact verb is taken as it stands, without the check and the synonym lookup that
    // CommandVerb makes.
    if (std::optional<std::string> exact = fields.Exact("verb", 22)) {
        target.verb = *exact;
    } else {
        std::optional<std::string> verb = fields.Text("verb", 22);
        if (!verb) Fail(fields.line(), what + " needs a verb");
        target.verb = CommandVerb(game, *verb, LineOf(*fields.Find("verb")), what);
    }
    // Verb 7 is stored as 2007, which lies above the 0 to 399 of the command index.
    target.verb_number = static_cast<int16_t>(2000 + VerbNumber(target.verb));
    // Words left out become NOUN and OBJECT here, whereas in the command itself they become ANY.
    target.noun = CommandWord(game, fields, "noun", "NOUN");
    target.object = CommandWord(game, fields, "object", "OBJECT");
    fields.RejectUnknown();
    return target;
}

// The index counts from 1 and serves to name the command in reports.
SourceCommand ReadCommand(const toml::table& table, const CompiledGame& game, int index) {
    Fields fields(table, "command " + std::to_string(index));
    SourceCommand command;
    command.line = fields.line();
    if (std::optional<std::string> exact = fields.Exact("verb", 22)) {
        command.record.verb = *exact;
    } else {
        std::optional<std::string> verb = fields.Text("verb", 22);
        if (!verb) Fail(fields.line(), fields.what() + " needs a verb (or \"ANY\")");
        command.record.verb = CommandVerb(game, *verb, LineOf(*fields.Find("verb")), fields.what());
    }
    command.record.noun = CommandWord(game, fields, "noun", "ANY");
    command.record.object = CommandWord(game, fields, "object", "ANY");
    // 0 both when the key is missing and when it says nobody, so either way the verb decides the
    // block.
    int addressee = fields.Reference("to", 'a').value_or(0);
    // A command to creature 305 goes to block 305 whatever its verb; one without an addressee goes
    // to the block of its verb.
    command.block = addressee != 0 ? addressee : VerbNumber(command.record.verb);
    // The number the command is filed under as stored, when its words do not say it.
    command.block = fields.Integer("block").value_or(command.block);
    command.patches = ReadStoredBytes(fields, kCommandRecordSize);
    // Holds the block and not always the verb: for an addressed command it is the addressee's
    // number.
    command.record.verb_number = static_cast<int16_t>(command.block);
    bool reroutes = false;
    if (const toml::node* tokens = fields.Find("tokens")) {
        if (!tokens->is_array())
            Fail(LineOf(*tokens), fields.what() + ": tokens must be a list such as [\"ShowMessage 1\"]");
        TokenProgram program = EncodeTokens(*tokens->as_array(), fields.what());
        // std::copy does not check the room at the target, so the slots must never outnumber the
        // record's tokens.
        std::copy(program.slots.begin(), program.slots.end(), command.record.tokens.begin());
        reroutes = program.reroutes;
    }
    // The Reroute token and the reroute table need each other, so either one alone is a fault.
    if (const toml::table* target = fields.Table("reroute")) {
        if (!reroutes) Fail(LineOf(*target), fields.what() + ": a reroute target needs a Reroute token");
        command.target = ReadTarget(*target, game, fields.what() + ": reroute");
    } else if (reroutes) {
        Fail(fields.line(),
             fields.what() + ": Reroute needs reroute = { verb = ..., noun = ..., object = ... }");
    }
    // Comes last, when every key a command may have has been asked for.
    fields.RejectUnknown();
    return command;
}

// The blocks of the command index that a number stands for; a block number
// outside the index (a stored one) files the command under none.
bool InIndex(int block) { return block >= 0 && block < kCommandIndexSize; }

// Files the commands by block, in source order within a block; with `in_order`
// (a [game.command_index] given) they stay in source order altogether.
void FileCommands(std::vector<SourceCommand>& read, CompiledGame& game, bool in_order) {
    // The stable sort keeps commands of one block in source order. A given index names records by
    // position, so sorting then would move them away from the numbers it holds.
    if (!in_order)
        std::stable_sort(read.begin(), read.end(),
                         [](const SourceCommand& a, const SourceCommand& b) { return a.block < b.block; });
    GameFileContents& w = *game.contents;
    // An empty block keeps start 0 and end -1. The negative end also tells the loop below that
    // nothing has been filed there yet.
    w.command_start.fill(0);
    w.command_end.fill(-1);
    for (const SourceCommand& command : read) {
        // Records count from 1. If a block's first command has a target and its second has none,
        // they take records 1, 2 and 3, and the block runs from 1 to 3.
        auto first = static_cast<int16_t>(game.commands.size() + 1);
        if (InIndex(command.block) && w.command_end[command.block] < 0)
            w.command_start[command.block] = first;
        game.commands.push_back(command.record);
        game.command_lines.push_back(command.line);
        game.command_patches.push_back(command.patches);
        // The target must follow its command directly. It gets the same source line and an empty
        // patch list, so the three lists stay equally long.
        if (command.target) {
            game.commands.push_back(*command.target);
            game.command_lines.push_back(command.line);
            game.command_patches.emplace_back();
        }
        // Set after the target is added, so the range takes it in. Without sorting, the range also
        // spans other blocks' records: for blocks 5, 7, 5 without targets, block 5 runs from 1 to
        // 3.
        if (InIndex(command.block)) w.command_end[command.block] = static_cast<int16_t>(game.commands.size());
    }
}

// [game.command_index]: entries "BLOCK" = [first, last] as stored, over those worked out.
void ReadCommandIndex(const toml::table& index, CompiledGame& game) {
    Fields fields(index, "[game.command_index]");
    for (const auto& [key, node] : index) {
        std::string text(key.str());
        int block = -1;
        // At most three digits, so std::stoi cannot overflow. Any other key leaves -1, which the
        // check below refuses together with numbers from 400 up.
        if (!text.empty() && text.size() <= 3 && text.find_first_not_of("0123456789") == std::string::npos)
            block = std::stoi(text);
        const toml::array* pair = node.as_array();
        if (!InIndex(block) || !pair || pair->size() != 2 || !(*pair)[0].is_integer() ||
            !(*pair)[1].is_integer())
            Fail(LineOf(node), "[game.command_index]: write BLOCK = [first, last], BLOCK from 0 to 399");
        fields.Find(key.str());
        const toml::node& entry = node;  // a lambda may not name a structured binding before C++23
        // Checks the 64-bit value before narrowing it; negative numbers are allowed, as an empty
        // block ends at -1.
        auto number = [&](std::size_t k) {
            int64_t value = (*pair)[k].as_integer()->get();
            if (value < -32768 || value > 32767)
                Fail(LineOf(entry),
                     "[game.command_index]: " + std::to_string(value) + " does not fit in 16 bits");
            return static_cast<int16_t>(value);
        };
        // Only the blocks listed are replaced; the others keep what FileCommands worked out.
        game.contents->command_start[block] = number(0);
        game.contents->command_end[block] = number(1);
    }
}

// Null when there is no [game] table or no index in it, which is the usual sorted filing.
const toml::table* CommandIndexTable(const toml::table& source) {
    const toml::table* settings = source.get_as<toml::table>("game");
    const toml::node* index = settings ? settings->get("command_index") : nullptr;
    if (index && !index->is_table()) Fail(LineOf(*index), "[game]: command_index must be a table");
    return index ? index->as_table() : nullptr;
}

}  // namespace

void ReadSynonyms(const toml::table* synonyms, CompiledGame& game) {
    // Set for each verb first, so that a verb the author does not mention still has a defined
    // entry.
    for (auto& list : game.contents->verb_synonyms) list = "none";
    if (!synonyms) return;
    Fields fields(*synonyms, "[game.synonyms]");
    for (const auto& [key, node] : *synonyms) {
        int verb = VerbNumber(UpperCased(key.str()));
        // VerbNumber gives 0 for an unknown word, so ANY has to be let through by name. A wrong
        // key is reported and skipped, and the remaining keys are still read.
        if (verb == 0 && UpperCased(key.str()) != "ANY") {
            Report(LineOf(node), "[game.synonyms]: \"" + std::string(key.str()) + "\" is not a verb name" +
                                     DidYouMean(key.str(), VerbNames()));
            continue;
        }
        if (std::optional<std::string> exact = fields.Exact(key.str(), 80)) {
            game.contents->verb_synonyms[verb] = *exact;
            continue;
        }
        std::optional<std::string> words = fields.Text(key.str(), 80);
        if (!words) continue;
        std::string list = WordList(*words);
        // The blanks count too: eight words of nine letters make 1 + 8 * 10 = 81 characters, one
        // too many.
        if (list.size() > 80)
            Warn(LineOf(node),
                 "[game.synonyms]: the synonyms of " + std::string(key.str()) + " cut to 80 characters");
        game.contents->verb_synonyms[verb] = list;
    }
}

// Must run after the ids are numbered and the synonyms, things and creatures are read, since
// command words are looked up in all of them.
void ReadCommands(const toml::table& source, CompiledGame& game) {
    const toml::node* node = source.get("command");
    std::vector<SourceCommand> read;
    if (node) {
        const toml::array* array = node->as_array();
        if (!array || !array->is_array_of_tables())
            Fail(LineOf(*node), "write each command as a [[command]] table");
        std::size_t records = 0;
        int index = 0;
        bool too_many = false;
        for (const toml::node& element : *array) {
            // Raised before the command is read, so one that fails still counts and the numbers in
            // later reports match the source.
            ++index;
            Guarded([&] { read.push_back(ReadCommand(*element.as_table(), game, index)); });
            // Counted afresh from the commands that were read, as a failed one adds nothing; a
            // command with a target takes two records.
            records = 0;
            for (const SourceCommand& command : read) records += command.target ? 2 : 1;
            // Reported once, at the command that crosses the limit. Reading goes on, so faults in
            // later commands are found too.
            if (records > static_cast<std::size_t>(kCommandCapacity) && !too_many) {
                Report(LineOf(element),
                       "too many commands: at most 400 records, redirection targets included");
                too_many = true;
            }
        }
    }
    // Fetched before filing because its mere presence decides whether the commands are sorted.
    const toml::table* index = CommandIndexTable(source);
    FileCommands(read, game, index != nullptr);
    // Has to follow FileCommands, which resets the whole index and would wipe out the given
    // entries.
    if (index) ReadCommandIndex(*index, game);
}

}  // namespace talebuild
