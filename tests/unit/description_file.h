// A description file for tests: the lines become records 1.. of 81 bytes,
// after a record 0 that never begins a text.
#pragma once

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "world/world.h"

inline void WriteDescriptionLines(const std::string& path, const std::vector<std::string>& lines) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    std::vector<std::string> records = {""};
    records.insert(records.end(), lines.begin(), lines.end());
    for (const std::string& text : records) {
        uint8_t bytes[kDescriptionLineSize] = {};
        EncodeString(text, 80, bytes);
        out.write(reinterpret_cast<const char*>(bytes), sizeof bytes);
    }
}
