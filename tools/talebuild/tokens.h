// The script tokens by name, and the encoding of a command's token list into
// its thirty slots.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include <toml++/toml.h>

#include "format/tokens.h"

namespace talebuild {

// The token of that name (any case), or -1.
int FindToken(std::string_view name);

// The token of a code 0 to 171, or nullptr.
const TokenInfo* TokenOfCode(int code);

struct TokenProgram {
    std::array<int16_t, 31> slots{};  // slots[1..30]
    bool reroutes = false;
};

// Encodes the `tokens` array of a command: strings such as "ThingHeld lamp"
// or "Not FlagSet 3", and integers written into the next slot unchecked.
TokenProgram EncodeTokens(const toml::array& tokens, std::string_view what);

}  // namespace talebuild
