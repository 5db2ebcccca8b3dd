// The commands of a dumped source: their words, the token programs by name,
// the Reroute targets, and the command index where talebuild would file
// them otherwise.
#include <array>

#include "base/letter_case.h"
#include "dumper.h"
#include "format/verbs.h"
#include "tokens.h"

namespace talebuild {

// The token program as names with arguments; a slot the names cannot say (a
// code above 171, an argument of the wrong kind) is written as its number.
std::string Dumper::Tokens(const CommandRecord& command, bool reroute_named) const {
    int last = kTokenCount;
    while (last > 0 && command.tokens[last] == 0) --last;
    std::vector<std::string> items;
    std::string pending_not;
    for (int k = 1; k <= last;) {
        int value = command.tokens[k];
        const auto* token =
            value >= 0 && value != kNot && value != kOr && (value != kReroute || reroute_named)
                ? TokenOfCode(value)
                : nullptr;
        if (value == kNot && k + 1 <= last && pending_not.empty()) {
            pending_not = "Not ";
            ++k;
            continue;
        }
        if (value == kOr && pending_not.empty()) {
            items.push_back("\"Or\"");
            ++k;
            continue;
        }
        std::string kinds = token ? std::string(token->kinds) : "";
        std::string item = token ? pending_not + std::string(token->name) : "";
        bool named = token && k + static_cast<int>(kinds.size()) <= kTokenCount;
        for (std::size_t a = 0; named && a < kinds.size(); ++a) {
            int argument = command.tokens[k + 1 + a];
            std::optional<std::string> word = Named(argument, kinds[a]);
            if (!word) named = false;
            else item += " " + (word->front() == '"' ? word->substr(1, word->size() - 2) : *word);
        }
        if (named) {
            items.push_back(Quoted(item));
            k += 1 + static_cast<int>(kinds.size());
        } else {
            if (!pending_not.empty()) items.push_back(std::to_string(kNot));
            items.push_back(std::to_string(value));
            ++k;
        }
        pending_not.clear();
    }
    if (!pending_not.empty()) items.push_back(std::to_string(kNot));
    // Or stands between two items, as the compiler asks; elsewhere it is its number.
    for (std::size_t k = 0; k < items.size(); ++k)
        if (items[k] == "\"Or\"" && (k == 0 || k + 1 == items.size() || items[k + 1] == "\"Or\""))
            items[k] = std::to_string(kOr);
    std::string list = "[";
    for (std::size_t k = 0; k < items.size(); ++k) list += (k ? ", " : "") + items[k];
    return list + "]";
}

// Whether command p names a Reroute whose target, command p + 1, the source
// says as reroute = { verb, noun, object }: a target talebuild would write so.
bool Dumper::Reroutes(int p) const {
    if (p >= game_.commands_read || Tokens(w_.commands[p], true).find("Reroute\"") == std::string::npos)
        return false;
    const CommandRecord& target = w_.commands[p + 1];
    CommandRecord plain;
    plain.verb = target.verb;
    plain.noun = target.noun;
    plain.object = target.object;
    plain.verb_number = static_cast<int16_t>(2000 + VerbNumber(target.verb));
    return StoredAs(Stored(".DA5", kCommandRecordSize, p), plain, kCommandRecordSize, EncodeCommand);
}

// The block a command is filed under as its words say it (`to`, or the verb).
int Dumper::BlockOf(int p) const {
    const CommandRecord& command = w_.commands[p];
    if (Named(command.verb_number, 'a') && command.verb_number != 0) return command.verb_number;
    return VerbNumber(command.verb);
}

void Dumper::Commands() {
    for (int p = 1; p <= game_.commands_read; ++p) {
        const CommandRecord& command = w_.commands[p];
        out_ << "\n[[command]]\n";
        const std::string verb(command.verb.view());
        Line("verb", Exactly(verb, UpperCased(verb) == verb && (verb == "ANY" || VerbNumber(verb) != 0)));
        Line("noun", Exactly(command.noun, IsPlainWord(command.noun)));
        Line("object", Exactly(command.object, IsPlainWord(command.object)));
        int block = command.verb_number;
        if (BlockOf(p) == block && block != VerbNumber(command.verb)) Line("to", NamedOr(block, 'a'));
        else if (BlockOf(p) != block) Int("block", block);
        bool reroutes = Reroutes(p);
        Line("tokens", Tokens(command, reroutes));
        uint8_t encoded[kCommandRecordSize];
        EncodeCommand(command, encoded);
        StoredBytes(Stored(".DA5", kCommandRecordSize, p - 1), encoded, kCommandRecordSize);
        if (reroutes) {
            const CommandRecord& target = w_.commands[++p];
            const std::string to(target.verb.view());
            Line("reroute",
                 "{ verb = " + Exactly(to, UpperCased(to) == to && (to == "ANY" || VerbNumber(to) != 0)) +
                     ", noun = " + Exactly(target.noun, IsPlainWord(target.noun)) +
                     ", object = " + Exactly(target.object, IsPlainWord(target.object)) + " }");
        }
    }
}

// The command index as talebuild works it out from the commands in the
// source's order: where the commands stand otherwise than filed by block, or
// the stored index says otherwise, [game.command_index] keeps them as stored.
void Dumper::CommandIndex() {
    std::vector<int> blocks;  // of each command, a target with its command's
    bool sorted = true;
    for (int p = 1; p <= game_.commands_read; ++p) {
        int block = w_.commands[p].verb_number;
        if (p > 1 && Reroutes(p - 1)) block = blocks.back();
        sorted = sorted && (blocks.empty() || blocks.back() <= block);
        blocks.push_back(block);
    }
    std::array<int16_t, kCommandIndexSize> start{}, end{};
    end.fill(-1);
    for (std::size_t k = 0; k < blocks.size(); ++k) {
        int block = blocks[k];
        if (block < 0 || block >= kCommandIndexSize) continue;
        if (end[block] < 0) start[block] = static_cast<int16_t>(k + 1);
        end[block] = static_cast<int16_t>(k + 1);
    }
    std::string entries;
    if (w_.has_scripts)
        for (int v = 0; v < kCommandIndexSize; ++v)
            if (start[v] != w_.command_start[v] || end[v] != w_.command_end[v])
                entries += std::to_string(v) + " = [" + std::to_string(w_.command_start[v]) + ", " +
                           std::to_string(w_.command_end[v]) + "]\n";
    if (sorted && entries.empty()) return;
    out_ << "\n[game.command_index]\n" << entries;
}

}  // namespace talebuild
