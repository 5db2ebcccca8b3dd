// The bytes of a compiled game's files: the DOS text files, the record files
// with the stored bytes the source gives laid over them, the description file.
#include "game_bytes.h"

#include <algorithm>

#include "write_game.h"

namespace talebuild {

namespace {

// Offsets count from start, the beginning of the record. Each patch takes out as many bytes as it
// puts in, so the records after it keep their places, provided it ends within its record. Where
// patches overlap, the later one wins.
void Patch(std::string& bytes, std::size_t start, const std::vector<BytePatch>& patches) {
    for (const BytePatch& patch : patches)
        bytes.replace(start + patch.offset, patch.bytes.size(), patch.bytes);
}

// Record k is written at size * k, and patches_of(k) gives null when nothing is to be laid over
// it. A count of zero or less gives an empty file.
template <typename Record, typename Encode, typename PatchesOf>
std::string RecordFile(const Record* first, int count, std::size_t size, Encode encode,
                       PatchesOf patches_of) {
    std::string bytes(size * static_cast<std::size_t>(std::max(count, 0)), '\0');
    for (int k = 0; k < count; ++k) {
        encode(first[k], reinterpret_cast<uint8_t*>(bytes.data() + size * k));
        // Patches go on after encoding, which would otherwise write over them.
        if (const std::vector<BytePatch>* patches = patches_of(k)) Patch(bytes, size * k, *patches);
    }
    return bytes;
}

std::string DescriptionFile(const std::vector<std::string>& lines) {
    std::string bytes(kDescriptionLineSize * lines.size(), '\0');
    // Line k becomes record k, so a text's line number is also its place in the file.
    for (std::size_t k = 0; k < lines.size(); ++k)
        EncodeString(lines[k], 80, reinterpret_cast<uint8_t*>(bytes.data() + kDescriptionLineSize * k));
    return bytes;
}

// A text file's lines, those the source gives as stored put in their place
// (or after the last, for lines beyond them).
std::string WithStoredLines(std::vector<std::string> lines, const std::map<int, std::string>& stored_lines) {
    // The line ends are added before the stored lines go in, because a stored line replaces the
    // whole line and brings its own ending, or none.
    for (std::string& line : lines) line += "\r\n";
    // Numbers count from 1, so number 3 replaces lines[2]. The map runs in ascending order, so
    // with five lines, numbers 6 and 7 are appended in that order.
    for (const auto& [number, stored] : stored_lines) {
        auto k = static_cast<std::size_t>(number - 1);
        if (k < lines.size()) lines[k] = stored;
        else lines.push_back(stored);
    }
    std::string bytes;
    for (const std::string& line : lines) bytes += line;
    return bytes;
}

std::string MainFile(const CompiledGame& game) {
    return WithStoredLines(MainFileLines(*game.contents), game.main_file_lines);
}

}  // namespace

std::vector<GameFileBytes> GameFilesAsBytes(const CompiledGame& game) {
    const GameFileContents& w = *game.contents;
    // Rooms, nouns and creatures share one map of patches keyed by record number, so position k in
    // a file is looked up as first + k. The inner function copies first, which is gone once
    // by_number returns.
    auto by_number = [&game](int first) {
        return [&game, first](int k) -> const std::vector<BytePatch>* {
            auto it = game.record_patches.find(first + k);
            return it == game.record_patches.end() ? nullptr : &it->second;
        };
    };
    // Commands are looked up by position instead, and the list of patches may be shorter than the
    // list of commands.
    auto by_command = [&game](int k) -> const std::vector<BytePatch>* {
        return static_cast<std::size_t>(k) < game.command_patches.size() ? &game.command_patches[k] : nullptr;
    };
    // The rooms array is indexed by room number, while nouns and creatures begin at index 0 for
    // their first number.
    std::vector<GameFileBytes> files = {
        {".DA1", MainFile(game)},
        {".DA2", RecordFile(&w.rooms[kFirstRoom], game.last_room - kFirstRoom + 1, kRoomRecordSize,
                            EncodeRoom, by_number(kFirstRoom))},
        {".DA3", RecordFile(&w.nouns[0], game.last_noun - kFirstNoun + 1, kNounRecordSize, EncodeNoun,
                            by_number(kFirstNoun))},
        {".DA4", RecordFile(&w.creatures[0], game.last_creature - kFirstCreature + 1, kCreatureRecordSize,
                            EncodeCreature, by_number(kFirstCreature))},
        {".DA5", RecordFile(game.commands.data(), static_cast<int>(game.commands.size()), kCommandRecordSize,
                            EncodeCommand, by_command)},
        {".D$$", DescriptionFile(game.descriptions)},
    };
    for (GameFileBytes& file : files) {
        // These bytes follow the last record, so they are added only once the records are
        // complete.
        if (auto it = game.bytes_after_records.find(file.extension); it != game.bytes_after_records.end())
            file.bytes += it->second;
        if (file.extension == ".D$$")
            for (const auto& [line, record] : game.description_records)
                if ((static_cast<std::size_t>(line) + 1) * kDescriptionLineSize <= file.bytes.size())
                    file.bytes.replace(static_cast<std::size_t>(line) * kDescriptionLineSize,
                                       kDescriptionLineSize, record);
    }
    // The title and instructions give a file only when the game has them. They join after the
    // loop, so no bytes after records are added to them.
    if (game.title) files.push_back({".TTL", WithStoredLines(*game.title, game.title_lines)});
    if (game.instructions)
        files.push_back({".INS", WithStoredLines(*game.instructions, game.instructions_lines)});
    return files;
}

}  // namespace talebuild
