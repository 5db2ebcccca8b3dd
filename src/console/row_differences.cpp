// The cells of a terminal row compared with those it shows, and copied out
// as text, eight at a time.
#include "console/row_differences.h"

#include <bit>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

// Finds where a row of cells differs from the row already shown, where its text or its uniform end
// begins, and copies plain cells out as text. The comparisons exist twice: loops over single
// cells, and SSE2 forms that turn eight cells into an eight-bit mask and read positions from its
// bits. Without SSE2 the general names forward to the loops, so a change to one form needs the
// same change in the other. Nothing is kept between calls.
constexpr int kColumns = PcScreen::kColumns;

// Which shades of background a terminal tells apart.
int BackgroundShown(uint8_t attribute, bool monochrome) {
    // Takes bits 4 to 6 and drops bit 7: 0x97 gives background 1.
    int background = attribute >> 4 & 7;
    return monochrome ? background != 0 : background;
}

bool LooksDifferent(const PcCell& cell, const PcCell& shown, bool monochrome) {
    if (cell.byte != shown.byte) return true;
    if (cell.attribute == shown.attribute) return false;
    // The bytes are equal by now, so testing one for a blank covers both. A blank shows no
    // foreground, which is why only the background can tell two blanks apart.
    return cell.byte != ' ' || cell.attribute == kDeviceColours || shown.attribute == kDeviceColours ||
           BackgroundShown(cell.attribute, monochrome) != BackgroundShown(shown.attribute, monochrome);
}

// Column 70 sets bit 6 of bits[1]; two words hold at most 128 columns.
void Mark(CellMask& mask, int column) { mask.bits[column / 64] |= uint64_t{1} << (column % 64); }

// Widens both ends to groups of four: 5 to 9 touches cells 4 to 11 and gives 8. `first` past
// `last` means nothing differed.
int SpanOfFours(int first, int last) { return first > last ? 0 : (last / 4 - first / 4 + 1) * 4; }

}  // namespace

CellMask VisibleDifferencesByCell(const PcCell* cells, const PcCell* shown, bool monochrome) {
    CellMask mask;
    for (int column = 0; column < kColumns; ++column)
        if (LooksDifferent(cells[column], shown[column], monochrome)) Mark(mask, column);
    return mask;
}

int DifferingSpanByCell(const PcCell* cells, const PcCell* shown) {
    // For equal rows `first` ends at kColumns, past `last`, so the second loop stops at once and
    // the span is 0.
    int first = 0, last = kColumns - 1;
    while (first < kColumns && cells[first] == shown[first]) ++first;
    while (last >= first && cells[last] == shown[last]) --last;
    return SpanOfFours(first, last);
}

int FilledCellsByCell(const PcCell* cells) {
    int end = kColumns;
    while (end > 0 && cells[end - 1].byte == ' ') --end;
    return end;
}

int RunAtEndByCell(const PcCell* cells, PcCell cell) {
    int end = kColumns;
    while (end > 0 && cells[end - 1] == cell) --end;
    return end;
}

// Four cells a step.
void FillRow(PcCell* cells, PcCell cell) {
    static_assert(kColumns % 4 == 0);
    // The multiplication repeats the 16-bit cell in all four lanes without carries: 0x1741 becomes
    // 0x1741174117411741.
    const uint64_t four = (uint64_t{cell.attribute} << 8 | cell.byte) * 0x0001000100010001ULL;
    for (int column = 0; column < kColumns; column += 4) std::memcpy(cells + column, &four, sizeof four);
}

#if defined(__SSE2__)

namespace {

// Each cell is 16 bits: its byte low, its colours high.
__m128i EightCells(const PcCell* cells) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(cells)); }

// The cast keeps the low 16 bits, so masks such as 0xff00 keep their pattern although they exceed
// a short's positive range.
__m128i Lanes(int value) { return _mm_set1_epi16(static_cast<short>(value)); }

// All ones in each lane where `value` & `bits` is zero.
__m128i NoneOf(__m128i value, int bits) {
    return _mm_cmpeq_epi16(_mm_and_si128(value, Lanes(bits)), _mm_setzero_si128());
}

// One bit for each of eight cells where the lanes are all ones.
uint64_t EightMarks(__m128i lanes) {
    // Packing with signed saturation keeps all ones as 0xff and zero as 0. The lanes go in twice,
    // so the upper eight mask bits are a copy and are cut off.
    return static_cast<unsigned>(_mm_movemask_epi8(_mm_packs_epi16(lanes, lanes))) & 0xff;
}

// One bit for each of eight cells, set where it looks different.
uint64_t EightDifferences(__m128i cells, __m128i shown, bool monochrome) {
    const __m128i same = _mm_cmpeq_epi16(cells, shown);
    if (_mm_movemask_epi8(same) == 0xffff) return 0;
    const __m128i bytes = Lanes(0x00ff), blank = Lanes(' ');
    const __m128i blanks = _mm_and_si128(_mm_cmpeq_epi16(_mm_and_si128(cells, bytes), blank),
                                         _mm_cmpeq_epi16(_mm_and_si128(shown, bytes), blank));
    const __m128i own_colours = NoneOf(_mm_or_si128(cells, shown), kDeviceColours << 8);
    // On monochrome, two lanes match when both backgrounds are black or both are not; otherwise
    // the XOR must leave the three background bits zero.
    const __m128i same_background = monochrome ? _mm_cmpeq_epi16(NoneOf(cells, 0x7000), NoneOf(shown, 0x7000))
                                               : NoneOf(_mm_xor_si128(cells, shown), 0x7000);
    const __m128i alike =
        _mm_or_si128(same, _mm_and_si128(_mm_and_si128(blanks, own_colours), same_background));
    return ~EightMarks(alike) & 0xff;
}

}  // namespace

