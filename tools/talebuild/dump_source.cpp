// Writes a compiled game as a talebuild source: every record with every field,
// readable ids for numbers, the texts in place, the scripts as token names,
// and the description lines that nothing refers to in a section of their own.
// Records come in number order, which is the order talebuild stores their
// texts in, so a game that talebuild wrote compiles back to the same bytes.
#include <algorithm>
#include <map>
#include <set>
#include <sstream>

#include "base/cp437.h"
#include "base/letter_case.h"
#include "dump.h"
#include "format/verbs.h"
#include "names.h"
#include "tokens.h"

namespace talebuild {

namespace {

// A TOML string on one line.
std::string Quoted(std::string_view game_text) {
    std::string out = "\"";
    for (char c : Utf8FromCp437(game_text)) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out + "\"";
}

// A long text as a TOML multi-line string, one line of the game per line.
std::string LongText(const std::vector<std::string>& lines) {
    if (lines.empty()) return "\"\"";
    std::string out = "\"\"\"\n";
    for (std::size_t k = 0; k < lines.size(); ++k) {
        for (char c : Utf8FromCp437(lines[k])) {
            if (c == '"' || c == '\\') out += '\\';
            out += c;
        }
        out += k + 1 < lines.size() ? "\n" : "\n\"\"\"";
    }
    return out;
}

// Whether two records are the same as the record file holds them.
template <typename Record, std::size_t Size>
bool SameBytes(const Record& a, const Record& b, void (*encode)(const Record&, uint8_t*)) {
    uint8_t x[Size], y[Size];
    encode(a, x);
    encode(b, y);
    return std::equal(x, x + Size, y);
}
bool EncodedEqual(const RoomRecord& a, const RoomRecord& b) {
    return SameBytes<RoomRecord, kRoomRecordSize>(a, b, EncodeRoom);
}
bool EncodedEqual(const NounRecord& a, const NounRecord& b) {
    return SameBytes<NounRecord, kNounRecordSize>(a, b, EncodeNoun);
}
bool EncodedEqual(const CreatureRecord& a, const CreatureRecord& b) {
    return SameBytes<CreatureRecord, kCreatureRecordSize>(a, b, EncodeCreature);
}

// What the dump knows of the game while it writes: the ids of the records it
// writes, and which description lines something refers to.
class Dumper {
  public:
    explicit Dumper(const LoadedGame& game) : game_(game), w_(*game.contents) {}
    std::string Source();

  private:
    bool Written(int n) const { return ids_.count(n) > 0; }
    void ChooseIds();
    std::string Id(const std::string& name, const char* fallback, int n);
    // A number as the source names it where a number of `kind` is read, or
    // nothing when the source has no way to say it there.
    std::optional<std::string> Named(int value, char kind) const;
    std::string NamedOr(int value, char kind) const;
    std::vector<std::string> TextOf(const DescriptionRef& ref);
    void Text(const char* key, const DescriptionRef& ref);
    void Line(const std::string& key, const std::string& value) { out_ << key << " = " << value << "\n"; }
    void Bool(const char* key, bool value) { Line(key, value ? "true" : "false"); }
    void Int(const char* key, int value) { Line(key, std::to_string(value)); }
    bool IsGap(int n) const;
    void Game();
    void Rooms();
    void Things();
    void Creatures();
    void Commands();
    std::string Tokens(const CommandRecord& command) const;
    void Unreferenced();

