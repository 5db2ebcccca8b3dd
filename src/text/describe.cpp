// The description file: every long text of a game, read line by line by seeking
// to its records, with placeholders filled in and a pause after each screenful.
#include "text/text.h"

#include <cerrno>
#include <cstring>

#include "console/console.h"
#include "text/placeholders.h"

TextState text_state;

namespace {

std::string description_path;  // for the report of a read error

[[noreturn]] void DescriptionFileFault(const std::string& what) {
    FatalError(description_path + ": " + what);
}

// Reads record `record` of the open description file; any failure ends the game.
Line ReadDescriptionLine(long record) {
    std::FILE* file = text_state.description_file;
    if (!file) DescriptionFileFault("the description file is not open");
    if (record < 0 || record >= world.description_records)
        DescriptionFileFault("line " + std::to_string(record) + " is past the end (" +
                             std::to_string(world.description_records) + " lines)");
    uint8_t bytes[kDescriptionLineSize];
    if (std::fseek(file, record * static_cast<long>(kDescriptionLineSize), SEEK_SET) != 0 ||
        std::fread(bytes, 1, sizeof bytes, file) != sizeof bytes) {
        int error = errno;
        DescriptionFileFault("cannot read line " + std::to_string(record) + " (I/O error " +
                             std::to_string(error) + ": " + std::strerror(error) + ")");
    }
    return Line(DecodeString(bytes, Line::capacity));
}

}  // namespace

bool OpenDescriptionFile(const std::string& path) {
    CloseDescriptionFile();
    std::string found = FindFileIgnoringCase(path);
    if (found.empty()) return false;
    std::FILE* file = std::fopen(found.c_str(), "rb");
    if (!file) return false;
    long size = -1;
    if (std::fseek(file, 0, SEEK_END) == 0) size = std::ftell(file);
    if (size < 0) {
        std::fclose(file);
        return false;
    }
    text_state.description_file = file;
    world.description_records = size / static_cast<long>(kDescriptionLineSize);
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
    if (kind == "MESSAGE") return number >= 1 && number <= kMessageCount ? world.messages[number] : DescriptionRef{};
    if (kind == "INTRO") return world.intro;
    return {};
}

void PauseIfPageFull() {
    if (!console.pager.Full(21)) return;
    console.pager.Restart();
    WaitForReturn();
}

void Describe(std::string_view kind, int number) {
    DescriptionRef ref = DescriptionRefOf(kind, number);
    if (ref.first_line <= 0) {
        // Without a text the number alone decides the fallback, whatever the kind.
        if (IsNoun(number)) GameWriteLine(Noun(number).short_description);
        else if (IsCreature(number)) GameWriteLine(Creature(number).short_description);
        else GameWriteLine("Sorry, I can't describe that.");
    } else {
        for (long i = 0; i < ref.line_count; ++i) {
            PauseIfPageFull();
            Line line = ReadDescriptionLine(ref.first_line + i);
            SubstitutePlaceholders(line);
            GameWriteLine(line);
            console.pager.Count(1);
        }
    }
    if (IsNoun(number) && Noun(number).is_open) ListContents(static_cast<ObjectNumber>(number), 2);
}
