// The lines of a save file: the world's changing part written one value a
// line, and read back only after the whole file has been checked.
#include <algorithm>
#include <memory>

#include "format/containment.h"
#include "world/saved_games.h"
#include "world/world.h"

namespace {

constexpr std::size_t kGlobalLines = 321;
constexpr std::size_t kRoomLines = 14, kNounLines = 8, kCreatureLines = 5;
constexpr std::size_t kLineCapacity = 22;  // every line is read as a word

// The record ranges a save file holds, cut to the tables' capacities.
std::size_t CountFrom(int first, int last) {
    return last < first ? 0 : static_cast<std::size_t>(last - first + 1);
}

// A line end or a Ctrl-Z inside a text would split or end the file.
std::string OneLine(std::string_view text) {
    std::string line(text);
    for (char& c : line)
        if (c == '\r' || c == '\n' || c == 26) c = ' ';
    return line;
}

std::string SavedIdentity() { return OneLine(world.game_identity.view()); }

// Appends the lines of one value after another.
struct LineWriter {
    std::vector<std::string> lines;
    void Put(std::string_view text) { lines.push_back(OneLine(text)); }
    void Number(long long value) { lines.push_back(std::to_string(value)); }
    void Choice(bool value, const char* yes, const char* no) { lines.emplace_back(value ? yes : no); }
};

// A decimal number filling the whole line (blanks around it allowed).
bool ParseNumber(std::string_view text, long long low, long long high, long long& value) {
    std::size_t i = text.find_first_not_of(' ');
    std::size_t end = text.find_last_not_of(' ');
    if (i == std::string_view::npos) return false;
    bool negative = false;
    if (text[i] == '-' || text[i] == '+') negative = text[i++] == '-';
    if (i > end) return false;
    long long magnitude = 0;
    for (; i <= end; ++i) {
        if (text[i] < '0' || text[i] > '9') return false;
        magnitude = magnitude * 10 + (text[i] - '0');
        if (magnitude > high + 1 - low) return false;  // far out of range already; stops any overflow
    }
    value = negative ? -magnitude : magnitude;
    return value >= low && value <= high;
}

// Takes the lines of a save file in order; any number line that is no 16-bit
// number marks the file as damaged.
class LineReader {
  public:
    LineReader(const std::vector<std::string>& lines, std::size_t first) : lines_(lines), next_(first) {}
    std::string Text() {
        if (next_ >= lines_.size()) {
            damaged_ = true;
            return "";
        }
        return lines_[next_++].substr(0, kLineCapacity);
    }
    // A word line holds one of its two words; any other makes the file damaged.
    bool Choice(const char* yes, const char* no) {
        std::string text = Text();
        if (text != yes && text != no) damaged_ = true;
        return text == yes;
    }
    int16_t Number() {
        long long value = 0;
        if (!ParseNumber(Text(), -32768, 32767, value)) damaged_ = true;
        return static_cast<int16_t>(value);
    }
    bool damaged() const { return damaged_; }

  private:
    const std::vector<std::string>& lines_;
    std::size_t next_;
    bool damaged_ = false;
};

void ReadGlobals(LineReader& in, WorldState& w) {
    w.turn_count = in.Number();
    w.save_count = in.Number();
    w.restore_count = Add16(in.Number(), 1);
    w.bonus_score = in.Number();
    w.treasure_room = in.Number();
    w.max_score = in.Number();
    w.lives_used = in.Number();
    w.carried_count = in.Number();
    w.worn_count = in.Number();
    w.verbose = in.Choice("verbose", "brief");
    w.current_room = in.Number();
    for (bool& flag : w.flags) flag = in.Choice("TRUE", "FALSE");
    for (int16_t& counter : w.counters) counter = in.Number();
    for (int16_t& variable : w.variables) variable = in.Number();
}

void ReadRecords(LineReader& in, WorldState& w) {
    for (int r = kFirstRoom; r <= LastRoom(); ++r) {
        RoomRecord& room = w.rooms[r];
        room.visited = in.Choice("has", "has not");
        room.contents_count = in.Number();
        for (int16_t& exit : room.exits) exit = in.Number();
    }
    for (int n = kFirstNoun; n <= LastNoun(); ++n) {
        NounRecord& noun = w.nouns[n - kFirstNoun];
        noun.is_open = in.Choice("open", "closed");
        noun.is_on = in.Choice("on", "off");
        noun.is_locked = in.Choice("locked", "unlocked");
        noun.can_shoot = in.Choice("can_shoot", "cant_shoot");
        noun.shots = in.Number();
        noun.location = in.Number();
        noun.contents_count = in.Number();
        noun.position = in.Text();
    }
    for (int c = kFirstCreature; c <= LastCreature(); ++c) {
        CreatureRecord& creature = w.creatures[c - kFirstCreature];
        creature.location = in.Number();
        creature.contents_count = in.Number();
        creature.provocations = in.Number();
        creature.anger = in.Number();
        creature.follows_player = in.Choice("TRUE", "FALSE");
    }
}

// True when some noun of `w` is, through its holders, inside itself.
bool HasContainmentCycle(const WorldState& w) { return FirstNounInsideItself(w, LastNoun()) != 0; }

}  // namespace

