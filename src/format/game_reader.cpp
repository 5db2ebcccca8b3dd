// Reads a compiled game's main file B.DA1 item by item and its record files
// B.DA2..B.DA5, for the player's loader and the authoring tool alike. A
// damaged game is refused with one line naming the file and the fault.
#include "format/game_reader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <memory>
#include <string>

#include "base/files.h"
#include "base/numbers.h"
#include "format/main_file.h"

namespace {

// A fault found while loading: the one line the player sees.
struct LoadError {
    std::string message;
};

// Reads the main file's items in order, reporting the file and line of a fault.
// Its lines are looked at where they lie in the reader's buffer: the largest
// game's main file has some 4,000 of them.
class MainFileReader {
  public:
    MainFileReader(const std::string& found, const std::string& shown) : reader_(found), name_(shown) {}

    bool is_open() const { return reader_.is_open(); }

    std::string_view NextLine(const char* item) {
        std::string_view line;
        if (!reader_.ReadLine(line)) {
            if (reader_.failed()) throw LoadError{name_ + ": cannot be read"};
            throw LoadError{name_ + ": ends at line " + std::to_string(reader_.line_number()) + ", " + item +
                            " missing"};
        }
        return line;
    }

    // A decimal number: leading blanks, a sign, digits; the rest of the line is ignored.
    int16_t Number(const char* item) {
        int16_t number;
        return TakeShortNumber(number) ? number : FullNumber(item);
    }

    std::string_view Text(std::size_t capacity, const char* item) {
        return NextLine(item).substr(0, capacity);
    }

    DescriptionRef Reference(const char* item) {
        DescriptionRef ref;
        ref.first_line = Number(item);
        ref.line_count = Number(item);
        return ref;
    }

  private:
    // Kept out of line, so that the short numbers cost no more than their reading.
    [[gnu::noinline]] int16_t FullNumber(const char* item) {
        long long value = 0;
        if (!ParseDecimalIn(NextLine(item), kNumberAtLineStart, -32768, 32767, value))
            throw LoadError{name_ + ": line " + std::to_string(reader_.line_number()) + " (" + item +
                            ") is not a number from -32768 to 32767"};
        return static_cast<int16_t>(value);
    }

    // The line almost every number has, "123" or "-45" and CR LF, read at once
    // where it lies; any other line (blanks, a sign '+', more digits, text
    // after them, a number out of range, the file's last bytes) is left to
    // the full reading, which gives it the same value or fault as ever.
    bool TakeShortNumber(int16_t& number) {
        const std::string_view ahead = reader_.Ahead();
        ShortNumberLine line;
        if (!ReadShortNumberLine(ahead, line)) return false;
        number = line.value;
        reader_.TakeAhead(line.bytes);
        return true;
    }

    TextFileReader reader_;
    std::string name_;
};

struct GameFiles {
    std::string base;
    std::string Shown(const char* extension) const { return base + extension; }
};

std::string Locate(const GameFiles& files, const char* extension) {
    std::string found = FindFileIgnoringCase(files.Shown(extension));
    if (found.empty()) throw LoadError{files.Shown(extension) + ": file not found"};
    return found;
}

void CheckCount(const GameFiles& files, const char* what, int value, int low, int high) {
    if (value < low || value > high)
        throw LoadError{files.Shown(".DA1") + ": " + std::to_string(value) + " is out of range for " + what +
                        " (" + std::to_string(low) + " to " + std::to_string(high) + ")"};
}

// Reads each item of the main file as the walk hands it over.
struct MainFileReading {
    const GameFiles& files;
    MainFileReader& in;

