// The change marks of the records, and whether updates from them are checked.
#include "world/change_marks.h"

ChangeMarks change_marks;

namespace {
bool check_marks = false;
}  // namespace

void MarkEveryRecordChanged() {
    change_marks.bits.fill(~uint64_t{0});
    change_marks.random_drawn = true;
}

void ClearChangeMarks() {
    change_marks.bits.fill(0);
    change_marks.random_drawn = false;
}

void CheckChangeMarks(bool on) { check_marks = on; }

bool ChangeMarksChecked() { return check_marks; }
