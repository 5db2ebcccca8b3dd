// The items of the main file B.DA1 in file order: one walk that the player's
// reader, talebuild's writer and its dump all go, so the layout is said once.
#pragma once

#include "format/game_files.h"

// Which item a line of the main file holds: its name as the loader's faults
// say it and, for the items of a table, the index (a question, a verb, a
// message, a room...; -1 for none) and which of the entry's parts it is.
struct MainFileItem {
    const char* name;
    int index = -1;
    const char* part = "";
};

// Walks the items of `w` (a MainFileItems, const or not) in file order and
// hands each to `visit`:
//   visit.Number(item, int16_t&)           one number line
//   visit.Text(item, capacity, Line/Word&) one text line, read cut to its capacity
//   visit.Reference(item, DescriptionRef&) a text reference: two number lines
//   visit.CountsRead(w)                    after the counts, before the first reference
//   visit.ScriptMarker(item, w)            the script line; sets w.has_scripts when read
// The command index follows only when w.has_scripts; the references of rooms,
// nouns and creatures run to the counts of `w` (a count above the tables'
// capacity, which only a writer sees, walks references of no text).
template <typename Items, typename Visit>
void WalkMainFile(Items& w, Visit& visit) {
    visit.Number(MainFileItem{"start room"}, w.start_room);
    visit.Number(MainFileItem{"treasure room"}, w.treasure_room);
    visit.Number(MainFileItem{"resurrection room"}, w.resurrection_room);
    visit.Number(MainFileItem{"lives"}, w.max_lives);
    visit.Number(MainFileItem{"maximum score"}, w.max_score);
    visit.Number(MainFileItem{"last room"}, w.max_room);
    visit.Number(MainFileItem{"last noun"}, w.max_noun);
    visit.Number(MainFileItem{"last creature"}, w.max_creature);
    visit.Number(MainFileItem{"command count"}, w.command_count);
    visit.Number(MainFileItem{"carried count"}, w.carried_count);
    visit.Number(MainFileItem{"worn count"}, w.worn_count);
    visit.CountsRead(w);
    visit.Reference(MainFileItem{"introduction"}, w.intro);
    for (int q = 1; q <= kQuestionCount; ++q) {
        visit.Text(MainFileItem{"question", q}, 80, w.questions[q]);
        visit.Text(MainFileItem{"answer", q}, 80, w.answers[q]);
    }
    visit.ScriptMarker(MainFileItem{"script marker"}, w);
    if (w.has_scripts)
        for (int v = 0; v < kCommandIndexSize; ++v) {
            visit.Number(MainFileItem{"command index", v, "first command"}, w.command_start[v]);
            visit.Number(MainFileItem{"command index", v, "last command"}, w.command_end[v]);
        }
    for (int n = 0; n <= kLastVerbNumber; ++n)
        visit.Text(MainFileItem{"verb synonyms", n}, 80, w.verb_synonyms[n]);
    for (int m = 1; m <= kMessageCount; ++m)
        visit.Reference(MainFileItem{"message reference", m}, w.messages[m]);
    DescriptionRef none{};
    for (int r = kFirstRoom; r <= w.max_room; ++r) {
        bool kept = r <= kRoomCapacity;
        auto& texts = w.room_texts[kept ? r : 0];
        visit.Reference(MainFileItem{"room reference", r, "description"}, kept ? texts.room_descr : none);
        visit.Reference(MainFileItem{"room reference", r, "help"}, kept ? texts.help : none);
        visit.Reference(MainFileItem{"room reference", r, "special"}, kept ? texts.special : none);
    }
    for (int n = kFirstNoun; n <= w.max_noun; ++n) {
        bool kept = n <= kNounCapacity;
        auto& t = w.noun_texts[kept ? n - kFirstNoun : 0];
        visit.Reference(MainFileItem{"noun reference", n, "description"}, kept ? t.noun_descr : none);
        visit.Reference(MainFileItem{"noun reference", n, "push_descr"}, kept ? t.push_descr : none);
        visit.Reference(MainFileItem{"noun reference", n, "pull_descr"}, kept ? t.pull_descr : none);
        visit.Reference(MainFileItem{"noun reference", n, "text"}, kept ? t.text : none);
        visit.Reference(MainFileItem{"noun reference", n, "turn_descr"}, kept ? t.turn_descr : none);
        visit.Reference(MainFileItem{"noun reference", n, "play_descr"}, kept ? t.play_descr : none);
    }
    for (int c = kFirstCreature; c <= w.max_creature; ++c) {
        bool kept = c <= kCreatureCapacity;
        visit.Reference(MainFileItem{"creature reference", c, "description"},
                        kept ? w.creature_texts[c - kFirstCreature] : none);
    }
}
