// What a dumped source will not give back: the files it compiles to set
// beside the game's own, one warning for each record, line or run of bytes
// that will differ, naming the file, the part and what it will become.
#include <algorithm>

#include "base/cp437.h"
#include "dump.h"

namespace talebuild {

namespace {

// Compares each file of the loaded game with the file its dumped source is predicted to compile
// to, and describes every difference in words. Find walks the extensions in a fixed order, settles
// absent and identical files itself, and passes the rest to one of three comparisons: fixed-size
// records, description lines or text lines. Each comparison works by position and adds its
// messages through Note to one shared list, which Find returns.
struct RecordFile {
    const char* extension;
    std::size_t size;
    const char* kind;
    // The number of the record at offset 0, so that warnings use the game's own numbering: the
    // first record of .DA5 is command 1, not 0.
    int first;
};
constexpr RecordFile kRecordFiles[] = {{".DA2", kRoomRecordSize, "room", kFirstRoom},
                                       {".DA3", kNounRecordSize, "noun", kFirstNoun},
                                       {".DA4", kCreatureRecordSize, "creature", kFirstCreature},
                                       {".DA5", kCommandRecordSize, "command", 1}};

// A line of a file for a warning: its text, control bytes and line ends shown.
std::string Shown(std::string_view bytes) {
    std::string out = "\"";
    for (char c : bytes) {
        if (c == '\r') out += "\\r";
        else if (c == '\n') out += "\\n";
        else if (c == '"' || c == '\\') out += std::string("\\") + c;
        else if (static_cast<unsigned char>(c) < 32 || c == 127) {
            out += "\\x";
            // One hex digit for each half of the byte: 27 gives 1 and 11, shown as \x1B.
            out += "0123456789ABCDEF"[(c >> 4) & 15];
            out += "0123456789ABCDEF"[c & 15];
        } else AppendUtf8FromCp437(out, std::string_view(&c, 1));
    }
    return out + "\"";
}

// Serves a single comparison. It keeps references to both inputs, which must outlive it, and
// found_ only grows, so a second Find would repeat the first one's messages.
class Differences {
  public:
    Differences(const LoadedGame& game, const PredictedFiles& predicted)
        : game_(game), predicted_(predicted) {}
    std::vector<std::string> Find();

  private:
    void Note(const std::string& extension, const std::string& what) {
        found_.push_back(game_.base + extension + ": " + what);
    }
    void Records(const RecordFile& file, std::string_view before, std::string_view after);
    void Descriptions(std::string_view before, std::string_view after);
    void TextLines(const std::string& extension, std::string_view before, std::string_view after);

