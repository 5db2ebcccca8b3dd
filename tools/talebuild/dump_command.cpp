// talebuild --dump GAME [OUT.toml]: a compiled game read back as source.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iostream>

#include "dump.h"

namespace talebuild {

namespace {

// Runs `read` in the game's directory, as the player reads a game there.
template <typename Read>
std::string InGameDirectory(const std::string& game, Read read) {
    std::filesystem::path path(game);
    std::filesystem::path directory = path.parent_path();
    std::error_code error;
    std::filesystem::path before = std::filesystem::current_path(error);
    if (!directory.empty() && chdir(directory.c_str()) != 0) return game + ".DA1: file not found";
    std::string fault = read(path.filename().string());
    if (!directory.empty() && chdir(before.c_str()) != 0) return "talebuild: cannot go back to " + before.string();
    return fault;
}

}  // namespace

std::string LoadGameAt(const std::string& game, LoadedGame& loaded) {
    return InGameDirectory(game, [&](const std::string& base) { return LoadCompiledGame(base, loaded); });
}

int DumpCommand(const std::string& game, const std::string& out) {
    LoadedGame loaded;
    std::string fault = LoadGameAt(game, loaded);
    if (!fault.empty()) {
        std::cerr << fault << "\n";
        return 1;
    }
    for (const std::string& warning : loaded.warnings) std::cerr << "warning: " << warning << "\n";
    std::string source = DumpSource(loaded);
    if (out.empty()) {
        std::cout << source;
        return std::cout.flush() ? 0 : 1;
    }
    std::ofstream file(out, std::ios::binary);
    file << source;
    file.close();
    if (!file) {
        std::cerr << "talebuild: cannot write " << out << "\n";
        return 1;
    }
    return 0;
}

}  // namespace talebuild
