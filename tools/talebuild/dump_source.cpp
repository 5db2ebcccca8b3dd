// Writes a compiled game as a talebuild source: every record with every field,
// readable ids for numbers, the texts in place, the scripts as token names,
// and the description lines that nothing refers to in a section of their own.
// Records come in number order, which is the order talebuild stores their
// texts in, so a game that talebuild wrote compiles back to the same bytes.
#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <sstream>

#include "base/cp437.h"
#include "base/letter_case.h"
#include "dump.h"
#include "format/verbs.h"
#include "game_text.h"
#include "names.h"
#include "tokens.h"
#include "write_game.h"

namespace talebuild {

// Game text inside a TOML string: every byte by its PC glyph (control bytes
// 1..31 and 127 too, which talebuild reads back as those bytes), byte 0 as
// \u0000, quotes and backslashes escaped.
void AppendEscaped(std::string& out, std::string_view game_text) {
    while (!game_text.empty()) {  // most of a game's text is plain ASCII without quotes
        std::size_t plain = PlainAsciiRun(game_text), run = 0;
        while (run < plain && game_text[run] != '"' && game_text[run] != '\\') ++run;
        out.append(game_text.data(), run);
        if (run == game_text.size()) return;
        char c = game_text[run];
        game_text.remove_prefix(run + 1);
        auto byte = static_cast<unsigned char>(c);
        if (byte >= 32 && byte < 127) {
            if (c == '"' || c == '\\') out += '\\';
            out += c;
        } else if (byte == 0) {
            out += "\\u0000";
        } else {
            AppendUtf8(out, UnicodeOfCp437(byte));
        }
    }
}

namespace {

// A TOML string on one line.
std::string Quoted(std::string_view game_text) {
    std::string out = "\"";
    AppendEscaped(out, game_text);
    return out + "\"";
}

// Lines first..end of a long text as a TOML multi-line string, one line of the game per line.
std::string LongText(const std::vector<std::string>& lines, std::size_t first, std::size_t end) {
    if (first >= end) return "\"\"";
    std::string out = "\"\"\"\n";
    for (std::size_t k = first; k < end; ++k) {
        AppendEscaped(out, lines[k]);
        out += '\n';
    }
    return out + "\"\"\"";
}
std::string LongText(const std::vector<std::string>& lines) { return LongText(lines, 0, lines.size()); }

// A value as the source says it: plainly when talebuild stores the plain form
// as it is, else { exact = "..." }.
std::string Exactly(const std::string& stored, bool plain) {
    return plain ? Quoted(stored) : "{ exact = " + Quoted(stored) + " }";
}
bool IsPlainWord(const std::string& word) {
    return UpperCased(word) == word && (word.find(' ') == std::string::npos || word == " ");
}
bool IsPlainList(const std::string& list) { return Line(WordList(list)).str() == list; }
bool IsPlainSynonyms(const std::string& list, const std::string& name) {
    std::string compiled = WordList(list);
    if (compiled.find(" " + name + " ") == std::string::npos) compiled = " " + name + compiled;
    return !list.empty() && Line(compiled).str() == list;
}

// Whether a record is stored as the encoding of `record`, byte for byte.
template <typename Record, typename Encode>
bool StoredAs(std::string_view stored, const Record& record, std::size_t size, Encode encode) {
    std::string bytes(size, '\0');
    encode(record, reinterpret_cast<uint8_t*>(bytes.data()));
    return stored == bytes;
}

// What the dump knows of the game while it writes: the ids of the records it
// writes, and which description lines something refers to.
class Dumper {
  public:
    Dumper(const LoadedGame& game, std::vector<std::string>& warnings)
        : game_(game), w_(*game.contents), warnings_(warnings) {}
    std::string Source();

