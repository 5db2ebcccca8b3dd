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
#include "dumper.h"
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
        // The plain run may still hold quotes and backslashes, so it is cut short at the first of
        // these. What remains can be copied in one piece.
        std::size_t plain = PlainAsciiRun(game_text), run = 0;
        while (run < plain && game_text[run] != '"' && game_text[run] != '\\') ++run;
        out.append(game_text.data(), run);
        if (run == game_text.size()) return;
        char c = game_text[run];
        // Drops the copied run and the one byte that stopped it; that byte is then handled alone,
        // so each round makes progress.
        game_text.remove_prefix(run + 1);
        auto byte = static_cast<unsigned char>(c);
        if (byte >= 32 && byte < 127) {
            if (c == '"' || c == '\\') out += '\\';
            out += c;
        } else if (byte == 0) {
            out += "\\u0000";
        } else {
            // One game byte can become several UTF-8 bytes: byte 130 is é in code page 437 and is
            // written as two. A newline byte inside a line also becomes a glyph and cannot split
            // the string.
            AppendUtf8(out, UnicodeOfCp437(byte));
        }
    }
}

std::string Quoted(std::string_view game_text) {
    std::string out = "\"";
    AppendEscaped(out, game_text);
    return out + "\"";
}

// Writes lines first up to but not including end as a multi-line TOML string. TOML drops the
// newline right after the opening quotes, so the text starts with the first line, and each line,
// the last too, ends in a newline. An empty range gives an empty string.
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

// The caller sets plain when talebuild would compile the words to the stored text unchanged.
// Otherwise the exact form marks text to be kept as it stands.
std::string Exactly(std::string_view stored, bool plain) {
    return plain ? Quoted(stored) : "{ exact = " + Quoted(stored) + " }";
}
// Lower case or a space inside makes a word not plain. A single space alone passes, as does an
// empty word.
bool IsPlainWord(std::string_view word) {
    return UpperCased(word) == word && (word.find(' ') == std::string_view::npos || word == " ");
}
// Compiles the list and compares the result with what is stored, so a difference in case, spacing
// or length that compiling would bring in rules out the plain form.
bool IsPlainList(std::string_view list) { return Line(WordList(list)).view() == list; }
// The name is put in front when the list lacks it, as the comparison must be with the compiled
// form. If WordList gives " LANTERN " for a thing named LAMP, the compiled list is " LAMP LANTERN
// ", so a stored " LANTERN " is not plain.
bool IsPlainSynonyms(const std::string& list, const std::string& name) {
    std::string compiled = WordList(list);
    if (compiled.find(" " + name + " ") == std::string::npos) compiled = " " + name + compiled;
    return !list.empty() && Line(compiled).view() == list;
}

