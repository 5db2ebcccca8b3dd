// The cells of a row of the terminal against what it shows: which look
// different, where they differ, where its text or its blank end begins,
// its cells as text, several cells a step where the processor allows.
#pragma once

#include <cstddef>
#include <cstdint>

#include "console/pc_screen.h"

// One bit for each of a row's cells.
struct CellMask {
    uint64_t bits[2] = {};
    bool operator==(const CellMask&) const = default;
};

// The cells of `cells` that look different from those of `shown`: another
// byte, or other colours unless both are blanks of the same background
// (neither in the device's colours; on a monochrome terminal only whether
// the background is black shows).
CellMask VisibleDifferences(const PcCell* cells, const PcCell* shown, bool monochrome);
// The same found one cell at a time.
CellMask VisibleDifferencesByCell(const PcCell* cells, const PcCell* shown, bool monochrome);

// The cells from the first to the last that differ in byte or colours, to
// the nearest four (from a multiple of four to one); 0 where none does.
int DifferingSpan(const PcCell* cells, const PcCell* shown);
int DifferingSpanByCell(const PcCell* cells, const PcCell* shown);

// The cells up to the last whose byte is not a blank.
int FilledCells(const PcCell* cells);
int FilledCellsByCell(const PcCell* cells);

// Where the cells at the row's end that are all `cell` begin (kColumns
// where the last is another).
int RunAtEnd(const PcCell* cells, PcCell cell);
int RunAtEndByCell(const PcCell* cells, PcCell cell);

// Every cell of a row set to `cell`.
void FillRow(PcCell* cells, PcCell cell);

// Copies the bytes of the first of the `count` cells at `cells` that are
// printable ASCII (32 to 126) in `attribute` to `text`, eight at a time, and
// returns how many it copied: a multiple of eight, and none without the
// processor's vector instructions (the caller goes on one by one).
std::size_t CopyPlainCells(const PcCell* cells, std::size_t count, uint8_t attribute, char* text);