    const LoadedGame& game_;
    const GameFileContents& w_;
    std::ostringstream out_;
    std::map<int, std::string> ids_;
    std::set<std::string> taken_;
    std::vector<bool> referenced_;
};

std::string Dumper::Id(const std::string& name, const char* fallback, int n) {
    std::string id;
    for (char c : LowerCased(name)) {
        bool word = (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
        if (word) id += c;
        else if (c != '\'' && !id.empty() && id.back() != '_') id += '_';
    }
    while (!id.empty() && id.back() == '_') id.pop_back();
    if (id.empty()) id = std::string(fallback) + "_" + std::to_string(n);
    if (!ValidId(id)) id = std::string(fallback) + "_" + id;
    std::string unique = id;
    for (int k = 2; taken_.count(unique); ++k) unique = id + "_" + std::to_string(k);
    taken_.insert(unique);
    return unique;
}

bool Dumper::IsGap(int n) const {
    if (n >= kFirstRoom && n <= w_.max_room) {
        const RoomTexts& t = w_.room_texts[n];
        RoomRecord empty;
        empty.name = "none";
        return w_.rooms[n].name == "none" && t.room_descr.first_line <= 0 && t.help.first_line <= 0 &&
               t.special.first_line <= 0 && EncodedEqual(w_.rooms[n], empty);
    }
    if (n >= kFirstNoun && n <= w_.max_noun) {
        const NounTexts& t = w_.noun_texts[n - kFirstNoun];
        NounRecord empty;
        empty.name = "none";
        empty.position = "none";
        for (const DescriptionRef* ref :
             {&t.noun_descr, &t.push_descr, &t.pull_descr, &t.text, &t.turn_descr, &t.play_descr})
            if (ref->first_line > 0) return false;
        return EncodedEqual(w_.nouns[n - kFirstNoun], empty);
    }
    if (n >= kFirstCreature && n <= w_.max_creature) {
        CreatureRecord empty;
        empty.name = "none";
        return w_.creature_texts[n - kFirstCreature].first_line <= 0 &&
               EncodedEqual(w_.creatures[n - kFirstCreature], empty);
    }
    return false;
}

void Dumper::ChooseIds() {
    // The last record of each kind is always written: the record files keep their length.
    for (int r = kFirstRoom; r <= w_.max_room; ++r)
        if (r == w_.max_room || !IsGap(r)) ids_[r] = Id(w_.rooms[r].name.str(), "room", r);
    for (int n = kFirstNoun; n <= w_.max_noun; ++n)
        if (n == w_.max_noun || !IsGap(n)) ids_[n] = Id(w_.nouns[n - kFirstNoun].name.str(), "thing", n);
    for (int c = kFirstCreature; c <= w_.max_creature; ++c)
        if (c == w_.max_creature || !IsGap(c))
            ids_[c] = Id(w_.creatures[c - kFirstCreature].name.str(), "creature", c);
}

std::optional<std::string> Dumper::Named(int v, char kind) const {
    auto id = [&]() -> std::optional<std::string> {
        if (auto it = ids_.find(v); it != ids_.end()) return Quoted(it->second);
        return std::nullopt;
    };
    bool room = v >= kFirstRoom && v <= kRoomCapacity && Written(v);
    bool thing = v >= kFirstNoun && v <= kNounCapacity && Written(v);
    bool creature = v >= kFirstCreature && v <= kCreatureCapacity && Written(v);
    switch (kind) {
        case 'n':
            return std::to_string(v);
        case 'r':
            if (room) return id();
            break;
        case 't':
            if (thing) return id();
            break;
        case 'c':
            if (creature) return id();
            break;
        case 'o':
            if (thing || creature) return id();
            break;
        case 'x':
            if (room || thing || creature) return id();
            break;
        case 'l':
            if (v == 0) return "\"nowhere\"";
            if (v == 1) return "\"player\"";
            if (v == 1000) return "\"worn\"";
            if (room || thing || creature) return id();
            break;
        case 'T':
            if (v == 0) return "0";
            if (thing) return id();
            break;
        case 'e':
            if (v == 0) return "\"nowhere\"";
            if (room) return id();
            break;
        case 'a':
            if (v == 0) return "\"nobody\"";
            if (v == 106) return "\"anybody\"";
            if (v == 107) return "\"everybody\"";
            if (creature) return id();
            break;
        case 'd':
            if (v >= 1 && v <= 12) return Quoted(kExitNames[v - 1]);
            break;
        default:
            if (FitsKind(v, kind)) return std::to_string(v);
    }
    return std::nullopt;
}

std::string Dumper::NamedOr(int value, char kind) const {
    return Named(value, kind).value_or(std::to_string(value));
}

std::vector<std::string> Dumper::TextOf(const DescriptionRef& ref) {
    std::vector<std::string> lines;
    for (int k = 0; k < ref.line_count; ++k) {
        std::size_t line = static_cast<std::size_t>(ref.first_line) + k;
        if (line < game_.descriptions.size()) lines.push_back(game_.descriptions[line]);
    }
    return lines;
}

void Dumper::Text(const char* key, const DescriptionRef& ref) {
    if (ref.first_line > 0 && ref.line_count > 0) Line(key, LongText(TextOf(ref)));
}

void Dumper::Game() {
    out_ << "[game]\n";
    Line("start_room", NamedOr(w_.start_room, 'r'));
    Line("treasure_room", NamedOr(w_.treasure_room, 'e'));
    Line("resurrection_room", NamedOr(w_.resurrection_room, 'r'));
    Int("max_lives", w_.max_lives);
    Int("max_score", w_.max_score);
    Int("max_room", w_.max_room);
    Int("max_noun", w_.max_noun);
    Int("max_creature", w_.max_creature);
    Int("command_count", w_.command_count);
    Int("carried_count", w_.carried_count);
    Int("worn_count", w_.worn_count);
    if (w_.script_marker == "TRUE" || w_.script_marker == "FALSE")
        Bool("has_scripts", w_.script_marker == "TRUE");
    else Line("has_scripts", Quoted(w_.script_marker.str()));
    Text("intro", w_.intro);
    if (game_.title) {
        std::vector<std::string> lines = *game_.title;
        if (!lines.empty() && lines.front().rfind("COLOR", 0) == 0) {
            std::string colours = lines.front().substr(5);
            while (!colours.empty() && colours.front() == ' ') colours.erase(0, 1);
            Line("colours", Quoted(colours));
            lines.erase(lines.begin());
        }
        if (!lines.empty() && lines.back() == "END OF FILE") lines.pop_back();
        Line("title", LongText(lines));
    }
    if (game_.instructions) Line("instructions", LongText(*game_.instructions));
    out_ << "\n[game.synonyms]\n";
    for (int n = 1; n <= kLastVerbNumber; ++n)
        if (w_.verb_synonyms[n] != "none") Line(VerbName(n).str(), Quoted(w_.verb_synonyms[n].str()));
    out_ << "\n[game.questions]\n";
    for (int q = 1; q <= kQuestionCount; ++q)
        if (w_.questions[q] != "NONE" || w_.answers[q] != "NONE")
            Line(std::to_string(q), "{ question = " + Quoted(w_.questions[q].str()) +
                                        ", answer = " + Quoted(w_.answers[q].str()) + " }");
    out_ << "\n[game.messages]\n";
    for (int m = 1; m <= kMessageCount; ++m) Text(std::to_string(m).c_str(), w_.messages[m]);
}

void Dumper::Rooms() {
    int expected = kFirstRoom;
    for (int r = kFirstRoom; r <= w_.max_room; ++r) {
        if (!Written(r)) continue;
        const RoomRecord& room = w_.rooms[r];
        out_ << "\n[[room]]\n";
        Line("id", Quoted(ids_[r]));
        if (r != expected) Int("number", r);
        expected = r + 1;
        Line("name", Quoted(room.name.str()));
        if (!room.local_verb.str().empty()) Line("local_verb", Quoted(room.local_verb.str()));
        if (!room.local_synonyms.str().empty()) Line("local_synonyms", Quoted(room.local_synonyms.str()));
        for (int e = 0; e < kExitCount; ++e) {
            int exit = room.exits[e];
            if (exit == 0) continue;
            if (exit > 1000 && exit <= 1000 + kMessageCount)
                Line(kExitNames[e], "{ message = " + std::to_string(exit - 1000) + " }");
            else Line(kExitNames[e], NamedOr(exit, 'r'));
        }
        Line("special_exit", NamedOr(room.special_exit, 'e'));
        Line("special_trigger", NamedOr(room.special_trigger, 'T'));
        if (room.light == 1) Line("light", "\"any\"");
        else Line("light", room.light >= kFirstNoun ? NamedOr(room.light, 't') : std::to_string(room.light));
        Int("points", room.points);
        Int("contents_count", room.contents_count);
        Bool("visited", room.visited);
        Bool("locked_door", room.locked_door);
        Bool("ends_game", room.ends_game);
        Bool("wins_game", room.wins_game);
        Bool("kills_player", room.kills_player);
        const RoomTexts& t = w_.room_texts[r];
        Text("description", t.room_descr);
        Text("help", t.help);
        Text("special", t.special);
    }
}

void Dumper::Things() {
    int expected = kFirstNoun;
    for (int n = kFirstNoun; n <= w_.max_noun; ++n) {
        if (!Written(n)) continue;
        const NounRecord& noun = w_.nouns[n - kFirstNoun];
        out_ << "\n[[thing]]\n";
        Line("id", Quoted(ids_[n]));
        if (n != expected) Int("number", n);
        expected = n + 1;
        Line("name", Quoted(noun.name.str()));
        if (!noun.adjective.str().empty()) Line("adjective", Quoted(noun.adjective.str()));
        Line("short_description", Quoted(noun.short_description.str()));
        if (!noun.synonyms.str().empty()) Line("synonyms", Quoted(noun.synonyms.str()));
        Bool("has_synonyms", noun.has_synonyms);
        Line("location", NamedOr(noun.location, 'l'));
        Line("position", Quoted(noun.position.str()));
        Line("position_ref", NamedOr(noun.position_ref, 'T'));
        Bool("has_positioned", noun.has_positioned);
        if (noun.plural <= 1) Bool("plural", noun.plural == 1);
        else Int("plural", noun.plural);
        Int("weight", noun.weight);
        Int("size", noun.size);
        Int("points", noun.points);
        Int("contents_count", noun.contents_count);
        Line("key", NamedOr(noun.key, 'T'));
        Bool("closable", noun.closable);
        Bool("is_open", noun.is_open);
        Bool("lockable", noun.lockable);
        Bool("is_locked", noun.is_locked);
        Bool("movable", noun.movable);
        Bool("wearable", noun.wearable);
        Bool("edible", noun.edible);
        Bool("drinkable", noun.drinkable);
        Bool("poisonous", noun.poisonous);
        Bool("light_source", noun.light_source);
        Bool("is_on", noun.is_on);
        Bool("readable", noun.readable);
        Bool("pushable", noun.pushable);
        Bool("pullable", noun.pullable);
        Bool("turnable", noun.turnable);
        Bool("playable", noun.playable);
        Bool("can_shoot", noun.can_shoot);
        Int("shots", noun.shots);
        Bool("wins_game_when_taken", noun.wins_game_when_taken);
        const NounTexts& t = w_.noun_texts[n - kFirstNoun];
        Text("description", t.noun_descr);
        Text("text", t.text);
        Text("push_descr", t.push_descr);
        Text("pull_descr", t.pull_descr);
        Text("turn_descr", t.turn_descr);
        Text("play_descr", t.play_descr);
    }
}

void Dumper::Creatures() {
    int expected = kFirstCreature;
    for (int c = kFirstCreature; c <= w_.max_creature; ++c) {
        if (!Written(c)) continue;
        const CreatureRecord& creature = w_.creatures[c - kFirstCreature];
        out_ << "\n[[creature]]\n";
        Line("id", Quoted(ids_[c]));
        if (c != expected) Int("number", c);
        expected = c + 1;
        Line("name", Quoted(creature.name.str()));
        if (!creature.adjective.str().empty()) Line("adjective", Quoted(creature.adjective.str()));
        Line("short_description", Quoted(creature.short_description.str()));
        if (!creature.synonyms.str().empty()) Line("synonyms", Quoted(creature.synonyms.str()));
        Bool("has_synonyms", creature.has_synonyms);
        Line("location", NamedOr(creature.location, 'e'));
        static constexpr const char* kGenders[] = {"\"it\"", "\"she\"", "\"he\""};
        Line("gender", creature.gender <= 2 ? kGenders[creature.gender] : std::to_string(creature.gender));
        Bool("follows_player", creature.follows_player);
        Bool("hostile", creature.hostile);
        Line("killed_by", NamedOr(creature.killed_by, 'T'));
        Int("points", creature.points);
        Int("contents_count", creature.contents_count);
        Int("provocations", creature.provocations);
        Int("provocation_limit", creature.provocation_limit);
        Int("patience", creature.patience);
        Int("anger", creature.anger);
        Text("description", w_.creature_texts[c - kFirstCreature]);
    }
}

// The token program as names with arguments; a slot the names cannot say (a
// code above 171, an argument of the wrong kind) is written as its number.
std::string Dumper::Tokens(const CommandRecord& command) const {
    int last = kTokenCount;
    while (last > 0 && command.tokens[last] == 0) --last;
    std::vector<std::string> items;
    std::string pending_not;
    for (int k = 1; k <= last;) {
        int value = command.tokens[k];
        const auto* token = value >= 0 && value != kNot && value != kOr ? TokenOfCode(value) : nullptr;
        if (value == kNot && k + 1 <= last && pending_not.empty()) {
            pending_not = "Not ";
            ++k;
            continue;
        }
        if (value == kOr && pending_not.empty()) {
            items.push_back("\"Or\"");
            ++k;
            continue;
        }
        std::string kinds = token ? std::string(token->kinds) : "";
        std::string item = token ? pending_not + std::string(token->name) : "";
        bool named = token && k + static_cast<int>(kinds.size()) <= kTokenCount;
        for (std::size_t a = 0; named && a < kinds.size(); ++a) {
            int argument = command.tokens[k + 1 + a];
            std::optional<std::string> word = Named(argument, kinds[a]);
            if (!word) named = false;
            else item += " " + (word->front() == '"' ? word->substr(1, word->size() - 2) : *word);
        }
        if (named) {
            items.push_back(Quoted(item));
            k += 1 + static_cast<int>(kinds.size());
        } else {
            if (!pending_not.empty()) items.push_back(std::to_string(kNot));
            items.push_back(std::to_string(value));
            ++k;
        }
        pending_not.clear();
    }
    if (!pending_not.empty()) items.push_back(std::to_string(kNot));
    // Or stands between two items, as the compiler asks; elsewhere it is its number.
    for (std::size_t k = 0; k < items.size(); ++k)
        if (items[k] == "\"Or\"" && (k == 0 || k + 1 == items.size() || items[k + 1] == "\"Or\""))
            items[k] = std::to_string(kOr);
    std::string list = "[";
    for (std::size_t k = 0; k < items.size(); ++k) list += (k ? ", " : "") + items[k];
    return list + "]";
}

void Dumper::Commands() {
    for (int p = 1; p <= game_.commands_read; ++p) {
        const CommandRecord& command = w_.commands[p];
        out_ << "\n[[command]]\n";
        Line("verb", Quoted(command.verb.str()));
        Line("noun", Quoted(command.noun.str()));
        Line("object", Quoted(command.object.str()));
        int block = command.verb_number;
        if (block == 106 || block == 107 || (block >= kFirstCreature && block <= kCreatureCapacity))
            Line("to", NamedOr(block, 'a'));
        Line("tokens", Tokens(command));
        bool reroutes = false;
        for (int k = 1; k <= kTokenCount; ++k) reroutes = reroutes || command.tokens[k] == kReroute;
        if (reroutes && p < game_.commands_read && w_.commands[p + 1].verb_number >= 2000) {
            const CommandRecord& target = w_.commands[++p];
            Line("reroute", "{ verb = " + Quoted(target.verb.str()) +
                                ", noun = " + Quoted(target.noun.str()) +
                                ", object = " + Quoted(target.object.str()) + " }");
        }
    }
}

void Dumper::Unreferenced() {
    std::vector<bool> used(game_.descriptions.size(), false);
    auto mark = [&](const DescriptionRef& ref) {
        for (int k = 0; k < ref.line_count && ref.first_line > 0; ++k)
            if (static_cast<std::size_t>(ref.first_line + k) < used.size()) used[ref.first_line + k] = true;
    };
    mark(w_.intro);
    for (int m = 1; m <= kMessageCount; ++m) mark(w_.messages[m]);
    for (int r = kFirstRoom; r <= w_.max_room; ++r)
        for (const DescriptionRef* ref :
             {&w_.room_texts[r].room_descr, &w_.room_texts[r].help, &w_.room_texts[r].special})
            mark(*ref);
    for (int n = kFirstNoun; n <= w_.max_noun; ++n) {
        const NounTexts& t = w_.noun_texts[n - kFirstNoun];
        for (const DescriptionRef* ref :
             {&t.noun_descr, &t.push_descr, &t.pull_descr, &t.text, &t.turn_descr, &t.play_descr})
            mark(*ref);
    }
    for (int c = kFirstCreature; c <= w_.max_creature; ++c) mark(w_.creature_texts[c - kFirstCreature]);
    if (!used.empty() && game_.descriptions[0].empty()) used[0] = true;  // the filler before the first text
    for (std::size_t k = 0; k < used.size();) {
        if (used[k]) {
            ++k;
            continue;
        }
        std::size_t end = k;
        while (end < used.size() && !used[end]) ++end;
        out_ << "\n[[unreferenced_text]]\n";
        Int("line", static_cast<int>(k));
        Line("text", LongText(std::vector<std::string>(game_.descriptions.begin() + k,
                                                       game_.descriptions.begin() + end)));
        k = end;
    }
}

std::string Dumper::Source() {
    ChooseIds();
    out_ << "# Read back from the compiled game by talebuild --dump.\n\n";
    Game();
    Rooms();
    Things();
    Creatures();
    Commands();
    Unreferenced();
    return out_.str();
}

}  // namespace

std::string DumpSource(const LoadedGame& game) { return Dumper(game).Source(); }

}  // namespace talebuild
