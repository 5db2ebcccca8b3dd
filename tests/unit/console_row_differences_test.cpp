// The terminal row's cells compared, measured and copied out as text eight
// at a time against one at a time, over many random rows.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "console/row_differences.h"

namespace {

constexpr int kColumns = PcScreen::kColumns;

// Rows alike but for a few cells, made of bytes and colours that meet in
// every way the comparison tells apart.
struct RandomRows {
    // The seed is fixed, so a round number in a failure message leads back to the same rows.
    std::mt19937 random{19};
    PcCell Cell() {
        // The space stands twice to make blanks more common. 0x1f and 0x7f lie just outside the
        // plain range of 32 to 126, and ~ is its last member.
        static const uint8_t kBytes[] = {' ', ' ', 'a', 'b', 0x7f, 0x1f, 0xb3, '~'};
        static const uint8_t kColours[] = {0x07, 0x17, 0x03, 0x13, 0x70, 0x00, 0x0f, 0x10, kDeviceColours};
        return {kBytes[random() % sizeof kBytes], kColours[random() % sizeof kColours]};
    }
    void Fill(std::vector<PcCell>& shown, std::vector<PcCell>& cells) {
        for (PcCell& cell : shown) cell = Cell();
        // Often blank from some column on, as most rows end.
        if (random() % 2) {
            const uint8_t tail = Cell().attribute;
            // The start may be 80, which leaves the row as it was, or 0, which blanks all of it.
            for (std::size_t column = random() % (kColumns + 1); column < kColumns; ++column)
                shown[column] = {' ', tail};
        }
        cells = shown;
        // Up to 23 changes. With none, or with changes that draw the value already there, the rows
        // stay equal.
        for (int changes = static_cast<int>(random() % 24); changes > 0; --changes) {
            PcCell& cell = cells[random() % kColumns];
            PcCell other = Cell();
            // Only one half of the cell changes at a time, so differences in the byte alone and in
            // the colour alone both occur.
            if (random() % 2) cell.byte = other.byte;
            else cell.attribute = other.attribute;
        }
    }
};

// The simple one-cell versions serve as the reference: each fast function must return exactly what
// they do.
TEST(RowDifferences, EightAtATimeAsOneByOne) {
    RandomRows rows;
    std::vector<PcCell> shown(kColumns), cells(kColumns);
    for (int round = 0; round < 4000; ++round) {
        rows.Fill(shown, cells);
        for (bool monochrome : {false, true})
            ASSERT_EQ(VisibleDifferences(cells.data(), shown.data(), monochrome),
                      VisibleDifferencesByCell(cells.data(), shown.data(), monochrome))
                << "round " << round << (monochrome ? " monochrome" : "");
        ASSERT_EQ(DifferingSpan(cells.data(), shown.data()), DifferingSpanByCell(cells.data(), shown.data()))
            << "round " << round;
        ASSERT_EQ(FilledCells(cells.data()), FilledCellsByCell(cells.data())) << "round " << round;
        // The row's own last cell matches at the end at once; the blank in 0x07 may not match
        // there at all.
        for (PcCell cell : {cells[kColumns - 1], PcCell{' ', 0x07}})
            ASSERT_EQ(RunAtEnd(cells.data(), cell), RunAtEndByCell(cells.data(), cell)) << "round " << round;
    }
}

TEST(RowDifferences, FilledRow) {
    // The starting cell differs from all three fills, so any cell left unfilled shows.
    std::vector<PcCell> cells(kColumns, PcCell{'x', 0x17});
    for (PcCell cell : {PcCell{' ', kDeviceColours}, PcCell{' ', 0x07}, PcCell{0xb3, 0x70}}) {
        FillRow(cells.data(), cell);
        EXPECT_EQ(cells, std::vector<PcCell>(kColumns, cell));
    }
}

TEST(RowDifferences, PlainCellsCopied) {
    RandomRows rows;
    // Fill needs a second row to change; here it is thrown away.
    std::vector<PcCell> cells(kColumns), unused(kColumns);
    for (int round = 0; round < 4000; ++round) {
        rows.Fill(cells, unused);
        uint8_t attribute = round % 3 == 0 ? cells[0].attribute : 0x07;
        // Runs of plain text in one colour, cut short at random.
        for (int column = 0; column < kColumns; ++column)
            if (rows.random() % 8 != 0) cells[column] = {static_cast<uint8_t>('A' + column % 26), attribute};
        // Any count from 0 to 80, so the limit often falls inside a group of eight.
        std::size_t count = rows.random() % (kColumns + 1);
        char text[kColumns] = {};
        std::size_t copied = CopyPlainCells(cells.data(), count, attribute, text);
        ASSERT_LE(copied, count);
        ASSERT_EQ(copied % 8, 0u);
        // Counts one by one the cells from the start that are plain and in the wanted colour: the
        // most that may be copied.
        std::size_t plain = 0;
        while (plain < count && cells[plain].attribute == attribute && cells[plain].byte >= 32 &&
               cells[plain].byte < 127)
            ++plain;
        ASSERT_LE(copied, plain) << "round " << round;
#if defined(__SSE2__)
        // With SSE2 every whole group of eight must be copied: 21 plain cells give 16. Elsewhere
        // stopping sooner is allowed.
        ASSERT_EQ(copied, plain / 8 * 8) << "round " << round;
#endif
        for (std::size_t n = 0; n < copied; ++n) ASSERT_EQ(text[n], static_cast<char>(cells[n].byte));
    }
}

}  // namespace
