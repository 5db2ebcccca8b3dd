// One input split into a game's files (DA1, DA2, DA3, DA4, DA5, D$$, TTL, INS)
// and the keys typed, at each line "=====": the game is loaded and, when the
// loader takes it, played with those keys. A damaged game must be refused
// with its one line, never read or written outside its tables.
#include <cstdint>
#include <string_view>
#include <vector>

#include "fuzz_common.h"

namespace {

constexpr std::string_view kSeparator = "\n=====\n";
constexpr std::size_t kMostKeys = 512;

std::vector<std::string_view> Split(std::string_view input) {
    std::vector<std::string_view> parts;
    for (;;) {
        std::size_t at = input.find(kSeparator);
        parts.push_back(input.substr(0, at));
        if (at == std::string_view::npos) return parts;
        input.remove_prefix(at + kSeparator.size());
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::EnterScratchDirectory();
    fuzz::RemoveSaves();
    std::vector<std::string_view> parts = Split(std::string_view(reinterpret_cast<const char*>(data), size));
    const char* extensions[] = {".DA1", ".DA2", ".DA3", ".DA4", ".DA5", ".D$$", ".TTL", ".INS"};
    for (std::size_t k = 0; k < std::size(extensions); ++k) {
        std::string name = std::string("FUZZ") + extensions[k];
        if (k < parts.size()) fuzz::WriteFile(name, parts[k]);
        else unlink(name.c_str());
    }
    std::string keys =
        parts.size() > std::size(extensions) ? std::string(parts[std::size(extensions)]) : "LOOK\n";
    if (keys.size() > kMostKeys) keys.resize(kMostKeys);
    fuzz::Play("FUZZ", keys);
    return 0;
}
