// Reads a compiled game as the player does, for --dump and --check, and notes
// the places where a damaged file is read other than it was written.
#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "base/files.h"
#include "dump.h"
#include "format/containment.h"
#include "format/game_reader.h"

namespace talebuild {

namespace {

// Returns the raw bytes, read in binary mode and in blocks of 64 KB. A file that cannot be opened
// gives the same empty string as an empty file, so a caller that must tell the two apart has to
// look for the file first.
std::string FileBytes(const std::string& path) {
    std::string bytes;
    if (std::FILE* file = std::fopen(path.c_str(), "rb")) {
        char buffer[64 * 1024];
        for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, file)) > 0;)
            bytes.append(buffer, got);
        std::fclose(file);
    }
    return bytes;
}

// A missing or unopenable file gives nullopt, while an empty one gives an empty list. The dump
// relies on this difference: it writes a title or instructions key for a file that is there, even
// without lines, and none for a missing one.
std::optional<std::vector<std::string>> TextLines(const std::string& name) {
    if (FindFileIgnoringCase(name).empty()) return std::nullopt;
    TextFileReader reader(name);
    if (!reader.is_open()) return std::nullopt;
    std::vector<std::string> lines;
    std::string line;
    while (reader.ReadLine(line)) lines.push_back(line);
    return lines;
}

// A string field whose length byte says more than the field holds: the player
// reads the whole field.
struct StringField {
    // The length byte stands at offset and the characters after it, so a field takes capacity + 1
    // bytes. The room name at 0 with capacity 30 ends at byte 30, and local_verb starts at 31.
    std::size_t offset, capacity;
    const char* name;
};
constexpr StringField kRoomStrings[] = {{0, 30, "name"}, {31, 22, "local_verb"}, {54, 80, "local_synonyms"}};
// The offsets are not all back to back: adjective ends at byte 126 and position starts at 128,
// position ends at 150 and synonyms starts at 155. The bytes between are not part of these
// strings.
constexpr StringField kNounStrings[] = {{0, 22, "name"},
                                        {23, 80, "short_description"},
                                        {104, 22, "adjective"},
                                        {128, 22, "position"},
                                        {155, 80, "synonyms"}};
constexpr StringField kCreatureStrings[] = {
    {0, 22, "name"}, {23, 80, "short_description"}, {104, 22, "adjective"}, {128, 80, "synonyms"}};
constexpr StringField kCommandStrings[] = {{2, 22, "verb"}, {25, 22, "noun"}, {48, 22, "object"}};

// Walks the stored records rather than the decoded ones, since the length byte as stored is needed
// here. Record k of the file is reported under the number first + k.
template <std::size_t N>
void CheckLengths(const LoadedGame& game, const char* extension, const char* kind, int first, int count,
                  std::size_t size, const StringField (&fields)[N], std::vector<std::string>& warnings) {
    auto it = game.files.find(extension);
    if (it == game.files.end() || count < 1) return;
    const std::string& base = game.base;
    const std::string& bytes = it->second;
    // Stops at the count or at the last whole record, whichever comes first, so a file cut off in
    // the middle of a record is not read past its end.
    for (int k = 0; k < count && (k + 1) * size <= bytes.size(); ++k)
        for (const StringField& field : fields) {
            // Without the cast, a length byte of 200 would be shown as -56 where char is signed.
            auto length = static_cast<unsigned char>(bytes[k * size + field.offset]);
            // A room name whose length byte is 35 is reported as 35 characters, read as 30. A
            // length equal to the capacity is in order.
            if (length > field.capacity)
                warnings.push_back(base + extension + ": " + kind + " " + std::to_string(first + k) +
                                   ": the " + field.name + " says " + std::to_string(length) +
                                   " characters, read as " + std::to_string(field.capacity));
        }
}

}  // namespace

// The chunks are views into the caller's bytes and must not outlive them. Put end to end they give
// the input back: "a\nb" becomes "a\n" and "b", and empty input gives no chunks.
std::vector<std::string_view> TextChunks(std::string_view bytes) {
    std::vector<std::string_view> chunks;
    while (!bytes.empty()) {
        std::size_t end = bytes.find('\n');
        // The newline belongs to the chunk it ends; a last line without one runs to the end of the
        // bytes.
        std::size_t length = end == std::string_view::npos ? bytes.size() : end + 1;
        chunks.push_back(bytes.substr(0, length));
        bytes.remove_prefix(length);
    }
    return chunks;
}

