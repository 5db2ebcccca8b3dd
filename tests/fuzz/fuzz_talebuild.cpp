// A game source compiled by talebuild: whatever it accepts and writes, the
// player's loader must take.
#include <cstdint>
#include <string>

#include <toml++/toml.h>

#include "compiled_game.h"
#include "fuzz_common.h"
#include "source_error.h"
#include "text/text.h"
#include "write_game.h"

namespace talebuild {

// The tool's own main is not linked here; its messages go nowhere.
void SetSourceName(const std::string&) {}
const std::string& SourceName() {
    static const std::string name = "fuzz.toml";
    return name;
}
void Warn(int, const std::string&) {}
void WarnOnStandardOutput() {}
int WarningCount() { return 0; }

}  // namespace talebuild

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 64 * 1024) return 0;
    fuzz::EnterScratchDirectory();
    std::string_view source(reinterpret_cast<const char*>(data), size);
    talebuild::ClearFaults();
    try {
        toml::table table = toml::parse(source);
        talebuild::CompiledGame game = talebuild::CompileGame(table);
        if (!talebuild::Faults().empty()) return 0;
        if (!talebuild::WriteGameFiles(game, "BUILT").empty()) return 0;
    } catch (const toml::parse_error&) {
        return 0;
    } catch (const talebuild::SourceError&) {
        return 0;
    }
    ResetProgram();
    InstallMemoryConsole();
    std::string fault;
    try {
        fault = LoadGameFiles("BUILT");
    } catch (const fuzz::GameEnded&) {
        fault = "a fatal error";
    }
    if (!fault.empty()) fuzz::Fail("talebuild wrote a game the player refuses: " + fault);
    return 0;
}
