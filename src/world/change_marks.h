// Change marks: which rooms, things and creatures play has written since the
// undo history last took the records in, so that bringing its newest snapshot
// up to date compares only those records, not every one of the world; and the
// same marks kept apart for the score of the status line, which works out
// again only the parts whose records were written since it last did, and for
// the creature index, which refiles only the creatures written since it last looked.
#pragma once

#include <array>
#include <bit>
#include <cstdint>

#include "format/records.h"

// A bit per object number; only rooms, things and creatures are ever asked about.
struct ChangeMarks {
    static constexpr int kWords = (kCreatureCapacity + 64) / 64;
    static_assert(kWords < 32, "a word of 32 bits tells which words hold marks");
    static constexpr uint32_t kEveryWord = (1u << kWords) - 1;
    std::array<uint64_t, kWords> bits{};
    uint32_t marked_words = 0;                // a bit for each word of `bits` that may have a mark
    bool random_drawn = false;                // the random generator was drawn from or seeded
    std::array<uint64_t, kWords> unscored{};  // the same marks, cleared only by the score
    // The same marks again, cleared only by the creature index.
    std::array<uint64_t, kWords> creature_index_bits{};
    uint32_t creature_index_words = 0;  // the same for `creature_index_bits`
    // Counts the marks of things and the whole worlds written: while it stays
    // the same, no thing has moved, opened or closed.
    uint64_t thing_writes = 0;
};

extern ChangeMarks change_marks;

// Every write to a record's fields that a snapshot keeps (a room's exits,
// visited, contents count, points, light and end bytes; a thing's place,
// flags, counts and position; a creature's place, counts, provocations,
// anger and following) marks the record by its number; any other number is
// ignored.
inline void MarkRecordChanged(int n) {
    if (n < kFirstRoom || n > kCreatureCapacity) return;
    const uint64_t bit = uint64_t{1} << (static_cast<unsigned>(n) % 64);
    const unsigned word = static_cast<unsigned>(n) / 64;
    change_marks.bits[word] |= bit;
    change_marks.marked_words |= 1u << word;
    change_marks.unscored[word] |= bit;
    change_marks.creature_index_bits[word] |= bit;
    change_marks.creature_index_words |= 1u << word;
    if (n >= kFirstNoun && n <= kNounCapacity) ++change_marks.thing_writes;
}
// Every draw from the random generator and every seeding marks it, so that
// an update leaves its 5 KB alone on the many turns that draw nothing.
inline void MarkRandomDrawn() { change_marks.random_drawn = true; }
// For the writers of whole worlds: a fresh world, the loader, a restored game
// or snapshot. The random generator counts as changed too.
void MarkEveryRecordChanged();
void ClearChangeMarks();
// Whether a record numbered first..last was marked since the score last took
// its marks (TakeScoreMarks), which the undo's ClearChangeMarks leaves alone.
bool AnyScoreMark(int first, int last);
void TakeScoreMarks();

// Calls visit(n) for every number of first..last marked for the score, in rising order.
template <typename Visit>
void ForEachScoreMark(int first, int last, Visit visit) {
    for (int w = first / 64; w <= last / 64; ++w)
        for (uint64_t bits = change_marks.unscored[static_cast<unsigned>(w)]; bits != 0; bits &= bits - 1) {
            int n = w * 64 + std::countr_zero(bits);
            if (n >= first && n <= last) visit(n);
        }
}

// Calls visit(n) for every marked number, in rising order; only the words
// that may hold a mark are looked at.
template <typename Visit>
void ForEachMarkedRecord(Visit visit) {
    for (uint32_t words = change_marks.marked_words; words != 0; words &= words - 1) {
        const int w = std::countr_zero(words);
        for (uint64_t bits = change_marks.bits[static_cast<unsigned>(w)]; bits != 0; bits &= bits - 1)
            visit(w * 64 + std::countr_zero(bits));
    }
}

// Calls visit(n) for every creature marked since the creature index last
// took the marks in, in rising order, and clears those marks.
template <typename Visit>
void TakeCreatureIndexMarks(Visit visit) {
    constexpr uint32_t kCreatureWords = ~((1u << (kFirstCreature / 64)) - 1);
    for (uint32_t words = change_marks.creature_index_words & kCreatureWords; words != 0;
         words &= words - 1) {
        const int w = std::countr_zero(words);
        uint64_t& word = change_marks.creature_index_bits[static_cast<unsigned>(w)];
        for (uint64_t bits = word; bits != 0; bits &= bits - 1) {
            const int n = w * 64 + std::countr_zero(bits);
            if (n >= kFirstCreature && n <= kCreatureCapacity) visit(n);
        }
        word = 0;
    }
    change_marks.creature_index_words &= ~kCreatureWords;
}

// Every update of a snapshot from the marks is checked against a comparison
// of every record, and a record changed without its mark stops the program
// with its kind, number and fields: for the tests and the test suite's runs
// (TALEPLAY_CHECK_UNDO_MARKS=1).
void CheckChangeMarks(bool on);
bool ChangeMarksChecked();
