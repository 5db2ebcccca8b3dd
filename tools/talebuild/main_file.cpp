// The lines of the main game file, item by item in the loader's order.
#include <algorithm>

#include "write_game.h"

namespace talebuild {

namespace {

void AddReference(std::vector<std::string>& lines, const DescriptionRef& ref) {
    lines.push_back(std::to_string(ref.first_line));
    lines.push_back(std::to_string(ref.line_count));
}

// References of numbers the main file counts but the game has no record
// for (a count the author raised) are written as "no text".
template <typename Table>
const auto& OrNone(const Table& table, int index, int first, int last) {
    static const typename Table::value_type kNone{};
    return index >= first && index <= last ? table[index - first] : kNone;
}

}  // namespace

std::vector<std::string> MainFileLines(const CompiledGame& game) {
    const GameFileContents& w = *game.contents;
    std::vector<std::string> lines;
    for (int value : {w.start_room, w.treasure_room, w.resurrection_room, w.max_lives, w.max_score,
                      w.max_room, w.max_noun, w.max_creature, w.command_count, w.carried_count, w.worn_count})
        lines.push_back(std::to_string(value));
    AddReference(lines, w.intro);
    for (int q = 1; q <= kQuestionCount; ++q) {
        lines.push_back(w.questions[q].str());
        lines.push_back(w.answers[q].str());
    }
    lines.push_back(game.has_scripts_line);
    if (game.has_scripts_line == "TRUE")
        for (int v = 0; v < kCommandIndexSize; ++v) {
            lines.push_back(std::to_string(w.command_start[v]));
            lines.push_back(std::to_string(w.command_end[v]));
        }
    for (int n = 0; n <= kLastVerbNumber; ++n) lines.push_back(w.verb_synonyms[n].str());
    for (int m = 1; m <= kMessageCount; ++m) AddReference(lines, w.messages[m]);
    for (int r = kFirstRoom; r <= w.max_room; ++r) {
        const RoomTexts& texts = OrNone(w.room_texts, r, 0, game.last_room);
        for (const DescriptionRef* ref : {&texts.room_descr, &texts.help, &texts.special})
            AddReference(lines, *ref);
    }
    for (int n = kFirstNoun; n <= w.max_noun; ++n) {
        const NounTexts& t = OrNone(w.noun_texts, n, kFirstNoun, game.last_noun);
        for (const DescriptionRef* ref :
             {&t.noun_descr, &t.push_descr, &t.pull_descr, &t.text, &t.turn_descr, &t.play_descr})
            AddReference(lines, *ref);
    }
    if (w.max_creature > 0)
        for (int c = kFirstCreature; c <= w.max_creature; ++c)
            AddReference(lines, OrNone(w.creature_texts, c, kFirstCreature, game.last_creature));
    return lines;
}

}  // namespace talebuild
