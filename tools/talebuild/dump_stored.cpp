// What a dump says as stored because talebuild would write it otherwise:
// main-file lines written otherwise than their items, description records
// with other bytes after their text, bytes after the last record of a file.
#include <optional>

#include "base/files.h"
#include "dump.h"

namespace talebuild {

namespace {

// What the player reads from a line of the main file holding a number
// (capacity 0) or a text: the number or the text; nothing when the line is
// no number or stops the file (a Ctrl-Z).
std::optional<std::string> ReadsAs(std::string_view chunk, std::size_t capacity) {
    if (chunk.find('\x1A') != std::string_view::npos) return std::nullopt;
    if (!chunk.empty() && chunk.back() == '\n') chunk.remove_suffix(1);
    if (!chunk.empty() && chunk.back() == '\r') chunk.remove_suffix(1);
    if (capacity > 0) return std::string(chunk.substr(0, capacity));
    std::size_t i = chunk.find_first_not_of(' ');
    if (i == std::string_view::npos) return std::nullopt;
    bool negative = chunk[i] == '-';
    if (chunk[i] == '-' || chunk[i] == '+') ++i;
    long value = 0;
    std::size_t digits = 0;
    for (; i < chunk.size() && chunk[i] >= '0' && chunk[i] <= '9' && value <= 32768; ++i, ++digits)
        value = value * 10 + (chunk[i] - '0');
    if (negative) value = -value;
    if (digits == 0 || value < -32768 || value > 32767) return std::nullopt;
    return std::to_string(value);
}

// A stored line for the source: its carriage returns and line feeds as \r
// and \n, the rest as every text.
std::string StoredLine(std::string_view chunk) {
    std::string out = "\"";
    for (std::size_t k = 0; k < chunk.size();) {
        std::size_t end = chunk.find_first_of("\r\n", k);
        AppendEscaped(out, chunk.substr(k, end == std::string_view::npos ? end : end - k));
        if (end == std::string_view::npos) break;
        out += chunk[end] == '\r' ? "\\r" : "\\n";
        k = end + 1;
    }
    return out + "\"";
}

std::string Hex(std::string_view bytes) {
    std::string out;
    for (char c : bytes) {
        out += "0123456789ABCDEF"[static_cast<uint8_t>(c) >> 4];
        out += "0123456789ABCDEF"[static_cast<uint8_t>(c) & 15];
    }
    return out;
}

}  // namespace

std::string StoredLines(const LoadedGame& game, const char* extension, const char* table_name,
                        const std::vector<std::size_t>& capacities, std::string& main_file) {
    auto it = game.files.find(extension);
    if (it == game.files.end()) return "";
    std::vector<std::string_view> stored = TextChunks(it->second);
    std::vector<std::string_view> written = TextChunks(main_file);
    std::vector<std::string> lines(written.begin(), written.end());
    std::string table;
    for (std::size_t k = 0; k < stored.size(); ++k) {
        if (k < written.size()) {
            std::size_t capacity = k < capacities.size() ? capacities[k] : TextFileReader::kMostLineBytes;
            std::optional<std::string> reads = ReadsAs(stored[k], capacity);
            if (stored[k] == written[k] || !reads || reads != ReadsAs(written[k], capacity)) continue;
            lines[k] = stored[k];
        } else {  // the lines after the last item, which the player does not read
            if (k != lines.size()) break;
            lines.emplace_back(stored[k]);
        }
        table += std::to_string(k + 1) + " = " + StoredLine(stored[k]) + "\n";
    }
    if (table.empty()) return "";
    main_file.clear();
    for (const std::string& line : lines) main_file += line;
    return "\n[game." + std::string(table_name) + "]\n" + table;
}

std::string StoredDescriptionRecords(const LoadedGame& game, std::string& description) {
    auto it = game.files.find(".D$$");
    if (it == game.files.end()) return "";
    std::string table;
    std::size_t records = std::min(it->second.size(), description.size()) / kDescriptionLineSize;
    auto text = [](std::string_view record) {
        return DecodeString(reinterpret_cast<const uint8_t*>(record.data()), 80);
    };
    for (std::size_t k = 0; k < records; ++k) {
        std::string_view stored =
            std::string_view(it->second).substr(k * kDescriptionLineSize, kDescriptionLineSize);
        std::string_view written =
            std::string_view(description).substr(k * kDescriptionLineSize, kDescriptionLineSize);
        if (stored == written || text(stored) != text(written)) continue;
        table += std::to_string(k) + " = \"" + Hex(stored) + "\"\n";
        description.replace(k * kDescriptionLineSize, kDescriptionLineSize, stored);
    }
    return table.empty() ? "" : "\n[game.description_records]\n" + table;
}

std::string BytesAfterRecords(const LoadedGame& game, PredictedFiles& predicted) {
    std::string table;
    for (const auto& [extension, size] :
         {std::pair{".DA2", kRoomRecordSize}, std::pair{".DA3", kNounRecordSize},
          std::pair{".DA4", kCreatureRecordSize}, std::pair{".DA5", kCommandRecordSize}}) {
        auto it = game.files.find(extension);
        if (it == game.files.end() || it->second.size() % size == 0) continue;
        std::string& written = predicted.files[extension];
        if (written.size() != it->second.size() / size * size) continue;
        std::string_view after = std::string_view(it->second).substr(written.size());
        table += std::string(extension + 1) + " = \"" + Hex(after) + "\"\n";
        written += after;
    }
    return table.empty() ? "" : "\n[game.bytes_after_records]\n" + table;
}

}  // namespace talebuild
