// talebuild --check GAME-or-SOURCE: the checks on a compiled game, or on a
// source compiled without writing anything, each warning on a line of its own.
#include <sys/stat.h>

#include <algorithm>
#include <iostream>

#include "base/letter_case.h"
#include "check.h"
#include "compiled_game.h"
#include "dump.h"
#include "names.h"
#include "source_error.h"

namespace talebuild {

namespace {

// Decides whether the target is a source or a compiled game, gathers the findings for it, and
// turns them into warning lines and an exit status. Both paths fill a CheckedGame with the
// records, the commands and the functions that name and place them, then hand it to CheckGame. For
// a source, the warnings collected during compilation are merged with the findings by line number.
// For a compiled game, the loader's warnings are printed first and the findings follow in the
// order CheckGame gave them.
bool IsSourceFile(const std::string& target) {
    struct stat info {};
    std::string lower = LowerCased(target);
    // A name ending in .toml, in any letter case, counts as a source even when no such file
    // exists. Any other name counts only if it is a regular file, so a base name like "cave", with
    // just cave.DA1 on disk, goes to the loader.
    return (lower.size() > 5 && lower.compare(lower.size() - 5, 5, ".toml") == 0) ||
           (stat(target.c_str(), &info) == 0 && S_ISREG(info.st_mode));
}

const char* KindWord(int n) { return n < kFirstNoun ? "room" : n < kFirstCreature ? "thing" : "creature"; }

int Print(const std::vector<CheckFinding>& found, int warnings_before) {
    for (const CheckFinding& finding : found)
        std::cout << finding.where << "warning: " << finding.message << "\n";
    // The loader's warnings are already printed by now, but they still have to make the status 1.
    return found.empty() && warnings_before == 0 ? 0 : 1;
}

// The compiler's warnings and the findings together, in the order of their
// lines in the source (a finding of the whole game first).
int PrintInSourceOrder(const std::string& path, const std::vector<SourceError>& warnings,
                       const std::vector<CheckFinding>& found) {
    std::vector<SourceError> all = warnings;
    for (const CheckFinding& finding : found) {
        // Recovers the line number from the finding's place: with path "a.toml", "a.toml:12: " is
        // cut after 7 characters to "12: ", and the digits give 1, then 1 * 10 + 2 = 12. The min
        // keeps substr in range when the place is empty.
        std::string_view where =
            std::string_view(finding.where).substr(std::min(path.size() + 1, finding.where.size()));
        // Stays 0 when no digits follow the path, which sorts the finding first and prints it
        // without a line number.
        int line = 0;
        for (char c : where) {
            if (c < '0' || c > '9') break;
            line = line * 10 + (c - '0');
        }
        all.push_back({line, finding.message});
    }
    // Stable, so on the same line the compiler's warnings stay ahead of the findings, which were
    // appended after them.
    std::stable_sort(all.begin(), all.end(),
                     [](const SourceError& a, const SourceError& b) { return a.line < b.line; });
    for (const SourceError& each : all)
        std::cout << path << ":" << (each.line > 0 ? std::to_string(each.line) + ":" : "")
                  << " warning: " << each.message << "\n";
    return all.empty() ? 0 : 1;
}

int CheckSource(const std::string& path) {
    toml::table source;
    CompiledGame game;
    std::vector<SourceError> warnings;
    CollectWarnings(&warnings);
    bool compiled = ParseSource(path, source) && CompileSource(source, game);
    // The collector points at a local vector, so it is detached before either return.
    CollectWarnings(nullptr);
    if (!compiled) {
        for (const SourceError& each : warnings)
            std::cout << path << ":" << each.line << ": warning: " << each.message << "\n";
        return 1;
    }
    CheckedGame checked;
    // Borrowed from `game`, which owns the contents and has to outlive `checked`.
    checked.contents = game.contents.get();
    checked.commands = game.commands;
    auto record = [](int n) -> const NamedRecord* {
        for (const NamedRecord& named : names.records)
            if (named.number == n) return &named;
        return nullptr;
    };
    // This function and the two below hold references to locals, so `checked` must not be kept
    // beyond this call.
    checked.name = [&](int n) {
        const NamedRecord* named = record(n);
        return std::string(KindWord(n)) + " \"" + (named ? named->id : std::to_string(n)) + "\"";
    };
    checked.where = [&](int n) {
        const NamedRecord* named = record(n);
        return path + ":" + (named ? std::to_string(named->line) + ":" : "") + " ";
    };
    checked.command_where = [&](int p) {
        // Commands count from 1 and the vector from 0. A p of 0 wraps to a huge index, fails the
        // bound test and gives a place without a line.
        std::size_t k = static_cast<std::size_t>(p) - 1;
        return path + ":" +
               (k < game.command_lines.size() ? std::to_string(game.command_lines[k]) + ":" : "") + " ";
    };
    return PrintInSourceOrder(path, warnings, CheckGame(checked));
}

int CheckCompiled(const std::string& target) {
    LoadedGame loaded;
    std::string fault = LoadGameAt(target, loaded);
    if (!fault.empty()) {
        std::cerr << fault << "\n";
        return 1;
    }
    for (const std::string& warning : loaded.warnings) std::cout << "warning: " << warning << "\n";
    const GameFileContents& w = *loaded.contents;
    CheckedGame checked;
    checked.contents = &w;
    // Slot 0 of the loaded commands is skipped so that command 1 comes first, as CheckedGame
    // expects. A negative count is taken as 0 and gives an empty list.
    if (w.has_scripts)
        checked.commands.assign(w.commands.begin() + 1,
                                w.commands.begin() + 1 + std::max<int>(w.command_count, 0));
    checked.name = [&](int n) {
        std::string name(n < kFirstNoun       ? w.rooms[n].name.view()
                         : n < kFirstCreature ? w.nouns[n - kFirstNoun].name.view()
                                              : w.creatures[n - kFirstCreature].name.view());
        return std::string(KindWord(n)) + " " + std::to_string(n) + " \"" + name + "\"";
    };
    checked.where = [](int) { return std::string(); };
    checked.command_where = [](int) { return std::string(); };
    return Print(CheckGame(checked), static_cast<int>(loaded.warnings.size()));
}

}  // namespace

int CheckCommand(const std::string& target) {
    WarnOnStandardOutput();
    return IsSourceFile(target) ? CheckSource(target) : CheckCompiled(target);
}

}  // namespace talebuild