  private:
    bool Written(int n) const { return ids_.count(n) > 0; }
    void ChooseIds();
    std::string Id(const std::string& name, const char* fallback, int n);
    // A number as the source names it where a number of `kind` is read, or
    // nothing when the source has no way to say it there.
    std::optional<std::string> Named(int value, char kind) const;
    std::string NamedOr(int value, char kind) const;
    std::vector<std::string> TextOf(const DescriptionRef& ref) const;
    void Text(const char* key, const DescriptionRef& ref);
    void Line(const std::string& key, const std::string& value) { out_ << key << " = " << value << "\n"; }
    void Bool(const char* key, bool value) { Line(key, value ? "true" : "false"); }
    void Int(const char* key, int value) { Line(key, std::to_string(value)); }
    // Name, adjective, one-line description and synonyms of a thing or creature.
    template <typename Record>
    void Names(const Record& record) {
        const std::string &name = record.name.str(), &adjective = record.adjective.str();
        Line("name", Exactly(name, IsPlainWord(name)));
        if (!adjective.empty()) Line("adjective", Exactly(adjective, IsPlainWord(adjective)));
        Line("short_description", Quoted(record.short_description.str()));
        const std::string& synonyms = record.synonyms.str();
        if (!synonyms.empty()) Line("synonyms", Exactly(synonyms, IsPlainSynonyms(synonyms, name)));
    }
    bool IsGap(int n) const;
    void Game();
    void Rooms();
    void Things();
    void Creatures();
    void Commands();
    // The token list; a Reroute token is named only when its target follows.
    std::string Tokens(const CommandRecord& command, bool reroute_named) const;
    bool Reroutes(int p) const;
    int BlockOf(int p) const;
    void Unreferenced();

    // The bytes of record k of a record file as stored; "" beyond its end.
    std::string_view Stored(const char* extension, std::size_t size, int k) const;
    void StoredBytes(std::string_view stored, const uint8_t* encoded, std::size_t size);
    std::string Reference(const DescriptionRef& ref) const;
    void TitleAndInstructions();
    void CommandIndex();
    bool IsTarget(int p) const;
    void Predict();
    void FindUnreferenced();
    std::vector<DescriptionRef> PlannedTexts(MainFileItems* planned = nullptr) const;