// Returns an empty string on success, else the fault as a message, with game filled only as far as
// the work had come. game.contents must already point to an object, as it is filled in place.
std::string LoadCompiledGame(const std::string& base, LoadedGame& game) {
    GameFileContents& w = *game.contents;
    game.base = base;
    std::string fault = ReadGameFiles(base, w);
    if (!fault.empty()) return fault;
    if (ObjectNumber n = FirstNounInsideItself(w, w.max_noun))
        return base + ".DA3: noun " + std::to_string(n) + " is part of a containment cycle";
    std::string found;
    long lines = 0;
    fault = CheckTextReferences(base, w, &found, &lines);
    if (!fault.empty()) return fault;
    // Every file's bytes, to be read again as the source and set beside what it compiles to.
    for (const char* extension : {".DA1", ".DA2", ".DA3", ".DA4", ".DA5", ".D$$", ".TTL", ".INS"})
        if (std::string name = FindFileIgnoringCase(base + extension); !name.empty())
            game.files[extension] = FileBytes(name);
    // If no .D$$ file was found, this adds an empty entry, and the line count below becomes 0.
    const std::string& bytes = game.files[".D$$"];
    // Only whole lines present in the file are decoded, even if the count from the reference check
    // is higher.
    lines = std::min<long>(lines, static_cast<long>(bytes.size() / kDescriptionLineSize));
    game.descriptions.reserve(static_cast<std::size_t>(lines));
    for (long k = 0; k < lines; ++k) {
        const auto* record = reinterpret_cast<const uint8_t*>(bytes.data()) + k * kDescriptionLineSize;
        if (record[0] > 80)
            game.warnings.push_back(base + ".D$$: line " + std::to_string(k) + " says " +
                                    std::to_string(record[0]) + " characters, read as 80");
        // Line k lands at index k, so a text's first_line can be used as an index into
        // descriptions without adjustment.
        game.descriptions.push_back(DecodeString(record, 80));
    }
    CheckLengths(game, ".DA2", "room", kFirstRoom, w.max_room - 1, kRoomRecordSize, kRoomStrings,
                 game.warnings);
    CheckLengths(game, ".DA3", "noun", kFirstNoun, w.max_noun - kFirstNoun + 1, kNounRecordSize, kNounStrings,
                 game.warnings);
    CheckLengths(game, ".DA4", "creature", kFirstCreature, w.max_creature - kFirstCreature + 1,
                 kCreatureRecordSize, kCreatureStrings, game.warnings);
    if (w.has_scripts)
        CheckLengths(game, ".DA5", "command", 1, w.command_count, kCommandRecordSize, kCommandStrings,
                     game.warnings);
    // Every whole record of each file comes back, also those beyond the
    // counts that the player never reads (all of them in a game whose scripts
    // are off, or whose count is 0), so that the files come back whole.
    auto whole = [&](const char* extension, std::size_t size, int capacity) {
        // Gives the number of whole records in the file, 0 if there is no file. The cap is the
        // room in the decoded array, so an overlong file cannot make the loops below write past
        // it.
        auto it = game.files.find(extension);
        return it == game.files.end() ? 0
                                      : std::min<int>(static_cast<int>(it->second.size() / size), capacity);
    };
    auto bytes_of = [&](const char* extension, std::size_t size, int k) {
        return reinterpret_cast<const uint8_t*>(game.files[extension].data()) + size * k;
    };
    // With no records this is kFirstRoom - 1, and every loop from kFirstRoom to last_room then
    // does nothing. last_noun and last_creature work the same way.
    game.last_room = kFirstRoom - 1 + whole(".DA2", kRoomRecordSize, kRoomCapacity - 1);
    // Starts after the records that count as read by max_room. The lower bound keeps a zero or
    // negative max_room from giving a negative record index.
    for (int r = std::max<int>(w.max_room + 1, kFirstRoom); r <= game.last_room; ++r)
        w.rooms[r] = DecodeRoom(bytes_of(".DA2", kRoomRecordSize, r - kFirstRoom));
    game.last_noun = kFirstNoun - 1 + whole(".DA3", kNounRecordSize, kNounCapacity - kFirstNoun + 1);
    for (int n = std::max<int>(w.max_noun + 1, kFirstNoun); n <= game.last_noun; ++n)
        w.nouns[n - kFirstNoun] = DecodeNoun(bytes_of(".DA3", kNounRecordSize, n - kFirstNoun));
    game.last_creature =
        kFirstCreature - 1 + whole(".DA4", kCreatureRecordSize, kCreatureCapacity - kFirstCreature + 1);
    for (int c = std::max<int>(w.max_creature + 1, kFirstCreature); c <= game.last_creature; ++c)
        w.creatures[c - kFirstCreature] =
            DecodeCreature(bytes_of(".DA4", kCreatureRecordSize, c - kFirstCreature));
    game.commands_read = whole(".DA5", kCommandRecordSize, kCommandCapacity);
    // Commands are numbered from 1 but stored from record 0, hence commands[1 + k] for record k.
    // With scripts off, decoding starts at record 0, whatever command_count says.
    for (int k = w.has_scripts ? std::max<int>(w.command_count, 0) : 0; k < game.commands_read; ++k)
        w.commands[1 + k] = DecodeCommand(bytes_of(".DA5", kCommandRecordSize, k));
    game.title = TextLines(base + ".TTL");
    game.instructions = TextLines(base + ".INS");
    return "";
}

}  // namespace talebuild