// Makes a readable id that no other record has: "Old King's Crown" becomes old_kings_crown, and a
// second one old_kings_crown_2. Apostrophes vanish, and any other run of characters outside a-z
// and 0-9 becomes one underscore.
std::string Dumper::Id(const std::string& name, const char* fallback, int n) {
    std::string id;
    for (char c : LowerCased(name)) {
        bool word = (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
        if (word) id += c;
        else if (c != '\'' && !id.empty() && id.back() != '_') id += '_';
    }
    while (!id.empty() && id.back() == '_') id.pop_back();
    // A name without usable characters falls back to kind and number, such as room_12. This has to
    // come before the ValidId test, which then puts the kind in front of an id it refuses.
    if (id.empty()) id = std::string(fallback) + "_" + std::to_string(n);
    if (!ValidId(id)) id = std::string(fallback) + "_" + id;
    std::string unique = id;
    // taken_ is shared by rooms, things and creatures, so ids differ across all three and not just
    // within one kind.
    for (int k = 2; taken_.count(unique); ++k) unique = id + "_" + std::to_string(k);
    taken_.insert(unique);
    return unique;
}

// Record k, counted from 0, as a view into the loaded file. The result is either exactly size
// bytes or empty, when the file is missing or ends before the record does.
std::string_view Dumper::Stored(const char* extension, std::size_t size, int k) const {
    auto it = game_.files.find(extension);
    if (it == game_.files.end() || (k + 1) * size > it->second.size()) return "";
    return std::string_view(it->second).substr(k * size, size);
}

// A record named none that holds nothing and has no text is a gap in the
// numbers: left out, it comes back the same.
bool Dumper::IsGap(int n) const {
    if (holders_.count(n)) return false;  // its contents count would be counted afresh
    // The number alone tells the kind: rooms lie below kFirstNoun, things below kFirstCreature,
    // and creatures from there on.
    if (n >= kFirstRoom && n < kFirstNoun) {
        const RoomTexts& t = w_.room_texts[n];
        // The stored bytes are compared with an encoded blank record, so a stray value in any byte
        // keeps the record from being taken for a gap.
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
    // Must run before the first IsGap call, which looks in holders_. Things named "none" do not
    // count as being held anywhere.
    for (int n = kFirstNoun; n <= game_.last_noun; ++n)
        if (w_.nouns[n - kFirstNoun].name != "none") holders_.insert(w_.nouns[n - kFirstNoun].location);
    // The last record of each file is always written: the record files keep their length.
    for (int r = kFirstRoom; r <= game_.last_room; ++r)
        if (r == game_.last_room || !IsGap(r)) ids_[r] = Id(std::string(w_.rooms[r].name.view()), "room", r);
    for (int n = kFirstNoun; n <= game_.last_noun; ++n)
        if (n == game_.last_noun || !IsGap(n))
            ids_[n] = Id(std::string(w_.nouns[n - kFirstNoun].name.view()), "thing", n);
    // Creatures get their ids last, so where a creature shares its name with a room or thing, the
    // creature takes the numbered id.
    for (int c = kFirstCreature; c <= game_.last_creature; ++c)
        if (c == game_.last_creature || !IsGap(c))
            ids_[c] = Id(std::string(w_.creatures[c - kFirstCreature].name.view()), "creature", c);
}

// The bytes of a record that its fields do not say, as stored_bytes: each
// run of bytes where the stored record and the encoding of its fields differ.
void Dumper::StoredBytes(std::string_view stored, const uint8_t* encoded, std::size_t size) {
    // Gives an offset and hex digits for each differing run. If the file has 23 0A where the
    // fields encode to 1E 00 at offset 0, the entry is 0 = "230A".
    std::string list;
    static const char kHex[] = "0123456789ABCDEF";
    for (std::size_t k = 0; k < size && k < stored.size();) {
        if (static_cast<uint8_t>(stored[k]) == encoded[k]) {
            ++k;
            continue;
        }
        list += (list.empty() ? "" : ", ") + std::to_string(k) + " = \"";
        // The stored length needs no test here, because Stored returns the whole record or
        // nothing, and nothing never enters the outer loop.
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

// Writes number v as a TOML value of the given kind, or gives nullopt if it does not fit that
// kind. NamedOr then falls back to the bare number, while Tokens gives up naming the whole token.
std::optional<std::string> Dumper::Named(int v, char kind) const {
    auto id = [&]() -> std::optional<std::string> {
        if (auto it = ids_.find(v); it != ids_.end()) return Quoted(it->second);
        return std::nullopt;
    };
    // The range is tested before Written. A number left out as a gap has no id, so a reference to
    // it stays a number.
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
            // The three fixed words come before the lookup and do not depend on any record being
            // written.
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
            // 106 and 107 stand for groups rather than single creatures, and are tested before the
            // creature lookup.
            if (v == 106) return "\"anybody\"";
            if (v == 107) return "\"everybody\"";
            if (creature) return id();
            break;
        case 'd':
            // Directions count from 1 and the names from 0, so direction 1 takes the first exit
            // name.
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

// A reference with both numbers 0 means no text, and its key is left out. One that cannot show
// lines, such as a count without a first line, is written as its two numbers so that it is not
// lost.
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
    // Kind e, unlike the r of the rooms around it, lets 0 be written as "nowhere".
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
    // The marker is stored as text. Anything but these two words is quoted as it stands, since a
    // bool could not give it back.
    if (w_.script_marker == "TRUE" || w_.script_marker == "FALSE")
        Bool("has_scripts", w_.script_marker == "TRUE");
    else Line("has_scripts", Quoted(w_.script_marker.view()));
    Text("intro", w_.intro);
    TitleAndInstructions();
    out_ << "\n[game.synonyms]\n";
    for (int n = 0; n <= kLastVerbNumber; ++n)
        if (w_.verb_synonyms[n] != "none")
            Line(VerbName(n).view(), Exactly(w_.verb_synonyms[n], IsPlainList(w_.verb_synonyms[n])));
    out_ << "\n[game.questions]\n";
    for (int q = 1; q <= kQuestionCount; ++q)
        if (w_.questions[q] != "NONE" || w_.answers[q] != "NONE")
            Line(std::to_string(q), "{ question = " + Quoted(w_.questions[q].view()) + ", answer = " +
                                        Exactly(w_.answers[q], UpperCased(w_.answers[q]) == w_.answers[q]) +
                                        " }");
    out_ << "\n[game.messages]\n";
    for (int m = 1; m <= kMessageCount; ++m) Text(std::to_string(m).c_str(), w_.messages[m]);
    CommandIndex();
}

// The title as its lines, the colours and the end mark apart, when talebuild
// makes the same file of them; else the file's lines exactly. The same for
// the instructions, which talebuild ends with an END OF FILE line.
void Dumper::TitleAndInstructions() {
    if (game_.title) {
        // lines is cut down to what the source will show, while compiled grows into the file
        // talebuild would make of it. The two forms are chosen between by comparing compiled with
        // the untouched title.
        std::vector<std::string> lines = *game_.title, compiled;
        std::optional<std::string> colours;
        if (!lines.empty() && lines.front().rfind("COLOR", 0) == 0) {
            colours = lines.front().substr(5);
            while (!colours->empty() && colours->front() == ' ') colours->erase(0, 1);
            std::string colour_line = "COLOR";
            for (const std::string& word : SplitWords(UpperCased(*colours))) {
                // The added question mark makes the rebuilt line differ from the file's, so a
                // title with an unknown colour word is written in the exact form.
                if (!IsColourWord(word)) colour_line += " ?";
                colour_line += " " + word;
            }
            compiled.push_back(colour_line);
            lines.erase(lines.begin());
        }
        // The end mark is removed if present but always added to compiled, so a title file without
        // it fails the comparison and is kept exact.
        if (!lines.empty() && lines.back() == "END OF FILE") lines.pop_back();
        // The qualified name is needed because the member function Line hides the global one here.
        // A line that changes on its way through it also leads to the exact form.
        for (const std::string& line : lines) compiled.push_back(std::string(::Line(line).view()));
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
            // The mark counts anywhere in a line, not only as a whole line as in the title.
            // Without it, or with a line over 80 bytes, the instructions are written as exact.
            ended = ended || line.find("END OF FILE") != std::string::npos;
            fits = fits && line.size() <= 80;
        }
        if (ended && fits) Line("instructions", LongText(*game_.instructions));
        else Line("instructions", "{ exact = " + LongText(*game_.instructions) + " }");
    }
}

std::string Dumper::Source() {
    // All ids must exist before the first line is written, since a record can name one that comes
    // later, such as a room whose light is a thing.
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

// Each dump needs a fresh Dumper: the output and the taken ids pile up in its members, so a second
// Source call would append to the first.
std::string DumpSource(const LoadedGame& game, std::vector<std::string>& warnings) {
    return Dumper(game, warnings).Source();
}

}  // namespace talebuild