    const LoadedGame& game_;
    const GameFileContents& w_;
    std::vector<std::string>& warnings_;
    std::ostringstream out_;
    std::vector<std::pair<std::size_t, std::size_t>> unreferenced_;  // runs of lines, from and to
    std::set<int> holders_;  // where the things that count in contents lie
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

std::string_view Dumper::Stored(const char* extension, std::size_t size, int k) const {
    auto it = game_.files.find(extension);
    if (it == game_.files.end() || (k + 1) * size > it->second.size()) return "";
    return std::string_view(it->second).substr(k * size, size);
}

// A record named none that holds nothing and has no text is a gap in the
// numbers: left out, it comes back the same.
bool Dumper::IsGap(int n) const {
    if (holders_.count(n)) return false;  // its contents count would be counted afresh
    if (n >= kFirstRoom && n < kFirstNoun) {
        const RoomTexts& t = w_.room_texts[n];
        RoomRecord empty;
        empty.name = "none";
        return t.room_descr.first_line == 0 && t.room_descr.line_count == 0 && t.help.first_line == 0 &&
               t.help.line_count == 0 && t.special.first_line == 0 && t.special.line_count == 0 &&
               StoredAs(Stored(".DA2", kRoomRecordSize, n - kFirstRoom), empty, kRoomRecordSize, EncodeRoom);
    }
    if (n >= kFirstNoun && n < kFirstCreature) {
        const NounTexts& t = w_.noun_texts[n - kFirstNoun];
        NounRecord empty;
        empty.name = "none";
        empty.position = "none";
        for (const DescriptionRef* ref :
             {&t.noun_descr, &t.push_descr, &t.pull_descr, &t.text, &t.turn_descr, &t.play_descr})
            if (ref->first_line != 0 || ref->line_count != 0) return false;
        return StoredAs(Stored(".DA3", kNounRecordSize, n - kFirstNoun), empty, kNounRecordSize, EncodeNoun);
    }
    CreatureRecord empty;
    empty.name = "none";
    const DescriptionRef& ref = w_.creature_texts[n - kFirstCreature];
    return ref.first_line == 0 && ref.line_count == 0 &&
           StoredAs(Stored(".DA4", kCreatureRecordSize, n - kFirstCreature), empty, kCreatureRecordSize,
                    EncodeCreature);
}

void Dumper::ChooseIds() {
    for (int n = kFirstNoun; n <= game_.last_noun; ++n)
        if (w_.nouns[n - kFirstNoun].name != "none") holders_.insert(w_.nouns[n - kFirstNoun].location);
    // The last record of each file is always written: the record files keep their length.
    for (int r = kFirstRoom; r <= game_.last_room; ++r)
        if (r == game_.last_room || !IsGap(r)) ids_[r] = Id(w_.rooms[r].name.str(), "room", r);
    for (int n = kFirstNoun; n <= game_.last_noun; ++n)
        if (n == game_.last_noun || !IsGap(n)) ids_[n] = Id(w_.nouns[n - kFirstNoun].name.str(), "thing", n);
    for (int c = kFirstCreature; c <= game_.last_creature; ++c)
        if (c == game_.last_creature || !IsGap(c))
            ids_[c] = Id(w_.creatures[c - kFirstCreature].name.str(), "creature", c);
}

// The bytes of a record that its fields do not say, as stored_bytes: each
// run of bytes where the stored record and the encoding of its fields differ.
void Dumper::StoredBytes(std::string_view stored, const uint8_t* encoded, std::size_t size) {
    std::string list;
    static const char kHex[] = "0123456789ABCDEF";
    for (std::size_t k = 0; k < size && k < stored.size();) {
        if (static_cast<uint8_t>(stored[k]) == encoded[k]) {
            ++k;
            continue;
        }
        list += (list.empty() ? "" : ", ") + std::to_string(k) + " = \"";
        for (; k < size && static_cast<uint8_t>(stored[k]) != encoded[k]; ++k) {
            list += kHex[static_cast<uint8_t>(stored[k]) >> 4];
            list += kHex[static_cast<uint8_t>(stored[k]) & 15];
        }
        list += "\"";
    }
    if (!list.empty()) Line("stored_bytes", "{ " + list + " }");
}

// A text reference that shows no text (no lines, or none from line 1 on) as stored.
std::string Dumper::Reference(const DescriptionRef& ref) const {
    return "{ first_line = " + std::to_string(ref.first_line) +
           ", line_count = " + std::to_string(ref.line_count) + " }";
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

std::vector<std::string> Dumper::TextOf(const DescriptionRef& ref) const {
    std::vector<std::string> lines;
    for (int k = 0; k < ref.line_count; ++k) {
        std::size_t line = static_cast<std::size_t>(ref.first_line) + k;
        if (line < game_.descriptions.size()) lines.push_back(game_.descriptions[line]);
    }
    return lines;
}

void Dumper::Text(const char* key, const DescriptionRef& ref) {
    if (ref.first_line > 0 && ref.line_count > 0) {
        std::size_t first = static_cast<std::size_t>(ref.first_line);
        std::size_t end =
            std::min(game_.descriptions.size(), first + static_cast<std::size_t>(ref.line_count));
        Line(key, LongText(game_.descriptions, first, end));
    } else if (ref.first_line != 0 || ref.line_count != 0) {
        Line(key, Reference(ref));
    }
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
    TitleAndInstructions();
    out_ << "\n[game.synonyms]\n";
    for (int n = 0; n <= kLastVerbNumber; ++n)
        if (w_.verb_synonyms[n] != "none")
            Line(VerbName(n).str(),
                 Exactly(w_.verb_synonyms[n].str(), IsPlainList(w_.verb_synonyms[n].str())));
    out_ << "\n[game.questions]\n";
    for (int q = 1; q <= kQuestionCount; ++q)
        if (w_.questions[q] != "NONE" || w_.answers[q] != "NONE")
            Line(std::to_string(q),
                 "{ question = " + Quoted(w_.questions[q].str()) + ", answer = " +
                     Exactly(w_.answers[q].str(), UpperCased(w_.answers[q].str()) == w_.answers[q]) + " }");
    out_ << "\n[game.messages]\n";
    for (int m = 1; m <= kMessageCount; ++m) Text(std::to_string(m).c_str(), w_.messages[m]);
    CommandIndex();
}

// The title as its lines, the colours and the end mark apart, when talebuild
// makes the same file of them; else the file's lines exactly. The same for
// the instructions, which talebuild ends with an END OF FILE line.
void Dumper::TitleAndInstructions() {
    if (game_.title) {
        std::vector<std::string> lines = *game_.title, compiled;
        std::optional<std::string> colours;
        if (!lines.empty() && lines.front().rfind("COLOR", 0) == 0) {
            colours = lines.front().substr(5);
            while (!colours->empty() && colours->front() == ' ') colours->erase(0, 1);
            std::string colour_line = "COLOR";
            for (const std::string& word : SplitWords(UpperCased(*colours))) {
                if (!IsColourWord(word)) colour_line += " ?";
                colour_line += " " + word;
            }
            compiled.push_back(colour_line);
            lines.erase(lines.begin());
        }
        if (!lines.empty() && lines.back() == "END OF FILE") lines.pop_back();
        for (const std::string& line : lines) compiled.push_back(::Line(line).str());
        compiled.push_back("END OF FILE");
        if (compiled == *game_.title) {
            if (colours) Line("colours", Quoted(*colours));
            Line("title", LongText(lines));
        } else {
            Line("title", "{ exact = " + LongText(*game_.title) + " }");
        }
    }
    if (game_.instructions) {
        bool ended = false, fits = true;
        for (const std::string& line : *game_.instructions) {
            ended = ended || line.find("END OF FILE") != std::string::npos;
            fits = fits && line.size() <= 80;
        }
        if (ended && fits) Line("instructions", LongText(*game_.instructions));
        else Line("instructions", "{ exact = " + LongText(*game_.instructions) + " }");
    }
}

void Dumper::Rooms() {
    int expected = kFirstRoom;
    for (int r = kFirstRoom; r <= game_.last_room; ++r) {
        if (!Written(r)) continue;
        const RoomRecord& room = w_.rooms[r];
        out_ << "\n[[room]]\n";
        Line("id", Quoted(ids_[r]));
        if (r != expected) Int("number", r);
        expected = r + 1;
        Line("name", Quoted(room.name.str()));
        const std::string& verb = room.local_verb.str();
        if (!verb.empty())
            Line("local_verb", Exactly(verb, UpperCased(verb) == verb && VerbNumber(verb) != 0));
        const std::string& words = room.local_synonyms.str();
        if (!words.empty()) Line("local_synonyms", Exactly(words, IsPlainList(words)));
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
        uint8_t encoded[kRoomRecordSize];
        EncodeRoom(room, encoded);
        StoredBytes(Stored(".DA2", kRoomRecordSize, r - kFirstRoom), encoded, kRoomRecordSize);
    }
}

void Dumper::Things() {
    int expected = kFirstNoun;
    for (int n = kFirstNoun; n <= game_.last_noun; ++n) {
        if (!Written(n)) continue;
        const NounRecord& noun = w_.nouns[n - kFirstNoun];
        out_ << "\n[[thing]]\n";
        Line("id", Quoted(ids_[n]));
        if (n != expected) Int("number", n);
        expected = n + 1;
        Names(noun);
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
        uint8_t encoded[kNounRecordSize];
        EncodeNoun(noun, encoded);
        StoredBytes(Stored(".DA3", kNounRecordSize, n - kFirstNoun), encoded, kNounRecordSize);
    }
}

void Dumper::Creatures() {
    int expected = kFirstCreature;
    for (int c = kFirstCreature; c <= game_.last_creature; ++c) {
        if (!Written(c)) continue;
        const CreatureRecord& creature = w_.creatures[c - kFirstCreature];
        out_ << "\n[[creature]]\n";
        Line("id", Quoted(ids_[c]));
        if (c != expected) Int("number", c);
        expected = c + 1;
        Names(creature);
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
        uint8_t encoded[kCreatureRecordSize];
        EncodeCreature(creature, encoded);
        StoredBytes(Stored(".DA4", kCreatureRecordSize, c - kFirstCreature), encoded, kCreatureRecordSize);
    }
}

// The token program as names with arguments; a slot the names cannot say (a
// code above 171, an argument of the wrong kind) is written as its number.
std::string Dumper::Tokens(const CommandRecord& command, bool reroute_named) const {
    int last = kTokenCount;
    while (last > 0 && command.tokens[last] == 0) --last;
    std::vector<std::string> items;
    std::string pending_not;
    for (int k = 1; k <= last;) {
        int value = command.tokens[k];
        const auto* token =
            value >= 0 && value != kNot && value != kOr && (value != kReroute || reroute_named)
                ? TokenOfCode(value)
                : nullptr;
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

// Whether command p names a Reroute whose target, command p + 1, the source
// says as reroute = { verb, noun, object }: a target talebuild would write so.
bool Dumper::Reroutes(int p) const {
    if (p >= game_.commands_read || Tokens(w_.commands[p], true).find("Reroute\"") == std::string::npos)
        return false;
    const CommandRecord& target = w_.commands[p + 1];
    CommandRecord plain;
    plain.verb = target.verb;
    plain.noun = target.noun;
    plain.object = target.object;
    plain.verb_number = static_cast<int16_t>(2000 + VerbNumber(target.verb));
    return StoredAs(Stored(".DA5", kCommandRecordSize, p), plain, kCommandRecordSize, EncodeCommand);
}

// The block a command is filed under as its words say it (`to`, or the verb).
int Dumper::BlockOf(int p) const {
    const CommandRecord& command = w_.commands[p];
    if (Named(command.verb_number, 'a') && command.verb_number != 0) return command.verb_number;
    return VerbNumber(command.verb);
}

void Dumper::Commands() {
    for (int p = 1; p <= game_.commands_read; ++p) {
        const CommandRecord& command = w_.commands[p];
        out_ << "\n[[command]]\n";
        const std::string& verb = command.verb.str();
        Line("verb", Exactly(verb, UpperCased(verb) == verb && (verb == "ANY" || VerbNumber(verb) != 0)));
        Line("noun", Exactly(command.noun.str(), IsPlainWord(command.noun.str())));
        Line("object", Exactly(command.object.str(), IsPlainWord(command.object.str())));
        int block = command.verb_number;
        if (BlockOf(p) == block && block != VerbNumber(command.verb)) Line("to", NamedOr(block, 'a'));
        else if (BlockOf(p) != block) Int("block", block);
        bool reroutes = Reroutes(p);
        Line("tokens", Tokens(command, reroutes));
        uint8_t encoded[kCommandRecordSize];
        EncodeCommand(command, encoded);
        StoredBytes(Stored(".DA5", kCommandRecordSize, p - 1), encoded, kCommandRecordSize);
        if (reroutes) {
            const CommandRecord& target = w_.commands[++p];
            const std::string& to = target.verb.str();
            Line("reroute",
                 "{ verb = " + Exactly(to, UpperCased(to) == to && (to == "ANY" || VerbNumber(to) != 0)) +
                     ", noun = " + Exactly(target.noun.str(), IsPlainWord(target.noun.str())) +
                     ", object = " + Exactly(target.object.str(), IsPlainWord(target.object.str())) + " }");
        }
    }
}

// The command index as talebuild works it out from the commands in the
// source's order: where the commands stand otherwise than filed by block, or
// the stored index says otherwise, [game.command_index] keeps them as stored.
void Dumper::CommandIndex() {
    std::vector<int> blocks;  // of each command, a target with its command's
    bool sorted = true;
    for (int p = 1; p <= game_.commands_read; ++p) {
        int block = w_.commands[p].verb_number;
        if (p > 1 && Reroutes(p - 1)) block = blocks.back();
        sorted = sorted && (blocks.empty() || blocks.back() <= block);
        blocks.push_back(block);
    }
    std::array<int16_t, kCommandIndexSize> start{}, end{};
    end.fill(-1);
    for (std::size_t k = 0; k < blocks.size(); ++k) {
        int block = blocks[k];
        if (block < 0 || block >= kCommandIndexSize) continue;
        if (end[block] < 0) start[block] = static_cast<int16_t>(k + 1);
        end[block] = static_cast<int16_t>(k + 1);
    }
    std::string entries;
    if (w_.has_scripts)
        for (int v = 0; v < kCommandIndexSize; ++v)
            if (start[v] != w_.command_start[v] || end[v] != w_.command_end[v])
                entries += std::to_string(v) + " = [" + std::to_string(w_.command_start[v]) + ", " +
                           std::to_string(w_.command_end[v]) + "]\n";
    if (sorted && entries.empty()) return;
    out_ << "\n[game.command_index]\n" << entries;
}

void Dumper::FindUnreferenced() {
    std::vector<bool> used(game_.descriptions.size(), false);
    auto mark = [&](const DescriptionRef& ref) {
        for (int k = 0; k < ref.line_count && ref.first_line > 0; ++k)
            if (static_cast<std::size_t>(ref.first_line + k) < used.size()) used[ref.first_line + k] = true;
    };
    mark(w_.intro);
    for (int m = 1; m <= kMessageCount; ++m) mark(w_.messages[m]);
    for (int r = kFirstRoom; r <= game_.last_room; ++r)
        for (const DescriptionRef* ref :
             {&w_.room_texts[r].room_descr, &w_.room_texts[r].help, &w_.room_texts[r].special})
            mark(*ref);
    for (int n = kFirstNoun; n <= game_.last_noun; ++n) {
        const NounTexts& t = w_.noun_texts[n - kFirstNoun];
        for (const DescriptionRef* ref :
             {&t.noun_descr, &t.push_descr, &t.pull_descr, &t.text, &t.turn_descr, &t.play_descr})
            mark(*ref);
    }
    for (int c = kFirstCreature; c <= game_.last_creature; ++c) mark(w_.creature_texts[c - kFirstCreature]);
    if (!used.empty() && game_.descriptions[0].empty()) used[0] = true;  // the filler before the first text
    for (std::size_t k = 0; k < used.size();) {
        if (used[k]) {
            ++k;
            continue;
        }
        std::size_t end = k;
        while (end < used.size() && !used[end]) ++end;
        unreferenced_.emplace_back(k, end);
        k = end;
    }
}

// The unreferenced lines, each run at the line where talebuild stores it,
// after every other text: for a game that talebuild wrote, where it stood.
void Dumper::Unreferenced() {
    std::size_t line = 1;
    for (const DescriptionRef& text : PlannedTexts()) line += static_cast<std::size_t>(text.line_count);
    for (const auto& [from, to] : unreferenced_) {
        out_ << "\n[[unreferenced_text]]\n";
        Int("line", static_cast<int>(line));
        Line("text", LongText(game_.descriptions, from, to));
        line += to - from;
    }
}

// What the source compiles to: the record files as stored, for every record
// the source says whole; the texts where talebuild puts them (rooms, things,
// creatures, the introduction, the messages in the order of their keys, the
// unreferenced lines last) and the main file with their references.
void Dumper::Predict() {
    PredictedFiles predicted;
    auto prefix = [&](const char* extension, std::size_t size, int count) {
        auto it = game_.files.find(extension);
        std::string bytes = it == game_.files.end() ? "" : it->second;
        predicted.files[extension] = bytes.substr(0, size * static_cast<std::size_t>(std::max(count, 0)));
    };
    prefix(".DA2", kRoomRecordSize, game_.last_room - kFirstRoom + 1);
    prefix(".DA3", kNounRecordSize, game_.last_noun - kFirstNoun + 1);
    prefix(".DA4", kCreatureRecordSize, game_.last_creature - kFirstCreature + 1);
    prefix(".DA5", kCommandRecordSize, game_.commands_read);
    static MainFileItems items;
    items = w_;
    std::vector<DescriptionRef> texts = PlannedTexts(&items);
    for (const auto& [from, to] : unreferenced_)
        texts.push_back({static_cast<int16_t>(from), static_cast<int16_t>(to - from)});
    std::size_t count = 1;
    for (const DescriptionRef& text : texts) count += static_cast<std::size_t>(text.line_count);
    std::string description(kDescriptionLineSize * count, '\0');
    auto* line = reinterpret_cast<uint8_t*>(description.data()) + kDescriptionLineSize;
    for (const DescriptionRef& text : texts)
        for (int k = 0; k < text.line_count; ++k, line += kDescriptionLineSize)
            EncodeString(game_.descriptions[text.first_line + k], 80, line);
    predicted.files[".D$$"] = std::move(description);
    std::string main_file;
    for (const std::string& line : MainFileLines(items)) main_file += line + "\r\n";
    predicted.files[".DA1"] = main_file;
    std::vector<std::size_t> capacities;
    predicted.main_file_items = MainFileItemNames(items, &capacities);
    out_ << StoredLines(game_, ".DA1", "main_file_lines", capacities, predicted.files[".DA1"]);
    out_ << StoredDescriptionRecords(game_, predicted.files[".D$$"]);
    out_ << BytesAfterRecords(game_, predicted);
    for (const auto& [extension, text] :
         {std::pair{".TTL", &game_.title}, std::pair{".INS", &game_.instructions}})
        if (*text) {
            std::string bytes;
            for (const std::string& line : **text) bytes += line + "\r\n";
            predicted.files[extension] = bytes;
            out_ << StoredLines(game_, extension,
                                extension == std::string(".TTL") ? "title_lines" : "instructions_lines", {},
                                predicted.files[extension]);
        }
    std::vector<std::string> found = RoundTripWarnings(game_, predicted);
    warnings_.insert(warnings_.end(), found.begin(), found.end());
}

// The texts of the source in the order talebuild stores them in the
// description file, after its first line and before the unreferenced ones (the
// game's references, whose lines are clipped to the file); with `planned`,
// each reference there is set to where talebuild puts its text.
std::vector<DescriptionRef> Dumper::PlannedTexts(MainFileItems* planned) const {
    static MainFileItems scratch;
    MainFileItems& items = planned ? *planned : scratch;
    if (!planned) items = w_;
    std::vector<DescriptionRef> texts;
    int16_t next = 1;
    auto place = [&](DescriptionRef& ref) {
        if (ref.first_line < 1 || ref.line_count < 1) return;
        long available = static_cast<long>(game_.descriptions.size()) - ref.first_line;
        auto count = static_cast<int16_t>(std::clamp<long>(ref.line_count, 0, std::max(available, 0L)));
        texts.push_back({ref.first_line, count});
        ref = {next, count};
        next = static_cast<int16_t>(next + count);
    };
    for (int r = kFirstRoom; r <= std::min<int>(game_.last_room, items.max_room); ++r)
        if (Written(r))
            for (DescriptionRef* ref :
                 {&items.room_texts[r].room_descr, &items.room_texts[r].help, &items.room_texts[r].special})
                place(*ref);
    for (int n = kFirstNoun; n <= std::min<int>(game_.last_noun, items.max_noun); ++n) {
        NounTexts& t = items.noun_texts[n - kFirstNoun];
        if (Written(n))
            for (DescriptionRef* ref :
                 {&t.noun_descr, &t.push_descr, &t.pull_descr, &t.turn_descr, &t.play_descr, &t.text})
                place(*ref);
    }
    for (int c = kFirstCreature; c <= std::min<int>(game_.last_creature, items.max_creature); ++c)
        if (Written(c)) place(items.creature_texts[c - kFirstCreature]);
    place(items.intro);
    std::vector<std::string> keys;  // the messages go in the order of their keys as text
    for (int m = 1; m <= kMessageCount; ++m) keys.push_back(std::to_string(m));
    std::sort(keys.begin(), keys.end());
    for (const std::string& key : keys) place(items.messages[std::stoi(key)]);
    return texts;
}

std::string Dumper::Source() {
    ChooseIds();
    out_ << "# Read back from the compiled game by talebuild --dump.\n\n";
    Game();
    Rooms();
    Things();
    Creatures();
    Commands();
    FindUnreferenced();
    Unreferenced();
    Predict();
    return out_.str();
}

}  // namespace

std::string DumpSource(const LoadedGame& game, std::vector<std::string>& warnings) {
    return Dumper(game, warnings).Source();
}

}  // namespace talebuild
