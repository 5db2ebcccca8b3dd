// The texts of the description file: every long text of a game, with
// placeholders filled in and a pause after each screenful.
#include "text/text.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>

#include "console/console.h"
#include "text/description_file.h"
#include "text/placeholders.h"

namespace {

// The file does not change during play and most lines show many times: a
// line once found to hold no placeholder is not looked at again.
bool RecordMayHoldPlaceholders(long record, std::string_view text) {
    if (DescriptionLineKnownPlain(record)) return false;
    if (MayHoldPlaceholders(text)) return true;
    MarkDescriptionLinePlain(record);
    return false;
}

constexpr int kScreenful = 21;

// Record `record` as a line of a text, with its placeholders filled in when
// it may hold any; the lines before it are handed on before a read, which
// may end the game. A line shown as it stands is added to `kept` too, if
// any; any other line makes the text one not to keep.
void WriteDescriptionLine(long record, const ParsedCommand& command, GameTextLines& lines,
                          std::string*& kept) {
    if (!DescriptionLineCached(record)) lines.HandOn();
    std::string_view text = ReadDescriptionLine(record);
    if (!RecordMayHoldPlaceholders(record, text)) {
        if (kept && !GameTextLines::AppendShownLine(*kept, text)) kept = nullptr;
        lines.WriteLine(text);
        return;
    }
    kept = nullptr;
    Line line(text);
    SubstitutePlaceholders(line, command);
    lines.WriteLine(line);
}

// The text a record at a time, pausing wherever the screenful fills; one
// that fits a screenful and holds no placeholder is kept for the next time.
void WriteTextLines(DescriptionRef ref, const ParsedCommand& command, GameTextLines& lines) {
    std::string shown;
    bool keeps =
        ref.line_count >= 1 && ref.line_count <= kScreenful && !KeptPlainText(ref.first_line, ref.line_count);
    std::string* kept = keeps ? &shown : nullptr;
    if (kept) shown.reserve(static_cast<std::size_t>(ref.line_count) * (Line::capacity + 2));
    for (long i = 0; i < ref.line_count; ++i) {
        PauseIfPageFull(lines);
        WriteDescriptionLine(ref.first_line + i, command, lines, kept);
        console.pager.Count(1);
    }
    if (kept) KeepPlainText(ref.first_line, ref.line_count, std::move(shown));
}

// A kept text goes on in one piece where the screenful holds all of it, so
// that no pause would have come between its lines.
bool WriteKeptText(DescriptionRef ref, GameTextLines& lines) {
    if (!GameTextLines::ScreenOnly() || ref.line_count > LinesBeforePause()) return false;
    const std::string* kept = KeptPlainText(ref.first_line, ref.line_count);
    if (!kept) return false;
    lines.WriteShown(*kept);
    console.pager.Count(ref.line_count);
    return true;
}

}  // namespace

std::string LoadGameFiles(const std::string& base_name) {
    std::string description_path;
    std::string fault = LoadWorldFiles(base_name, description_path);
    if (!fault.empty()) return fault;
    if (!OpenDescriptionFile(description_path)) return base_name + ".D$$: cannot be opened";
    return "";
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

int LinesBeforePause() { return std::max(0, kScreenful - console.pager.lines); }

void PauseIfPageFull() {
    if (!console.pager.Full(kScreenful)) return;
    console.pager.Restart();
    WaitForReturn();
}

void PauseIfPageFull(GameTextLines& lines) {
    if (!console.pager.Full(kScreenful)) return;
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
        if (!WriteKeptText(ref, lines)) WriteTextLines(ref, command, lines);
    }
    if (IsNoun(number) && Noun(number).is_open) ListContents(static_cast<ObjectNumber>(number), 2);
}
