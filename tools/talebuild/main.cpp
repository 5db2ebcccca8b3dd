// talebuild: compiles a game written in TOML into the game files that
// taleplay plays.
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include <toml++/toml.h>

#include "base/licence.h"
#include "check.h"
#include "compiled_game.h"
#include "dump.h"
#include "installed_paths.h"
#include "map_command.h"
#include "source_error.h"
#include "write_game.h"

namespace talebuild {

namespace {

// Picks the job from the argument count and first argument: --dump, --check and --map go to their
// own command functions, and otherwise two arguments are a source and a target to compile.
// Compiling runs ParseSource, CompileSource and WriteGameFiles in that order and stops at the
// first that fails. ParseSource also sets the source name that printed warnings and faults begin
// with, so it has to come before compiling. Faults are gathered while compiling and printed
// together afterwards, whereas a warning is printed at once or put into a caller's list.
std::string source_name;

// The usage: on standard output when asked for, on standard error after a
// wrong command line.
void Usage(std::ostream& out, bool full) {
    out << "Usage: talebuild SOURCE.toml OUTDIR/BASE\n"
           "       talebuild --dump GAME [OUT.toml]\n"
           "       talebuild --check GAME-or-SOURCE.toml\n"
           "       talebuild --map GAME-or-SOURCE.toml OUT.svg (or OUT.dot)\n"
           "Compiles a game source into OUTDIR/BASE.DA1 ... BASE.D$$ (BASE in upper case).\n"
           "--dump reads the compiled game GAME (DIR/BASE) back as a source, to OUT.toml or standard "
           "output.\n"
           "--check warns of unreachable rooms, things nowhere, exits and scripts naming what the game\n"
           "lacks and keys that fit nothing; exit status 0 when clean, 1 when it warned.\n"
           "--map draws the whole game's map, every room and exit, as the player's map lays it out:\n"
           "SVG, or Graphviz's format when OUT ends in .dot.\n";
    if (!full) return;
    out << "\n"
           "  -h, --help   show this text\n"
           "  --version    show the version\n"
           "\n"
           "Exit status: 0 compiled; 1 an error in the source (named with its line) or a\n"
           "file that cannot be written; 2 a wrong command line.\n"
           "\n"
           "The source format: " TALEPLAY_INSTALLED_DOCDIR "/authoring.md\n";
}

// 0 when what went to standard output got there; else 1, with a line on
// standard error, as GNU programs do (--help > /dev/full).
int StandardOutputStatus() {
    // Cleared so that a value left by some earlier call is not given as the reason; when it is
    // still 0 after the failure, the message goes out without one.
    errno = 0;
    // Output is buffered, so a full disk may show only here. A stream that failed earlier stays
    // failed, so that counts as well.
    if (std::cout.flush()) return 0;
    std::cerr << "talebuild: write error" << (errno ? std::string(": ") + std::strerror(errno) : "") << "\n";
    return 1;
}

}  // namespace

void SetSourceName(const std::string& name) { source_name = name; }
const std::string& SourceName() { return source_name; }

// Counts printed and collected warnings alike.
int warnings = 0;
std::ostream* warning_stream = &std::cerr;
// While this is null, warnings are printed. The list belongs to the caller and must outlive its
// use here.
std::vector<SourceError>* collected_warnings = nullptr;

// A collected warning keeps only its line and message; the source name is added only when
// printing.
void Warn(int line, const std::string& message) {
    ++warnings;
    if (collected_warnings) collected_warnings->push_back({line, message});
    else *warning_stream << source_name << ":" << line << ": warning: " << message << "\n";
}

// Passing null goes back to printing.
void CollectWarnings(std::vector<SourceError>* into) { collected_warnings = into; }

void WarnOnStandardOutput() { warning_stream = &std::cout; }

int WarningCount() { return warnings; }

namespace {

constexpr std::size_t kFaultsShown = 50;

// Every fault noted, in source order, at most the first 50. True when there was one.
bool ReportFaults() {
    // A source with 50 faults gets 50 lines and no closing note; with 51 it gets 50 lines and the
    // note.
    std::vector<SourceError> faults = Faults();
    for (std::size_t k = 0; k < faults.size() && k < kFaultsShown; ++k)
        std::cerr << source_name << ":" << faults[k].line << ": " << faults[k].message << "\n";
    if (faults.size() > kFaultsShown)
        std::cerr << source_name << ": more faults follow; the first " << kFaultsShown << " are shown\n";
    return !faults.empty();
}

}  // namespace

// Fills the table and returns true, or prints why not and returns false, so callers need no
// message of their own.
bool ParseSource(const std::string& path, toml::table& source) {
    SetSourceName(path);
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        std::cerr << "talebuild: cannot read " << path << ": " << std::strerror(errno) << "\n";
        return false;
    }
    // The whole text is kept in memory because PlainSyntaxError needs it again after the parser
    // has failed.
    std::ostringstream text;
    text << in.rdbuf();
    try {
        source = toml::parse(text.str(), path);
    } catch (const toml::parse_error& error) {
        // The line printed is the one PlainSyntaxError returns, which need not be the line where
        // the parser stopped.
        SourceError plain = PlainSyntaxError(text.str(), static_cast<int>(error.source().begin.line),
                                             std::string(error.description()));
        std::cerr << source_name << ":" << plain.line << ": " << plain.message << "\n";
        return false;
    }
    return true;
}