    const LoadedGame& game_;
    const PredictedFiles& predicted_;
    std::vector<std::string> found_;
};

void Differences::Records(const RecordFile& file, std::string_view before, std::string_view after) {
    // Whole records of the longer file: with 100-byte records, 250 bytes before and 200 after give
    // 2, and the last 50 bytes are not compared in the loop.
    std::size_t records = std::max(before.size(), after.size()) / file.size;
    for (std::size_t k = 0; k < records; ++k) {
        // substr throws when its start lies past the end, so the start is capped at the file's
        // size; a record that one file lacks comes out as an empty view.
        std::string_view a = before.substr(std::min(before.size(), k * file.size), file.size);
        std::string_view b = after.substr(std::min(after.size(), k * file.size), file.size);
        if (a == b) continue;
        std::string record = std::string(file.kind) + " " + std::to_string(file.first + static_cast<int>(k));
        if (b.size() < file.size) {
            Note(file.extension, record +
                                     ": a record beyond those the source keeps (the player does not read it)"
                                     "; it will be dropped");
            continue;
        }
        // Finds the first differing byte. Here b is a full record and the loop stops at the end of
        // a, so neither index runs over. A record absent from the old file gives 0.
        std::size_t at = 0;
        while (at < a.size() && a[at] == b[at]) ++at;
        Note(file.extension, record + ": the bytes from " + std::to_string(at) + " on will change");
    }
    if (before.size() % file.size != 0)
        Note(file.extension, "the " + std::to_string(before.size() % file.size) +
                                 " bytes after the last whole record will be dropped");
}

void Differences::Descriptions(std::string_view before, std::string_view after) {
    // Rounds up, unlike Records, so that a partial line at the end is compared too: one byte more
    // than two full lines makes 3.
    std::size_t lines =
        (std::max(before.size(), after.size()) + kDescriptionLineSize - 1) / kDescriptionLineSize;
    for (std::size_t k = 0; k < lines; ++k) {
        std::string_view a =
            before.substr(std::min(before.size(), k * kDescriptionLineSize), kDescriptionLineSize);
        std::string_view b =
            after.substr(std::min(after.size(), k * kDescriptionLineSize), kDescriptionLineSize);
        if (a == b) continue;
        // Counted from 0, as text references count them, while TextLines counts from 1.
        std::string line = "line " + std::to_string(k);
        auto text = [](std::string_view record) {
            return Shown(DecodeString(reinterpret_cast<const uint8_t*>(record.data()), 80));
        };
        // The order of these tests matters: a line the new file lacks is settled first, then one
        // the old file does not hold in full, so a is a whole record by the time it is decoded.
        if (b.empty()) Note(".D$$", line + ": will be dropped");
        else if (a.size() < kDescriptionLineSize) Note(".D$$", line + ": will be added, holding " + text(b));
        else if (text(a) == text(b))
            Note(".D$$", line + ": the unused end of the line or its length byte will change");
        else Note(".D$$", line + ": will hold " + text(b) + " instead of " + text(a));
    }
}

// Lines are matched by position alone, so one inserted near the top makes the lines after it
// differ as well, unless neighbours are equal. The chunks keep their line ends, so a change from
// \r\n to \n is reported too.
void Differences::TextLines(const std::string& extension, std::string_view before, std::string_view after) {
    std::vector<std::string_view> a = TextChunks(before), b = TextChunks(after);
    for (std::size_t k = 0; k < std::max(a.size(), b.size()); ++k) {
        if (k < a.size() && k < b.size() && a[k] == b[k]) continue;
        std::string line = "line " + std::to_string(k + 1);
        // Only .DA1 has named items; lines past the end of that list get just their number.
        if (extension == ".DA1" && k < predicted_.main_file_items.size())
            line += " (" + predicted_.main_file_items[k] + ")";
        if (k >= b.size())
            Note(extension, line + ": " + Shown(a[k]) + ", which the player does not read, will be dropped");
        else if (k >= a.size()) Note(extension, line + ": will be added as " + Shown(b[k]));
        else Note(extension, line + ": will be " + Shown(b[k]) + " instead of " + Shown(a[k]));
    }
}

std::vector<std::string> Differences::Find() {
    for (const char* extension : {".DA1", ".DA2", ".DA3", ".DA4", ".DA5", ".D$$", ".TTL", ".INS"}) {
        auto was = game_.files.find(extension);
        auto will = predicted_.files.find(extension);
        if (was == game_.files.end() && will == predicted_.files.end()) continue;
        if (was == game_.files.end()) {
            // Only an absent title or instructions file that would come back empty gets the
            // shorter message; any other new file is reported with its size.
            if (!will->second.empty() ||
                (extension != std::string(".TTL") && extension != std::string(".INS")))
                Note(extension, "the game has no such file; talebuild writes one of " +
                                    std::to_string(will->second.size()) + " bytes");
            else Note(extension, "the game has no such file; talebuild writes an empty one");
            continue;
        }
        if (will == predicted_.files.end()) {
            Note(extension,
                 "the file of " + std::to_string(was->second.size()) + " bytes will not be written");
            continue;
        }
        if (was->second == will->second) continue;
        std::string_view before = was->second, after = will->second;
        // Given in addition to the detailed messages that follow, not in their place.
        if (before.size() != after.size())
            Note(extension, "will have " + std::to_string(after.size()) + " bytes instead of " +
                                std::to_string(before.size()));
        const RecordFile* records = nullptr;
        // One side is made a std::string because comparing two char pointers would compare
        // addresses, not the letters.
        for (const RecordFile& file : kRecordFiles)
            if (file.extension == std::string(extension)) records = &file;
        if (records) Records(*records, before, after);
        else if (extension == std::string(".D$$")) Descriptions(before, after);
        else TextLines(extension, before, after);
    }
    return found_;
}

}  // namespace

// The temporary lives until the end of the full expression, and Find returns a copy of the list,
// so nothing returned refers to it.
std::vector<std::string> RoundTripWarnings(const LoadedGame& game, const PredictedFiles& predicted) {
    return Differences(game, predicted).Find();
}

}  // namespace talebuild
