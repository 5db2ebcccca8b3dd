// Numbers from the game are 16-bit and wrap; the helpers that keep them so.
#pragma once

#include <cstdint>

// 16-bit game arithmetic wraps on purpose; done through unsigned to stay defined.
inline int16_t Wrap16(long long value) { return static_cast<int16_t>(static_cast<uint16_t>(value & 0xFFFF)); }
inline int16_t Add16(int16_t a, int b) { return Wrap16(static_cast<long long>(a) + b); }
