// talebuild: compiles a game written in TOML into the game files that
// taleplay plays.
#include <sys/stat.h>

#include <cstdio>
#include <iostream>
#include <string>

#include <toml++/toml.h>

#include "compiled_game.h"
#include "source_error.h"
#include "write_game.h"

namespace talebuild {

namespace {

std::string source_name;

void Usage() {
    std::cerr << "Usage: talebuild SOURCE.toml OUTDIR/BASE\n"
                 "Compiles a game source into OUTDIR/BASE.DA1 ... BASE.D$$ (BASE in upper case).\n";
}

}  // namespace

void SetSourceName(const std::string& name) { source_name = name; }
const std::string& SourceName() { return source_name; }

void Warn(int line, const std::string& message) {
    std::cerr << source_name << ":" << line << ": warning: " << message << "\n";
}

}  // namespace talebuild

using namespace talebuild;

int main(int argc, char** argv) {
    if (argc == 2 && (std::string(argv[1]) == "--help" || std::string(argv[1]) == "-h")) {
        Usage();
        return 0;
    }
    if (argc != 3) {
        Usage();
        return 2;
    }
    // The player knows a game by at most 22 characters of its base name.
    std::string target = argv[2];
    std::string base = target.substr(target.find_last_of('/') == std::string::npos ? 0 : target.find_last_of('/') + 1);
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
    if (stat(argv[1], &source_info) == 0 && S_ISDIR(source_info.st_mode)) {
        std::cerr << "talebuild: cannot read " << argv[1] << ": Is a directory\n";
        return 1;
    }
    SetSourceName(argv[1]);
    try {
        toml::table source = toml::parse_file(argv[1]);
        CompiledGame game = CompileGame(source);
        std::string fault = WriteGameFiles(game, argv[2]);
        if (!fault.empty()) {
            std::cerr << "talebuild: " << fault << "\n";
            return 1;
        }
    } catch (const toml::parse_error& error) {
        if (error.source().begin.line == 0) {
            std::cerr << "talebuild: cannot read " << source_name << ": " << error.description() << "\n";
            return 1;
        }
        std::cerr << source_name << ":" << error.source().begin.line << ": " << error.description() << "\n";
        return 1;
    } catch (const SourceError& error) {
        std::cerr << source_name << ":" << error.line << ": " << error.message << "\n";
        return 1;
    }
    return 0;
}
