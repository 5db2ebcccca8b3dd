// The description file: every long text of a game, its records read a block at
// a time, with placeholders filled in and a pause after each screenful.
#include "text/text.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <vector>

#include "console/console.h"
#include "text/placeholders.h"

TextState text_state;

namespace {

std::string description_path;  // for the report of a read error

[[noreturn]] void DescriptionFileFault(const std::string& what) {
    FatalError(description_path + ": " + what);
}

// The description file is read a block of records at a time, from the record
// asked for on: a text's lines follow one another, and a turn shows a few
// texts, so most lines come from the block already read.
constexpr long kBlockRecords = 64;

struct RecordBlock {
    long first = 0;  // the record the block begins with
    long count = 0;  // the records read into it; 0 when none are
    char bytes[kBlockRecords * kDescriptionLineSize];

    bool Holds(long record) const { return record >= first && record < first + count; }
};

RecordBlock block;

// Reads the block that begins with `record`; a record it cannot read whole
// ends the game.
void ReadBlockAt(long record) {
    std::FILE* file = text_state.description_file;
    long wanted = std::min(kBlockRecords, world.description_records - record);
    block.first = record;
    std::size_t got = 0;
    if (std::fseek(file, record * static_cast<long>(kDescriptionLineSize), SEEK_SET) == 0)
        got = std::fread(block.bytes, 1, static_cast<std::size_t>(wanted) * kDescriptionLineSize, file);
    block.count = static_cast<long>(got / kDescriptionLineSize);
    if (block.count > 0) return;
    int error = errno;
    DescriptionFileFault("cannot read line " + std::to_string(record) + " (I/O error " +
                         std::to_string(error) + ": " + std::strerror(error) + ")");
}

// The text of record `record` of the open description file, valid until the
// next read; any failure ends the game.
std::string_view ReadDescriptionLine(long record) {
    if (!text_state.description_file) DescriptionFileFault("the description file is not open");
    if (record < 0 || record >= world.description_records)
        DescriptionFileFault("line " + std::to_string(record) + " is past the end (" +
                             std::to_string(world.description_records) + " lines)");
    if (!block.Holds(record)) ReadBlockAt(record);
    const char* bytes = block.bytes + (record - block.first) * static_cast<long>(kDescriptionLineSize);
    std::size_t length = std::min<std::size_t>(static_cast<unsigned char>(bytes[0]), Line::capacity);
    return std::string_view(bytes + 1, length);
}

// The records found to hold no placeholder the first time they were shown:
// the file does not change during play, and most lines show many times. A bit
// a record, so the largest game's 20,000 records take 2.5 KB; the rare line
// with a placeholder character is looked at each time.
std::vector<uint64_t> known_plain;  // a bit for every record of the open file

bool RecordMayHoldPlaceholders(long record, std::string_view text) {
    auto n = static_cast<std::size_t>(record);
    bool counted = n / 64 < known_plain.size();
    uint64_t bit = uint64_t{1} << (n % 64);
    if (counted && (known_plain[n / 64] & bit)) return false;
    if (MayHoldPlaceholders(text)) return true;
    if (counted) known_plain[n / 64] |= bit;
    return false;
}

// Record `record` as a line of a text, with its placeholders filled in when
// it may hold any; the lines before it are handed on before a read, which
// may end the game.
void WriteDescriptionLine(long record, const ParsedCommand& command, GameTextLines& lines) {
    if (!block.Holds(record)) lines.HandOn();
    std::string_view text = ReadDescriptionLine(record);
    if (!RecordMayHoldPlaceholders(record, text)) {
        lines.WriteLine(text);
        return;
    }
    Line line(text);
    SubstitutePlaceholders(line, command);
    lines.WriteLine(line);
}

}  // namespace

bool OpenDescriptionFile(const std::string& path) {
    CloseDescriptionFile();
    std::string found = FindFileIgnoringCase(path);
    if (found.empty()) return false;
    std::FILE* file = std::fopen(found.c_str(), "rb");
    if (!file) return false;
    std::setvbuf(file, nullptr, _IONBF, 0);  // the block read is the only buffer needed
    long size = -1;
    if (std::fseek(file, 0, SEEK_END) == 0) size = std::ftell(file);
    if (size < 0) {
        std::fclose(file);
        return false;
    }
    text_state.description_file = file;
    world.description_records = size / static_cast<long>(kDescriptionLineSize);
    known_plain.assign(static_cast<std::size_t>(world.description_records) / 64 + 1, 0);
    description_path = found;
    return true;
}

std::string LoadGameFiles(const std::string& base_name) {
    std::string description_path;
    std::string fault = LoadWorldFiles(base_name, description_path);
    if (!fault.empty()) return fault;
    if (!OpenDescriptionFile(description_path)) return base_name + ".D$$: cannot be opened";
    return "";
}

void CloseDescriptionFile() {
    if (text_state.description_file) std::fclose(text_state.description_file);
    text_state.description_file = nullptr;
    world.description_records = 0;
    block.count = 0;
    std::vector<uint64_t>().swap(known_plain);
}

DescriptionRef DescriptionRefOf(std::string_view kind, int number) {
    if (kind == "ROOM_DESCR") return RoomTextsOf(number).room_descr;
    if (kind == "HELP") return RoomTextsOf(number).help;
    if (kind == "SPECIAL") return RoomTextsOf(number).special;
    if (kind == "NOUN_DESCR") return NounTextsOf(number).noun_descr;
    if (kind == "PUSH_DESCR") return NounTextsOf(number).push_descr;
    if (kind == "PULL_DESCR") return NounTextsOf(number).pull_descr;
    if (kind == "TURN_DESCR") return NounTextsOf(number).turn_descr;
    if (kind == "PLAY_DESCR") return NounTextsOf(number).play_descr;
    if (kind == "TEXT") return NounTextsOf(number).text;
    if (kind == "CREATURE_DESCR") return CreatureTextOf(number);
    if (kind == "MESSAGE")
        return number >= 1 && number <= kMessageCount ? world.messages[number] : DescriptionRef{};
    if (kind == "INTRO") return world.intro;
    return {};
}

void PauseIfPageFull() {
    if (!console.pager.Full(21)) return;
    console.pager.Restart();
    WaitForReturn();
}

void PauseIfPageFull(GameTextLines& lines) {
    if (!console.pager.Full(21)) return;
    lines.HandOn();
    PauseIfPageFull();
}

void Describe(std::string_view kind, int number, const ParsedCommand& command) {
    DescriptionRef ref = DescriptionRefOf(kind, number);
    if (ref.first_line <= 0) {
        // Without a text the number alone decides the fallback, whatever the kind.
        if (IsNoun(number)) GameWriteLine(Noun(number).short_description);
        else if (IsCreature(number)) GameWriteLine(Creature(number).short_description);
        else GameWriteLine("Sorry, I can't describe that.");
    } else {
        GameTextLines lines;
        for (long i = 0; i < ref.line_count; ++i) {
            PauseIfPageFull(lines);
            WriteDescriptionLine(ref.first_line + i, command, lines);
            console.pager.Count(1);
        }
    }
    if (IsNoun(number) && Noun(number).is_open) ListContents(static_cast<ObjectNumber>(number), 2);
}
