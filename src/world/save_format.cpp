// The lines of a save file: the world's changing part written one value a
// line, and read back only after the whole file has been checked; one walk
// over the lines serves both.
#include <algorithm>
#include <memory>

#include "base/numbers.h"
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
    void Text(const Word& text) { Put(text.view()); }
    // The save being written is counted in its own file.
    void SaveCount(int16_t count) { Number(Add16(count, 1)); }
    void RestoreCount(int16_t count) { Number(count); }
};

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
    void Choice(bool& value, const char* yes, const char* no) {
        std::string text = Text();
        if (text != yes && text != no) damaged_ = true;
        value = text == yes;
    }
    void Number(int16_t& number) {
        long long value = 0;
        if (!ParseDecimalIn(Text(), kNumberFillingLine, -32768, 32767, value)) damaged_ = true;
        number = static_cast<int16_t>(value);
    }
    void Text(Word& text) { text = Text(); }
    void SaveCount(int16_t& count) { Number(count); }
    // The restore being made is counted in the world it gives.
    void RestoreCount(int16_t& count) {
        Number(count);
        count = Add16(count, 1);
    }
    bool damaged() const { return damaged_; }

  private:
    const std::vector<std::string>& lines_;
    std::size_t next_;
    bool damaged_ = false;
};

// The one walk over a save file's lines after the first two, in their
// order: the writer reads the world's values, the reader sets them. `World`
// is WorldState, const for the writer.
template <typename World, typename Lines>
void WalkSavedWorld(World& w, Lines& io) {
    io.Number(w.turn_count);
    io.SaveCount(w.save_count);
    io.RestoreCount(w.restore_count);
    for (auto* value :
         {&w.bonus_score, &w.treasure_room, &w.max_score, &w.lives_used, &w.carried_count, &w.worn_count})
        io.Number(*value);
    io.Choice(w.verbose, "verbose", "brief");
    io.Number(w.current_room);
    for (auto& flag : w.flags) io.Choice(flag, "TRUE", "FALSE");
    for (auto& counter : w.counters) io.Number(counter);
    for (auto& variable : w.variables) io.Number(variable);
    for (int r = kFirstRoom; r <= LastRoom(); ++r) {
        auto& room = w.rooms[r];
        io.Choice(room.visited, "has", "has not");
        io.Number(room.contents_count);
        for (auto& exit : room.exits) io.Number(exit);
    }
    for (int n = kFirstNoun; n <= LastNoun(); ++n) {
        auto& noun = w.nouns[n - kFirstNoun];
        io.Choice(noun.is_open, "open", "closed");
        io.Choice(noun.is_on, "on", "off");
        io.Choice(noun.is_locked, "locked", "unlocked");
        io.Choice(noun.can_shoot, "can_shoot", "cant_shoot");
        io.Number(noun.shots);
        io.Number(noun.location);
        io.Number(noun.contents_count);
        io.Text(noun.position);
    }
    for (int c = kFirstCreature; c <= LastCreature(); ++c) {
        auto& creature = w.creatures[c - kFirstCreature];
        io.Number(creature.location);
        io.Number(creature.contents_count);
        io.Number(creature.provocations);
        io.Number(creature.anger);
        io.Choice(creature.follows_player, "TRUE", "FALSE");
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
    const WorldState& w = world;
    WalkSavedWorld(w, out);
    return out.lines;
}

RestoreOutcome RestoreFromLines(const std::vector<std::string>& lines) {
    if (lines.size() < 2) return RestoreOutcome::kDamaged;
    if (lines[0].substr(0, kLineCapacity) != SavedIdentity().substr(0, kLineCapacity))
        return RestoreOutcome::kWrongGame;
    long long records = 0;
    if (!ParseDecimalIn(lines[1], kNumberFillingLine, 0, 1LL << 62, records)) return RestoreOutcome::kDamaged;
    if (records != world.description_records) return RestoreOutcome::kChangedFile;
    if (lines.size() != SavedGameLineCount()) return RestoreOutcome::kDamaged;

    // Everything goes into a copy first, so a fault found late changes nothing.
    auto staged = std::make_unique<WorldState>(world);
    LineReader in(lines, 2);
    WalkSavedWorld(*staged, in);
    if (in.damaged() || !IsRoom(staged->current_room) || HasContainmentCycle(*staged))
        return RestoreOutcome::kDamaged;
    world = std::move(*staged);
    MarkEveryRecordChanged();
    return RestoreOutcome::kRestored;
}