std::size_t SavedGameLineCount() {
    return kGlobalLines + kRoomLines * CountFrom(kFirstRoom, LastRoom()) +
           kNounLines * CountFrom(kFirstNoun, LastNoun()) +
           kCreatureLines * CountFrom(kFirstCreature, LastCreature());
}

std::vector<std::string> SavedGameLines() {
    LineWriter out;
    out.Put(SavedIdentity());
    out.Number(world.description_records);
    out.Number(world.turn_count);
    out.Number(Add16(world.save_count, 1));
    for (int16_t value : {world.restore_count, world.bonus_score, world.treasure_room, world.max_score,
                          world.lives_used, world.carried_count, world.worn_count})
        out.Number(value);
    out.Choice(world.verbose, "verbose", "brief");
    out.Number(world.current_room);
    for (bool flag : world.flags) out.Choice(flag, "TRUE", "FALSE");
    for (int16_t counter : world.counters) out.Number(counter);
    for (int16_t variable : world.variables) out.Number(variable);
    for (int r = kFirstRoom; r <= LastRoom(); ++r) {
        const RoomRecord& room = Room(r);
        out.Choice(room.visited, "has", "has not");
        out.Number(room.contents_count);
        for (int16_t exit : room.exits) out.Number(exit);
    }
    for (int n = kFirstNoun; n <= LastNoun(); ++n) {
        const NounRecord& noun = Noun(n);
        out.Choice(noun.is_open, "open", "closed");
        out.Choice(noun.is_on, "on", "off");
        out.Choice(noun.is_locked, "locked", "unlocked");
        out.Choice(noun.can_shoot, "can_shoot", "cant_shoot");
        out.Number(noun.shots);
        out.Number(noun.location);
        out.Number(noun.contents_count);
        out.Put(noun.position.view());
    }
    for (int c = kFirstCreature; c <= LastCreature(); ++c) {
        const CreatureRecord& creature = Creature(c);
        out.Number(creature.location);
        out.Number(creature.contents_count);
        out.Number(creature.provocations);
        out.Number(creature.anger);
        out.Choice(creature.follows_player, "TRUE", "FALSE");
    }
    return out.lines;
}

RestoreOutcome RestoreFromLines(const std::vector<std::string>& lines) {
    if (lines.size() < 2) return RestoreOutcome::kDamaged;
    if (lines[0].substr(0, kLineCapacity) != SavedIdentity().substr(0, kLineCapacity))
        return RestoreOutcome::kWrongGame;
    long long records = 0;
    if (!ParseNumber(lines[1], 0, 1LL << 62, records)) return RestoreOutcome::kDamaged;
    if (records != world.description_records) return RestoreOutcome::kChangedFile;
    if (lines.size() != SavedGameLineCount()) return RestoreOutcome::kDamaged;

    // Everything goes into a copy first, so a fault found late changes nothing.
    auto staged = std::make_unique<WorldState>(world);
    LineReader in(lines, 2);
    ReadGlobals(in, *staged);
    ReadRecords(in, *staged);
    if (in.damaged() || !IsRoom(staged->current_room) || HasContainmentCycle(*staged))
        return RestoreOutcome::kDamaged;
    world = std::move(*staged);
    MarkEveryRecordChanged();
    return RestoreOutcome::kRestored;
}
