// talebuild --map GAME-or-SOURCE OUT.svg: the whole game's map, every room
// and every exit, laid out as the player's map is; OUT.dot in Graphviz's format.
#include <iostream>

#include "base/letter_case.h"
#include "compiled_game.h"
#include "dump.h"
#include "format/map_layout.h"
#include "map_command.h"
#include "source_error.h"

namespace talebuild {

namespace {

bool EndsWith(const std::string& text, std::string_view end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// The game's records, from a source compiled in memory or from its files.
bool ReadGame(const std::string& target, CompiledGame& compiled, LoadedGame& loaded,
              const GameFileContents*& game) {
    if (EndsWith(LowerCased(target), ".toml")) {
        toml::table source;
        if (!ParseSource(target, source) || !CompileSource(source, compiled)) return false;
        game = compiled.contents.get();
        return true;
    }
    std::string fault = LoadGameAt(target, loaded);
    if (!fault.empty()) {
        std::cerr << fault << "\n";
        return false;
    }
    game = loaded.contents.get();
    return true;
}

}  // namespace

int MapCommand(const std::string& target, const std::string& out) {
    CompiledGame compiled;
    LoadedGame loaded;
    const GameFileContents* game = nullptr;
    if (!ReadGame(target, compiled, loaded, game)) return 1;
    MapDescription map = GameMap(*game);
    std::string drawn = EndsWith(LowerCased(out), ".dot") ? DrawMapDot(map) : DrawMapSvg(map, LayOutMap(map));
    std::string fault = WriteWhole(out, drawn);
    if (!fault.empty()) {
        std::cerr << "talebuild: " << fault << "\n";
        return 1;
    }
    return 0;
}

}  // namespace talebuild