// Eight cells a step from each end, up to the first that differ.
int DifferingSpan(const PcCell* cells, const PcCell* shown) {
    int first = 0, last = kColumns - 8;
    uint64_t at_first = 0, at_last = 0;
    auto differing = [&](int column) {
        return ~EightMarks(_mm_cmpeq_epi16(EightCells(cells + column), EightCells(shown + column))) & 0xff;
    };
    while (first < kColumns && (at_first = differing(first)) == 0) first += 8;
    // The backward loop has no lower bound of its own; it ends because a differing group is known
    // to exist from here on.
    if (first >= kColumns) return 0;
    while ((at_last = differing(last)) == 0) last -= 8;
    // The highest set bit is 63 less the leading zeros: mask 0b100 at column 72 gives cell 74.
    return SpanOfFours(first + std::countr_zero(at_first), last + 63 - std::countl_zero(at_last));
}

// Eight cells a step from the end, up to the first that is not blank.
int FilledCells(const PcCell* cells) {
    for (int column = kColumns - 8; column >= 0; column -= 8) {
        uint64_t text = ~EightMarks(_mm_cmpeq_epi16(_mm_and_si128(EightCells(cells + column), Lanes(0x00ff)),
                                                    Lanes(' '))) &
                        0xff;
        // One past the last text cell: mask 0b101 at column 8 has 61 leading zeros and gives 11.
        if (text) return column + 64 - std::countl_zero(text);
    }
    return 0;
}

// Eight cells a step from the end, up to the first that is another.
int RunAtEnd(const PcCell* cells, PcCell cell) {
    const __m128i eight_of_it = Lanes(cell.attribute << 8 | cell.byte);
    for (int column = kColumns - 8; column >= 0; column -= 8) {
        uint64_t others = ~EightMarks(_mm_cmpeq_epi16(EightCells(cells + column), eight_of_it)) & 0xff;
        if (others) return column + 64 - std::countl_zero(others);
    }
    return 0;
}

CellMask VisibleDifferences(const PcCell* cells, const PcCell* shown, bool monochrome) {
    // Eight two-byte cells fill one 128-bit load, and whole groups must end exactly at the row's
    // end.
    static_assert(kColumns % 8 == 0 && sizeof(PcCell) == 2);
    CellMask mask;
    for (int column = 0; column < kColumns; column += 8) {
        uint64_t eight = EightDifferences(EightCells(cells + column), EightCells(shown + column), monochrome);
        // Groups start at multiples of eight, so none straddles the two words.
        mask.bits[column / 64] |= eight << (column % 64);
    }
    return mask;
}

std::size_t CopyPlainCells(const PcCell* cells, std::size_t count, uint8_t attribute, char* text) {
    const __m128i colours = Lanes(attribute << 8), below = Lanes(32), above = Lanes(126);
    std::size_t done = 0;
    for (; done + 8 <= count; done += 8) {
        const __m128i eight = EightCells(cells + done);
        const __m128i bytes = _mm_and_si128(eight, Lanes(0x00ff));
        // Comparing `bytes` with itself yields all ones, from which the and-not removes lanes
        // outside 32 to 126. The comparisons are signed, which does no harm as the masked bytes
        // stay within 0 to 255.
        const __m128i fit = _mm_and_si128(
            _mm_cmpeq_epi16(_mm_and_si128(eight, Lanes(0xff00)), colours),
            _mm_andnot_si128(_mm_or_si128(_mm_cmplt_epi16(bytes, below), _mm_cmpgt_epi16(bytes, above)),
                             _mm_cmpeq_epi16(bytes, bytes)));
        // One unfit cell rejects its whole group, even the fitting cells before it.
        if (_mm_movemask_epi8(fit) != 0xffff) break;
        // Only the low eight bytes are stored, so nothing is written past `count`.
        _mm_storel_epi64(reinterpret_cast<__m128i*>(text + done), _mm_packus_epi16(bytes, bytes));
    }
    return done;
}

#else

CellMask VisibleDifferences(const PcCell* cells, const PcCell* shown, bool monochrome) {
    return VisibleDifferencesByCell(cells, shown, monochrome);
}

int DifferingSpan(const PcCell* cells, const PcCell* shown) { return DifferingSpanByCell(cells, shown); }

int FilledCells(const PcCell* cells) { return FilledCellsByCell(cells); }

int RunAtEnd(const PcCell* cells, PcCell cell) { return RunAtEndByCell(cells, cell); }

std::size_t CopyPlainCells(const PcCell*, std::size_t, uint8_t, char*) { return 0; }

#endif
