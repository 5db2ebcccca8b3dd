// The change marks of the records, and whether updates from them are checked.
#include "world/change_marks.h"

#include <algorithm>

// Three sets of marks are filled together here, yet ClearChangeMarks empties only the undo's set
// and the random flag, and TakeScoreMarks only the score's, so neither reader loses marks to the
// other.
ChangeMarks change_marks;

namespace {
bool check_marks = false;
}  // namespace

void MarkEveryRecordChanged() {
    change_marks.bits.fill(~uint64_t{0});
    change_marks.marked_words = ChangeMarks::kEveryWord;
    change_marks.unscored.fill(~uint64_t{0});
    change_marks.creature_index_bits.fill(~uint64_t{0});
    change_marks.creature_index_words = ChangeMarks::kEveryWord;
    ++change_marks.thing_writes;
    change_marks.random_drawn = true;
}

void ClearChangeMarks() {
    change_marks.bits.fill(0);
    change_marks.marked_words = 0;
    change_marks.random_drawn = false;
}

bool AnyScoreMark(int first, int last) {
    for (int n = first; n <= last;) {
        int word = n / 64, bit = n % 64;
        int bits = std::min(64 - bit, last - n + 1);
        // Shifting a 64-bit value by 64 is undefined, so a full word gets its mask ready-made. For
        // 60..70 the first pass tests bits 60 to 63 of word 0, the second bits 0 to 6 of word 1.
        uint64_t range = (bits == 64 ? ~uint64_t{0} : (uint64_t{1} << bits) - 1) << bit;
        if (change_marks.unscored[static_cast<unsigned>(word)] & range) return true;
        n += bits;
    }
    return false;
}

void TakeScoreMarks() { change_marks.unscored.fill(0); }

void CheckChangeMarks(bool on) { check_marks = on; }

bool ChangeMarksChecked() { return check_marks; }