    void Number(MainFileItem item, int16_t& value) { value = in.Number(item.name); }
    template <std::size_t N>
    void Text(MainFileItem item, std::size_t capacity, FixedString<N>& value) {
        value = in.Text(capacity, item.name);
    }
    void Reference(MainFileItem item, DescriptionRef& ref) { ref = in.Reference(item.name); }
    void ScriptMarker(MainFileItem item, MainFileItems& w) {
        w.script_marker = in.Text(22, item.name);
        w.has_scripts = w.script_marker == "TRUE";
    }
    void CountsRead(const MainFileItems& w) {
        CheckCount(files, "the last room", w.max_room, 2, kRoomCapacity);
        CheckCount(files, "the last noun", w.max_noun, -32768, kNounCapacity);
        CheckCount(files, "the last creature", w.max_creature, -32768, kCreatureCapacity);
        CheckCount(files, "the command count", w.command_count, -32768, kCommandCapacity);
        if (w.start_room < kFirstRoom || w.start_room > w.max_room)
            throw LoadError{files.Shown(".DA1") + ": the start room " + std::to_string(w.start_room) +
                            " is no room"};
    }
};

void ReadMainFile(const GameFiles& files, GameFileContents& world) {
    std::string shown = files.Shown(".DA1");
    MainFileReader in(Locate(files, ".DA1"), shown);
    if (!in.is_open()) throw LoadError{shown + ": cannot be opened"};
    MainFileReading reading{files, in};
    WalkMainFile(static_cast<MainFileItems&>(world), reading);
}

// Reads up to `size` bytes of the file into `bytes`: how many it got, or -1.
long ReadUpTo(int fd, uint8_t* bytes, std::size_t size) {
    std::size_t got = 0;
    while (got < size) {
        ssize_t part = read(fd, bytes + got, size - got);
        if (part < 0 && errno == EINTR) continue;
        if (part < 0) return -1;
        if (part == 0) break;
        got += static_cast<std::size_t>(part);
    }
    return static_cast<long>(got);
}

// Reads `count` records of one record file whole and hands each to `store`.
template <typename Store>
void ReadRecords(const GameFiles& files, const char* extension, const char* kind, int count,
                 std::size_t record_size, Store store) {
    if (count < 1) return;
    std::string shown = files.Shown(extension);
    int fd = open(Locate(files, extension).c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) throw LoadError{shown + ": cannot be opened"};
    std::size_t size = record_size * static_cast<std::size_t>(count);
    std::unique_ptr<uint8_t[]> bytes(new uint8_t[size]);  // not cleared: every byte is read or refused
    long got = ReadUpTo(fd, bytes.get(), size);
    close(fd);
    if (got < 0) throw LoadError{shown + ": cannot be read"};
    auto whole = static_cast<std::size_t>(got);
    if (whole < size)
        throw LoadError{shown + ": " + std::to_string(whole / record_size) + " " + kind + " records, " +
                        std::to_string(count) + " needed"};
    for (int k = 0; k < count; ++k) store(k, bytes.get() + record_size * static_cast<std::size_t>(k));
}

void ReadRecordFiles(const GameFiles& files, GameFileContents& world) {
    ReadRecords(files, ".DA2", "room", world.max_room - 1, kRoomRecordSize,
                [&world](int k, const uint8_t* b) { DecodeRoomInto(b, world.rooms[kFirstRoom + k]); });
    ReadRecords(files, ".DA3", "noun", world.max_noun - kFirstNoun + 1, kNounRecordSize,
                [&world](int k, const uint8_t* b) { DecodeNounInto(b, world.nouns[k]); });
    ReadRecords(files, ".DA4", "creature", world.max_creature - kFirstCreature + 1, kCreatureRecordSize,
                [&world](int k, const uint8_t* b) { DecodeCreatureInto(b, world.creatures[k]); });
    if (world.has_scripts)
        ReadRecords(files, ".DA5", "command", world.command_count, kCommandRecordSize,
                    [&world](int k, const uint8_t* b) { DecodeCommandInto(b, world.commands[1 + k]); });
}

// What a text belongs to, named only for a fault: the check runs over every
// reference of the game at each load.
struct TextOwner {
    const char* kind;
    int number = -1;
    std::string Name() const { return number < 0 ? kind : kind + (" " + std::to_string(number)); }
};

bool PastTheEnd(long records, const DescriptionRef& ref) {
    return ref.first_line >= 1 && ref.line_count >= 1 &&
           static_cast<long>(ref.first_line) + ref.line_count - 1 >= records;
}

void CheckReference(const GameFiles& files, long records, const DescriptionRef& ref, TextOwner owner) {
    if (!PastTheEnd(records, ref)) return;
    long last = static_cast<long>(ref.first_line) + ref.line_count - 1;
    if (last >= records)
        throw LoadError{files.Shown(".DA1") + ": the text of " + owner.Name() + " ends at line " +
                        std::to_string(last) + ", past the end of " + files.Shown(".D$$") + " (" +
                        std::to_string(records) + " lines)"};
}

// Whether any text ends past the file's last line: the quick look that a
// sound game passes, before the walk that names the text.
bool AnyTextPastTheEnd(long records, const GameFileContents& world) {
    bool past = PastTheEnd(records, world.intro);
    for (int m = 1; m <= kMessageCount; ++m) past |= PastTheEnd(records, world.messages[m]);
    for (int r = kFirstRoom; r <= world.max_room; ++r) {
        const RoomTexts& t = world.room_texts[r];
        past |=
            PastTheEnd(records, t.room_descr) | PastTheEnd(records, t.help) | PastTheEnd(records, t.special);
    }
    for (int n = kFirstNoun; n <= world.max_noun; ++n) {
        const NounTexts& t = world.noun_texts[n - kFirstNoun];
        past |= PastTheEnd(records, t.noun_descr) | PastTheEnd(records, t.push_descr) |
                PastTheEnd(records, t.pull_descr) | PastTheEnd(records, t.text) |
                PastTheEnd(records, t.turn_descr) | PastTheEnd(records, t.play_descr);
    }
    for (int c = kFirstCreature; c <= world.max_creature; ++c)
        past |= PastTheEnd(records, world.creature_texts[c - kFirstCreature]);
    return past;
}

void CheckReferences(const GameFiles& files, long records, const GameFileContents& world) {
    if (!AnyTextPastTheEnd(records, world)) return;
    CheckReference(files, records, world.intro, {"the introduction"});
    for (int m = 1; m <= kMessageCount; ++m)
        CheckReference(files, records, world.messages[m], {"message", m});
    for (int r = kFirstRoom; r <= world.max_room; ++r) {
        const RoomTexts& t = world.room_texts[r];
        for (const DescriptionRef* ref : {&t.room_descr, &t.help, &t.special})
            CheckReference(files, records, *ref, {"room", r});
    }
    for (int n = kFirstNoun; n <= world.max_noun; ++n) {
        const NounTexts& t = world.noun_texts[n - kFirstNoun];
        for (const DescriptionRef* ref :
             {&t.noun_descr, &t.push_descr, &t.pull_descr, &t.text, &t.turn_descr, &t.play_descr})
            CheckReference(files, records, *ref, {"noun", n});
    }
    for (int c = kFirstCreature; c <= world.max_creature; ++c)
        CheckReference(files, records, world.creature_texts[c - kFirstCreature], {"creature", c});
}

}  // namespace

std::string ReadGameFiles(const std::string& base_name, GameFileContents& contents) {
    GameFiles files{base_name};
    try {
        ReadMainFile(files, contents);
        ReadRecordFiles(files, contents);
    } catch (const LoadError& error) {
        return error.message;
    }
    return "";
}

std::string CheckTextReferences(const std::string& base_name, const GameFileContents& contents,
                                std::string* found_name, long* line_count) {
    GameFiles files{base_name};
    try {
        std::string found = Locate(files, ".D$$");
        struct stat info {};
        if (stat(found.c_str(), &info) != 0) throw LoadError{files.Shown(".D$$") + ": cannot be read"};
        long records = static_cast<long>(info.st_size / static_cast<off_t>(kDescriptionLineSize));
        CheckReferences(files, records, contents);
        if (found_name) *found_name = found;
        if (line_count) *line_count = records;
    } catch (const LoadError& error) {
        return error.message;
    }
    return "";
}
