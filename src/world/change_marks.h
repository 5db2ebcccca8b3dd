// Change marks: which rooms, things and creatures play has written since the
// undo history last took the records in, so that bringing its newest snapshot
// up to date compares only those records, not every one of the world.
#pragma once

#include <array>
#include <bit>
#include <cstdint>

#include "format/records.h"

// A bit per object number; only rooms, things and creatures are ever asked about.
struct ChangeMarks {
    static constexpr int kWords = (kCreatureCapacity + 64) / 64;
    std::array<uint64_t, kWords> bits{};
    bool random_drawn = false;  // the random generator was drawn from or seeded
};

extern ChangeMarks change_marks;

// Every write to a record's fields that a snapshot keeps (a room's exits,
// visited, contents count, points, light and end bytes; a thing's place,
// flags, counts and position; a creature's place, counts, provocations,
// anger and following) marks the record by its number; any other number is
// ignored.
inline void MarkRecordChanged(int n) {
    if (n >= kFirstRoom && n <= kCreatureCapacity)
        change_marks.bits[static_cast<unsigned>(n) / 64] |= uint64_t{1} << (static_cast<unsigned>(n) % 64);
}
// Every draw from the random generator and every seeding marks it, so that
// an update leaves its 5 KB alone on the many turns that draw nothing.
inline void MarkRandomDrawn() { change_marks.random_drawn = true; }
// For the writers of whole worlds: a fresh world, the loader, a restored game
// or snapshot. The random generator counts as changed too.
void MarkEveryRecordChanged();
void ClearChangeMarks();

// Calls visit(n) for every marked number, in rising order.
template <typename Visit>
void ForEachMarkedRecord(Visit visit) {
    for (int w = 0; w < ChangeMarks::kWords; ++w)
        for (uint64_t bits = change_marks.bits[static_cast<unsigned>(w)]; bits != 0; bits &= bits - 1)
            visit(w * 64 + std::countr_zero(bits));
}

// Every update of a snapshot from the marks is checked against a comparison
// of every record, and a record changed without its mark stops the program
// with its kind, number and fields: for the tests and the test suite's runs
// (TALEPLAY_CHECK_UNDO_MARKS=1).
void CheckChangeMarks(bool on);
bool ChangeMarksChecked();