// False whenever a fault was noted, even if CompileGame returned normally and the game was filled
// in.
bool CompileSource(const toml::table& source, CompiledGame& game) {
    try {
        game = CompileGame(source);
    } catch (const SourceError& error) {
        // An error thrown out of CompileGame is added only when nothing else was noted; otherwise
        // the faults already gathered are printed without it.
        if (Faults().empty()) Report(error);
    }
    return !ReportFaults();
}

}  // namespace talebuild

using namespace talebuild;

int main(int argc, char** argv) {
    if (argc == 2 && (std::string(argv[1]) == "--help" || std::string(argv[1]) == "-h")) {
        Usage(std::cout, true);
        return StandardOutputStatus();
    }
    if (argc == 2 && std::string(argv[1]) == "--version") {
        std::cout << "talebuild " TALEPLAY_VERSION "\n" << kCopyrightLines;
        return StandardOutputStatus();
    }
    if (argc == 3 && std::string(argv[1]) == "--check") return CheckCommand(argv[2]);
    if (argc == 4 && std::string(argv[1]) == "--map") return MapCommand(argv[2], argv[3]);
    if (argc >= 3 && argc <= 4 && std::string(argv[1]) == "--dump")
        return DumpCommand(argv[2], argc == 4 ? argv[3] : "");
    // The option forms have been dealt with above, so what remains must be exactly a source and a
    // target.
    if (argc != 3) {
        Usage(std::cerr, false);
        return 2;
    }
    // The player knows a game by at most 22 characters of its base name.
    std::string target = argv[2];
    // "games/TALE" gives "TALE", a target without a slash is taken whole, and "games/" gives an
    // empty name, which is refused below.
    std::string base =
        target.substr(target.find_last_of('/') == std::string::npos ? 0 : target.find_last_of('/') + 1);
    if (base.empty() || base.size() > 22) {
        std::cerr << "talebuild: the game's base name must have 1 to 22 characters: \"" << base << "\"\n";
        return 2;
    }
    if (base == "." || base == "..") {
        std::cerr << "talebuild: the game's base name must be a file name, not \"" << base << "\"\n";
        return 2;
    }
    // A directory opens as an empty source, which would be "a game with no room".
    struct stat source_info {};
    // A failing stat is passed over here: ParseSource then reports the file it cannot open.
    if (stat(argv[1], &source_info) == 0 && S_ISDIR(source_info.st_mode)) {
        std::cerr << "talebuild: cannot read " << argv[1] << ": Is a directory\n";
        return 1;
    }
    toml::table source;
    CompiledGame game;
    // A source that does not parse is never compiled, and nothing is written unless both steps
    // succeed.
    if (!ParseSource(argv[1], source) || !CompileSource(source, game)) return 1;
    // Takes the whole target path, not just the base name; an empty string means success.
    std::string fault = WriteGameFiles(game, argv[2]);
    if (!fault.empty()) {
        std::cerr << "talebuild: " << fault << "\n";
        return 1;
    }
    return 0;
}
