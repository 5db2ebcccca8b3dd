// The terminal's escape sequences for a PcScreen, from its terminfo entry,
// sent only for what changed.
#include "console/terminal_writer.h"

#include <curses.h>
#include <term.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstring>
#include <map>

#include "base/cp437.h"
#include "console/terminal_restore.h"
#include "console/terminal_type.h"

namespace {

// The PC colours 0..7 as the terminal's colours of the same hue (brown as dark yellow).
constexpr short kTerminalColour[8] = {COLOR_BLACK, COLOR_BLUE,    COLOR_GREEN,  COLOR_CYAN,
                                      COLOR_RED,   COLOR_MAGENTA, COLOR_YELLOW, COLOR_WHITE};
constexpr int kColumns = PcScreen::kColumns;
constexpr uint8_t kUnknown = 0xff;
constexpr int kSpanGap = 6;  // differing cells closer than this are sent as one run
// Above this many bytes to send, a shift other than the screen's own is looked for.
constexpr int kWorthAnotherShift = 5 * PcScreen::kColumns;
constexpr int kNoWay = 1 << 20;    // the cost of a motion the terminal cannot make
constexpr int kMostRewritten = 8;  // cells written again as they are to move the cursor right

// Without its padding, kept for the program's life (the terminal type is set once).
const char* Capability(const char* name) {
    static std::map<std::string, std::string> kept;
    char* value = tigetstr(const_cast<char*>(name));
    if (!value || value == reinterpret_cast<char*>(-1) || !*value) return nullptr;
    auto [at, fresh] = kept.try_emplace(name);
    if (fresh) at->second = WithoutPadding(value);
    return at->second.empty() ? nullptr : at->second.c_str();
}

bool Flag(const char* name) { return tigetflag(const_cast<char*>(name)) > 0; }

std::string Parameterised(const char* capability, int first, int second = 0) {
    if (!capability) return "";
    const char* text = tiparm(capability, first, second);
    return text ? text : "";
}

// A "select graphic rendition" of numbers only: ESC [ digits m.
bool IsPlainRendition(const std::string& sequence) {
    return sequence.size() > 3 && sequence.compare(0, 2, "\x1b[") == 0 && sequence.back() == 'm' &&
           sequence.find_first_not_of("0123456789", 2) == sequence.size() - 1;
}

// Two renditions as one where both are plain: ESC [ 93 ; 40 m instead of ESC [ 93 m ESC [ 40 m.
std::string BothRenditions(const std::string& first, const std::string& second) {
    if (!IsPlainRendition(first) || !IsPlainRendition(second)) return first + second;
    return first.substr(0, first.size() - 1) + ";" + second.substr(2);
}

}  // namespace

void TerminalWriter::Start(bool utf8, int colours) {
    colours_ = Capability("setaf") && Capability("setab") ? colours : 0;
    normal_ = Capability("sgr0");
    bold_ = Capability("bold");
    reverse_ = Capability("rev");
    erase_line_ = Capability("el");
    clear_ = Capability("clear");
    scroll_forward_ = Capability("ind");
    scroll_reverse_ = Capability("ri");
    can_scroll_ = Capability("csr") && Capability("cup");
    by_count_known_[0] = Capability("indn") != nullptr;
    by_count_known_[1] = Capability("rin") != nullptr;
    erases_in_colour_ = Flag("bce");
    down_is_line_feed_ = Capability("cud1") && std::strcmp(Capability("cud1"), "\n") == 0;
    // Curses leaves the driver's CR before each line feed off; a driver that adds it moves to the row's
    // start.
    termios modes{};
    line_feed_keeps_column_ = down_is_line_feed_ && tcgetattr(STDOUT_FILENO, &modes) == 0 &&
                              !((modes.c_oflag & OPOST) && (modes.c_oflag & (ONLCR | ONLRET)));
    back_is_backspace_ = Capability("cub1") && std::strcmp(Capability("cub1"), "\b") == 0;
    // Some terminals' one row up is a reverse index, which scrolls at the region's top.
    up_one_ = Capability("cuu1");
    if (up_one_ && scroll_reverse_ && std::strcmp(up_one_, scroll_reverse_) == 0) up_one_ = nullptr;
    right_one_ = Capability("cuf1");
    up_one_length_ = up_one_ ? static_cast<int>(std::strlen(up_one_)) : kNoWay;
    right_one_length_ = right_one_ ? static_cast<int>(std::strlen(right_one_)) : kNoWay;
    shapes_[static_cast<int>(CursorShape::kHidden)] = Capability("civis");
    shapes_[static_cast<int>(CursorShape::kBlock)] = Capability("cvvis");
    shapes_[static_cast<int>(CursorShape::kNormal)] = Capability("cnorm");
    if (!shapes_[static_cast<int>(CursorShape::kBlock)])
        shapes_[static_cast<int>(CursorShape::kBlock)] = shapes_[static_cast<int>(CursorShape::kNormal)];
    for (int colour = 0; colour < 16 && colours_ > 0; ++colour) {
        int ink = kTerminalColour[colour & 7] + (colours_ >= 16 && colour >= 8 ? 8 : 0);
        foreground_[colour] = Parameterised(Capability("setaf"), ink);
        if (colour < 8) background_[colour] = Parameterised(Capability("setab"), kTerminalColour[colour]);
    }
    for (int ink = 0; ink < 16 && colours_ > 0; ++ink)
        for (int background = 0; background < 8; ++background)
            both_[ink][background] = BothRenditions(foreground_[ink], background_[background]);
    std::size_t offsets[256];
    for (int byte = 0; byte < 256; ++byte) {
        offsets[byte] = glyph_text_.size();
        auto pc = static_cast<unsigned char>(byte);
        if (utf8) AppendUtf8(glyph_text_, UnicodeOfCp437(pc));
        else glyph_text_ += AsciiLookAlike(pc);
        glyph_text_ += '\0';
    }
    for (int byte = 0; byte < 256; ++byte) glyphs_[byte] = glyph_text_.data() + offsets[byte];
}

void TerminalWriter::Resize(int height, int width) {
    rows_ = std::max(0, height);
    columns_ = std::max(0, width);
    shown_.assign(static_cast<std::size_t>(rows_), ShownRow{});
    moves_.assign(static_cast<std::size_t>(rows_) * kColumns, std::string());
    regions_.assign(static_cast<std::size_t>(rows_), std::string());
    for (std::vector<std::string>& steps : steps_) steps.clear();
    for (std::vector<int>& costs : step_costs_)
        costs.assign(static_cast<std::size_t>(std::max(rows_, kColumns)) + 1, -1);
    by_count_[0].clear();
    by_count_[1].clear();
    // A terminal that cannot set a region scrolls the whole screen; another may keep the last one set.
    region_top_ = can_scroll_ ? -1 : 0;
    if (can_scroll_ && rows_ > 0) {
        const char *save = Capability("sc"), *restore = Capability("rc");
        std::string reset = Parameterised(Capability("csr"), 0, rows_ - 1);
        if (save && restore) reset = save + reset + restore;
        KeepRegionResetForSignals(reset);
    }
    cursor_row_ = cursor_column_ = -1;
    attribute_ = kUnknown;
    shape_ = -1;
}

void TerminalWriter::Clear() {
    if (region_top_ != 0 && rows_ > 0) SetScrollRegion(0);
    Colours(kDeviceColours);
    Put(clear_);
    for (ShownRow& row : shown_) {
        FillRow(row.cells.data(), PcCell{' ', kDeviceColours});
        row.known = clear_ != nullptr;
    }
    cursor_row_ = cursor_column_ = clear_ ? 0 : -1;
}

namespace {

// What a cell looks like: a blank shows only its background.
inline int Look(const PcCell& cell, bool monochrome) {
    if (cell.attribute == kDeviceColours || cell.byte != ' ') return cell.byte << 8 | cell.attribute;
    int background = cell.attribute >> 4 & 7;
    return ' ' << 8 | (monochrome ? background != 0 : background);
}

// Cells of different bytes never look alike; of the same byte and colours always.
inline bool LooksAlike(const PcCell& a, const PcCell& b, bool monochrome) {
    if (a.byte != b.byte) return false;
    return a.attribute == b.attribute || (a.byte == ' ' && Look(a, monochrome) == Look(b, monochrome));
}

}  // namespace

// Whether the terminal's row shows `cells` already, to the letter.
bool TerminalWriter::Shows(const PcCell* cells, const ShownRow& shown) const {
    return shown.known && std::memcmp(cells, shown.cells.data(), sizeof(PcCell) * kColumns) == 0;
}

namespace {

constexpr int kWordCells = 4, kWords = kColumns / kWordCells;  // cells compared 4 at a time

uint64_t CellWord(const PcCell* cells, int word) {
    uint64_t value;
    std::memcpy(&value, cells + word * kWordCells, sizeof value);
    return value;
}

// The cells' bytes of a word, each in the low byte of its 16 bits.
constexpr uint64_t kByteMask = 0x00ff00ff00ff00ffULL, kBlankBytes = 0x0020002000200020ULL;

uint64_t FourCells(const PcCell* cells) {
    uint64_t value;
    std::memcpy(&value, cells, sizeof value);
    return value;
}

}  // namespace

// About how many bytes the window from `top` costs to send after the
// terminal scrolled it up by `shift` rows (below 0: down; 0: not scrolled),
// or some cost above `limit` as soon as it is clear that it is above.
int TerminalWriter::ShiftCost(const PcScreen& screen, int top, int shift, int limit) const {
    // A scroll in the region already set is a few line feeds or one sequence, with a move to its edge.
    int cost = shift == 0 ? 0 : region_top_ == top ? 4 + std::min(std::abs(shift), 6) : 16 + std::abs(shift);
    // The terminal showed the screen as it was, so after the screen's own scroll the rows it did not change
    // agree.
    bool own = shift != 0 && shift == screen.Scrolled();
    for (int row = top; row < rows_ && cost <= limit; ++row) {
        const PcCell* cells = screen.RowCells(row);
        int from = row + shift;
        if (from >= rows_ || from < top) cost += FilledCells(cells);
        else if (!shown_[from].known) cost += kColumns;
        else if (own && !screen.RowChanged(row)) continue;  // the scroll brings what it shows
        else cost += DifferingSpan(cells, shown_[from].cells.data());
    }
    return cost;
}

namespace {

// Two words of four cells a step (the second turned so that swapped words hash apart).
uint64_t RowHash(const PcCell* cells, int first_word = 0) {
    static_assert(kWords % 2 == 0);
    uint64_t hash = 0xcbf29ce484222325ULL;
    for (int word = first_word; word < kWords; word += 2)
        hash = (hash ^ CellWord(cells, word) ^ std::rotl(CellWord(cells, word + 1), 29)) * 0x100000001b3ULL;
    return hash;
}

constexpr int kTailWord = 8;  // rows alike from this word on differ only near their start

// Whether a cell from word `first_word` on is not blank.
bool TextFrom(const PcCell* cells, int first_word) {
    for (int word = first_word; word < kWords; ++word)
        if ((CellWord(cells, word) & kByteMask) != kBlankBytes) return true;
    return false;
}

}  // namespace

// The shift that lines up the most rows of text on the screen with rows the
// terminal shows word for word (the same room described again some turns
// later, higher or lower on the screen); 0 if no row of text lines up.
int TerminalWriter::MatchingShift(const PcScreen& screen, int top) const {
    // The rows the terminal shows by their hash, in a table twice their number (a row of each hash).
    std::size_t slots = 2 * std::bit_ceil(static_cast<std::size_t>(rows_));
    std::vector<std::pair<uint64_t, int>> shown_rows(slots, {0, -1});
    for (int row = top; row < rows_; ++row) {
        if (!shown_[row].known) continue;
        uint64_t hash = RowHash(shown_[row].cells.data());
        std::size_t slot = hash & (slots - 1);
        while (shown_rows[slot].second >= 0 && shown_rows[slot].first != hash)
            slot = (slot + 1) & (slots - 1);
        if (shown_rows[slot].second < 0) shown_rows[slot] = {hash, row};
    }
    std::vector<int> votes(static_cast<std::size_t>(2 * rows_));
    int best = 0;
    for (int row = top; row < rows_; ++row) {
        const PcCell* cells = screen.RowCells(row);
        if (!TextFrom(cells, 0)) continue;
        uint64_t hash = RowHash(cells);
        std::size_t slot = hash & (slots - 1);
        while (shown_rows[slot].second >= 0 && shown_rows[slot].first != hash)
            slot = (slot + 1) & (slots - 1);
        int from = shown_rows[slot].second;
        if (from < 0 || from == row) continue;
        int& vote = votes[static_cast<std::size_t>(from - row + rows_)];
        if (++vote > votes[static_cast<std::size_t>(best + rows_)]) best = from - row;
    }
    return best;
}

// The shift that lines up the most rows of text with rows the terminal
// shows that end alike (the same words after a different name or number,
// as in a list of things or a row of a table); 0 if none does.
int TerminalWriter::AlikeShift(const PcScreen& screen, int top) const {
    // The rows the terminal shows with text that far, and how they end.
    std::vector<std::pair<uint64_t, int>> shown_tails;
    for (int row = top; row < rows_; ++row)
        if (shown_[row].known && TextFrom(shown_[row].cells.data(), kTailWord))
            shown_tails.emplace_back(RowHash(shown_[row].cells.data(), kTailWord), row);
    std::vector<int> votes(static_cast<std::size_t>(2 * rows_));
    int best = 0;
    for (int row = top; row < rows_ && !shown_tails.empty(); ++row) {
        const PcCell* cells = screen.RowCells(row);
        if (!TextFrom(cells, kTailWord)) continue;
        uint64_t tail = RowHash(cells, kTailWord);
        for (const auto& [shown_tail, from] : shown_tails) {
            if (from == row || shown_tail != tail) continue;
            int& vote = votes[static_cast<std::size_t>(from - row + rows_)];
            if (++vote > votes[static_cast<std::size_t>(best + rows_)]) best = from - row;
        }
    }
    return best;
}

bool TerminalWriter::ScrollsByCount(bool up) const { return by_count_known_[up ? 0 : 1]; }

// The terminal's one sequence for a scroll of `count` rows, made once.
const std::string& TerminalWriter::ScrollByCount(bool up, int count) {
    std::vector<std::string>& made = by_count_[up ? 0 : 1];
    if (made.size() <= static_cast<std::size_t>(count)) made.resize(static_cast<std::size_t>(count) + 1);
    std::string& scroll = made[static_cast<std::size_t>(count)];
    if (scroll.empty()) scroll = Parameterised(Capability(up ? "indn" : "rin"), count);
    return scroll;
}

// The rows from `top` to the bottom as the part of the screen that scrolls.
// The region stays set between scrolls (the status row above it never
// moves); the cursor is then where the terminal puts it, not known here.
void TerminalWriter::SetScrollRegion(int top) {
    std::string& region = regions_[static_cast<std::size_t>(top)];
    if (region.empty()) region = Parameterised(Capability("csr"), top, rows_ - 1);
    out_ += region;
    region_top_ = top;
    cursor_row_ = cursor_column_ = -1;
}

// The whole screen scrolls again, the cursor where it stood.
void TerminalWriter::WholeScreenRegion() {
    if (region_top_ == 0 || rows_ == 0) return;
    int row = cursor_row_, column = cursor_column_;
    SetScrollRegion(0);
    if (row >= 0) Move(row, column);
}

// The terminal scrolls the window from `top` up by `shift` rows (below 0:
// down), by line feeds at its bottom (reverse ones at its top) where they
// cost less than one sequence. The rows the scroll brings in are blank in
// the colours in force where the terminal clears in colour, in its own
// colours elsewhere.
void TerminalWriter::Scroll(int top, int shift, uint8_t fill) {
    if (erases_in_colour_) ColoursForBlanks(fill);
    bool filled = attribute_ != kUnknown && !(IsMonochrome() && (fill >> 4 & 7) != 0);
    if (!erases_in_colour_) fill = kDeviceColours;
    int count = std::abs(shift);
    bool up = shift > 0;
    if (region_top_ != top) SetScrollRegion(top);
    Move(up ? rows_ - 1 : top, cursor_row_ >= 0 ? cursor_column_ : 0);
    const char* one = up ? (scroll_forward_ ? scroll_forward_ : "\n") : scroll_reverse_;
    auto one_length = static_cast<int>(std::strlen(one));
    // After one sequence the cursor is not known; after single steps it stays in its column.
    if (count > 1 && ScrollsByCount(up) &&
        static_cast<int>(ScrollByCount(up, count).size()) + 4 < count * one_length) {
        out_ += ScrollByCount(up, count);
        cursor_row_ = cursor_column_ = -1;
    } else {
        for (int n = 0; n < count; ++n) out_ += one;
        if (one[0] == '\n' && !line_feed_keeps_column_) cursor_row_ = cursor_column_ = -1;
    }
    int first_blank = shift > 0 ? rows_ - count : top;
    if (shift > 0) std::rotate(shown_.begin() + top, shown_.begin() + top + count, shown_.end());
    else std::rotate(shown_.begin() + top, shown_.end() - count, shown_.end());
    for (int row = first_blank; row < first_blank + count; ++row) {
        FillRow(shown_[row].cells.data(), PcCell{' ', fill});
        shown_[row].known = filled;
    }
}

// The window is scrolled as the screen was where that costs less than
// sending its rows where they stand (the same text again, a listing of the
// same shape), then the rows that differ are sent.
void TerminalWriter::Draw(PcScreen& screen) {
    int rows = std::min(rows_, screen.Rows());
    int count = screen.Scrolled(), top = screen.ScrollTop();
    int shift = 0;
    if (count > 0 && can_scroll_ && rows == rows_ && count < rows_ - top) {
        int shifted = ShiftCost(screen, top, count, INT_MAX);
        int cost = ShiftCost(screen, top, 0, shifted);
        if (cost > shifted) shift = count, cost = shifted;
        if (cost > kWorthAnotherShift) {
            // Rows that match word for word first; rows that end alike only where that leaves much to send.
            for (int pass = 0; pass < 2 && cost > kWorthAnotherShift; ++pass) {
                int other = pass == 0 ? MatchingShift(screen, top) : AlikeShift(screen, top);
                if (other == 0 || other == shift || (other < 0 && !scroll_reverse_) ||
                    std::abs(other) >= rows_ - top)
                    continue;
                int other_cost = ShiftCost(screen, top, other, cost);
                if (other_cost < cost) shift = other, cost = other_cost;
            }
        }
    }
    if (shift != 0) Scroll(top, shift, screen.RowCells(shift > 0 ? rows_ - 1 : top)[kColumns - 1].attribute);
    // A scroll the terminal did not make as the screen did moved every row below its top.
    int moved_from = count > 0 && shift != count ? top : rows;
    for (int row = 0; row < rows; ++row)
        if (screen.RowChanged(row) || row >= moved_from || !shown_[row].known)
            DrawRow(row, screen.RowCells(row));
    screen.ForgetChanges();
}

namespace {

// The first cell from `from` on whose bit is set; kColumns if none.
int NextCell(const CellMask& mask, int from) {
    if (from < 64) {
        if (uint64_t bits = mask.bits[0] >> from << from) return std::countr_zero(bits);
        from = 64;
    }
    if (uint64_t bits = from < 128 ? mask.bits[1] >> (from - 64) << (from - 64) : 0)
        return 64 + std::countr_zero(bits);
    return kColumns;
}

}  // namespace

// The runs of cells that differ from what the row shows; blanks to the
// row's end cleared in one go where the terminal clears in their colours.
void TerminalWriter::DrawRow(int row, const PcCell* cells) {
    ShownRow& shown = shown_[row];
    if (Shows(cells, shown)) return;
    int end = ErasedFrom(cells);
    if (!shown.known) {
        PutRun(row, 0, end, cells);
    } else {
        CellMask differs = VisibleDifferences(cells, shown.cells.data(), IsMonochrome());
        if (NextCell(differs, end) >= kColumns) end = kColumns;  // the blanks at its end are there already
        CellMask alike = {{~differs.bits[0], ~differs.bits[1]}};
        for (int column = NextCell(differs, 0); column < end;) {
            // A stretch of differing cells at a time, joined to the next across a short gap.
            int last = std::min(NextCell(alike, column), end) - 1;
            for (int next = NextCell(differs, last + 1); next < end && next - last <= kSpanGap;
                 next = NextCell(differs, last + 1))
                last = std::min(NextCell(alike, next), end) - 1;
            PutRun(row, column, last + 1, cells);
            column = NextCell(differs, last + 1);
        }
    }
    if (end < kColumns) {
        Move(row, end);
        ColoursForBlanks(cells[end].attribute);
        Put(erase_line_);
    }
    // Every cell now looks as on the screen (a blank's unseen foreground aside).
    std::copy(cells, cells + kColumns, shown.cells.begin());
    shown.known = true;
}

// Where the blanks at the row's end begin that are better cleared than
// written (kColumns: none).
int TerminalWriter::ErasedFrom(const PcCell* cells) const {
    uint8_t tail = cells[kColumns - 1].attribute;
    bool erasable = erase_line_ && columns_ >= kColumns && cells[kColumns - 1].byte == ' ' &&
                    (tail == kDeviceColours || (erases_in_colour_ && (!IsMonochrome() || (tail >> 4) == 0)));
    if (!erasable) return kColumns;
    int end = RunAtEnd(cells, PcCell{' ', tail});
    return kColumns - end <= 4 ? kColumns : end;
}

namespace {

constexpr uint64_t kAttributeLanes = 0x0100010001000100ULL;  // an attribute times this: in all four cells
constexpr uint64_t kHighBits = 0x0080008000800080ULL;        // bit 7 of each cell's byte

// Four cells in `in_colour` whose bytes are all printable ASCII (32 to 126), sent as they are.
bool PlainText(uint64_t four, uint64_t in_colour) {
    uint64_t bytes = four & kByteMask;
    return (four & ~kByteMask) == in_colour && (bytes & kHighBits) == 0 &&
           ((bytes + 0x0060006000600060ULL) & kHighBits) == kHighBits &&  // none below 32
           ((bytes + 0x0001000100010001ULL) & kHighBits) == 0;            // none is 127
}

}  // namespace

// Cells in one colour go out as one piece of text.
void TerminalWriter::PutRun(int row, int first, int end, const PcCell* cells) {
    if (row >= rows_ || first >= columns_) return;
    end = std::min(end, columns_);
    Move(row, first);
    char text[kColumns * 4];
    for (int column = first; column < end;) {
        uint8_t attribute = cells[column].attribute;
        if (attribute != attribute_) Colours(attribute);
        // Eight cells of plain text a step, then four, then one by one.
        std::size_t length =
            CopyPlainCells(cells + column, static_cast<std::size_t>(end - column), attribute, text);
        column += static_cast<int>(length);
        const uint64_t in_colour = attribute * kAttributeLanes;
        for (uint64_t four;
             column + kWordCells <= end && PlainText(four = FourCells(cells + column), in_colour);
             column += kWordCells)
            for (int lane = 0; lane < kWordCells; ++lane)
                text[length++] = static_cast<char>(four >> (16 * lane));
        for (; column < end && cells[column].attribute == attribute; ++column) {
            unsigned char byte = cells[column].byte;
            if (byte >= 32 && byte < 127) {
                text[length++] = static_cast<char>(byte);
            } else {
                for (const char* glyph = glyphs_[byte]; *glyph; ++glyph) text[length++] = *glyph;
            }
        }
        out_.append(text, length);
    }
    cursor_column_ = end;
    if (end >= columns_)
        cursor_row_ = cursor_column_ = -1;  // at the margin: where it stands depends on the terminal
}

// The cheapest way to a cell from where the cursor stands: its address, or
// steps down and up (line feeds, the cursor sequences, to a row) and along
// (CR, backspaces, the cursor sequences, to a column, or the cells passed
// over written again as they are).
void TerminalWriter::Move(int row, int column) {
    if (row == cursor_row_ && column == cursor_column_) return;
    bool known = cursor_row_ >= 0 && cursor_column_ >= 0 && cursor_column_ < columns_;
    // The most common moves, to the start of this row or the next, have nothing cheaper.
    if (known && column == 0 && row == cursor_row_) {
        out_ += '\r';
        cursor_column_ = 0;
        return;
    }
    if (known && row == cursor_row_ + 1 && row < rows_ && down_is_line_feed_ && region_top_ >= 0 &&
        (column == 0 || (column == cursor_column_ && line_feed_keeps_column_))) {
        out_ += column == 0 && cursor_column_ != 0 ? "\r\n" : "\n";
        cursor_row_ = row;
        cursor_column_ = column;
        return;
    }
    // A row or two down by line feeds that keep the column, then to the row's
    // start or a column or two to the left: nothing else costs as little.
    int rows_down = row - cursor_row_, cells_left = cursor_column_ - column;
    if (known && rows_down > 0 && rows_down <= 2 && row < rows_ && down_is_line_feed_ && region_top_ >= 0 &&
        line_feed_keeps_column_ &&
        (column == 0 ||
         (rows_down == 1 && column > 0 && cells_left > 0 && cells_left <= 2 && back_is_backspace_))) {
        out_.append(static_cast<std::size_t>(rows_down), '\n');
        if (column > 0) out_.append(static_cast<std::size_t>(cells_left), '\b');
        else if (cells_left > 0) out_ += '\r';
        cursor_row_ = row;
        cursor_column_ = column;
        return;
    }
    if (row < 0 || row >= rows_ || column < 0 || column >= kColumns) {
        out_ += Parameterised(Capability("cup"), row, column);
        cursor_row_ = row;
        cursor_column_ = column;
        return;
    }
    std::string& address =
        moves_[static_cast<std::size_t>(row) * kColumns + static_cast<std::size_t>(column)];
    if (address.empty()) address = Parameterised(Capability("cup"), row, column);
    int best = static_cast<int>(address.size());
    Plan down, along, down_from_start, along_from_start;
    int relative = kNoWay, from_start = kNoWay;
    if (known) {
        down = Vertical(cursor_row_, row, false);
        along = Horizontal(row, cursor_column_, column);
        relative = down.cost + along.cost;
        // Back to the row's start pays only for a move to the left.
        if (column < cursor_column_ && relative > 2) {
            down_from_start = Vertical(cursor_row_, row, true);
            along_from_start = Horizontal(row, 0, column);
            from_start = 1 + down_from_start.cost + along_from_start.cost;
        }
    }
    if (relative < best && relative <= from_start) {
        SendVertical(cursor_row_, row, down.way);
        SendHorizontal(row, cursor_column_, column, along.way);
    } else if (from_start < best) {
        out_ += '\r';
        SendVertical(cursor_row_, row, down_from_start.way);
        SendHorizontal(row, 0, column, along_from_start.way);
    } else {
        out_ += address;
    }
    cursor_row_ = row;
    cursor_column_ = column;
}

// A cursor motion by `count` rows or columns, or to row or column `count`,
// made once; empty where the terminal has none.
const std::string& TerminalWriter::Stepped(Step step, int count) {
    static const char* const kNames[kSteps] = {"cuu", "cud", "cub", "cuf", "vpa", "hpa"};
    std::vector<std::string>& made = steps_[step];
    if (made.size() <= static_cast<std::size_t>(count)) made.resize(static_cast<std::size_t>(count) + 1);
    std::string& sequence = made[static_cast<std::size_t>(count)];
    if (sequence.empty()) sequence = Parameterised(Capability(kNames[step]), count);
    return sequence;
}

// Its length, kept once known: the moves weigh several of these each.
int TerminalWriter::FirstStepCost(Step step, int count) {
    const std::string& sequence = Stepped(step, count);
    int cost = sequence.empty() ? kNoWay : static_cast<int>(sequence.size());
    step_costs_[step][static_cast<std::size_t>(count)] = cost;
    return cost;
}

// From row `from` to row `to` in the same column (or, `line_start`, with
// the cursor at the row's start, where a line feed that returns the
// carriage too does no harm). A line feed never scrolls here: every scroll
// region ends at the screen's bottom.
TerminalWriter::Plan TerminalWriter::Vertical(int from, int to, bool line_start) {
    Plan plan;
    if (from == to) return plan;
    int rows = std::abs(to - from);
    plan = {StepCost(kToRow, to), kToLine};
    int by_step = to > from              ? StepCost(kDown, rows)
                  : rows == 1 && up_one_ ? up_one_length_
                                         : StepCost(kUp, rows);
    if (by_step < plan.cost) plan = {by_step, kStep};
    bool feeds =
        to > from && down_is_line_feed_ && region_top_ >= 0 && (line_start || line_feed_keeps_column_);
    if (feeds && rows <= plan.cost) plan = {rows, kFeeds};
    return plan;
}

void TerminalWriter::SendVertical(int from, int to, Way way) {
    int rows = std::abs(to - from);
    if (way == kFeeds) out_.append(static_cast<std::size_t>(rows), '\n');
    else if (way == kStep && to < from && rows == 1 && up_one_) out_ += up_one_;
    else if (way == kStep) out_ += Stepped(to > from ? kDown : kUp, rows);
    else if (way == kToLine) out_ += Stepped(kToRow, to);
}

// From column `from` to column `to` of row `row`.
TerminalWriter::Plan TerminalWriter::Horizontal(int row, int from, int to) {
    Plan plan;
    if (from == to) return plan;
    if (to == 0) return {1, kReturn};
    int distance = std::abs(to - from);
    plan = {StepCost(kToColumn, to), kToLine};
    int by_step = to < from                     ? StepCost(kLeft, distance)
                  : distance == 1 && right_one_ ? right_one_length_
                                                : StepCost(kRight, distance);
    if (by_step < plan.cost) plan = {by_step, kStep};
    if (to < from && back_is_backspace_ && distance < plan.cost) plan = {distance, kBack};
    if (to > from && distance < plan.cost) {
        int over = RewriteCost(row, from, to);
        if (over < plan.cost) plan = {over, kOver};
    }
    return plan;
}

void TerminalWriter::SendHorizontal(int row, int from, int to, Way way) {
    int distance = std::abs(to - from);
    if (way == kReturn) {
        out_ += '\r';
    } else if (way == kBack) {
        out_.append(static_cast<std::size_t>(distance), '\b');
    } else if (way == kOver) {
        for (int column = from; column < to; ++column) out_ += glyphs_[shown_[row].cells[column].byte];
    } else if (way == kStep) {
        if (to > from && distance == 1 && right_one_) out_ += right_one_;
        else out_ += Stepped(to < from ? kLeft : kRight, distance);
    } else if (way == kToLine) {
        out_ += Stepped(kToColumn, to);
    }
}

// The bytes of the cells from `from` to `to` written again as the terminal
// shows them, in the colours in force; kNoWay unless each would look the same.
int TerminalWriter::RewriteCost(int row, int from, int to) const {
    const ShownRow& shown = shown_[static_cast<std::size_t>(row)];
    if (attribute_ == kUnknown || !shown.known || to >= columns_ || to - from > kMostRewritten) return kNoWay;
    bool monochrome = IsMonochrome();
    const PcCell as_written{' ', attribute_};
    int cost = 0;
    for (int column = from; column < to; ++column) {
        const PcCell& cell = shown.cells[static_cast<std::size_t>(column)];
        if (cell.attribute != attribute_ && !(cell.byte == ' ' && LooksAlike(cell, as_written, monochrome)))
            return kNoWay;
        cost += cell.byte >= 32 && cell.byte < 127 ? 1 : static_cast<int>(std::strlen(glyphs_[cell.byte]));
    }
    return cost;
}

// Sends only what changes between the colours in force and `attribute`.
void TerminalWriter::Colours(uint8_t attribute) {
    if (attribute == attribute_) return;
    uint8_t was = attribute_;
    attribute_ = attribute;
    if (attribute == kDeviceColours) return Put(normal_);
    int foreground = attribute & 15, background = attribute >> 4 & 7;
    bool bold = colours_ < 16 && foreground >= 8, reverse = colours_ == 0 && background != 0;
    bool set = was != kUnknown && was != kDeviceColours;
    int was_foreground = was & 15, was_background = was >> 4 & 7;
    bool was_bold = set && colours_ < 16 && was_foreground >= 8;
    bool was_reverse = set && colours_ == 0 && was_background != 0;
    bool reset = !set || (was_bold && !bold) || (was_reverse && !reverse);
    if (reset && was != kDeviceColours) Put(normal_);
    if (bold && (reset || !was_bold)) Put(bold_);
    if (reverse && (reset || !was_reverse)) Put(reverse_);
    if (colours_ == 0) return;
    int ink = colours_ >= 16 ? foreground : foreground & 7;
    int was_ink = colours_ >= 16 ? was_foreground : was_foreground & 7;
    bool ink_changes = reset || ink != was_ink, background_changes = reset || background != was_background;
    if (ink_changes && background_changes) {
        out_ += both_[ink][background];
        return;
    }
    if (ink_changes) out_ += foreground_[ink];
    if (background_changes) out_ += background_[background];
}

// The blanks the terminal clears or scrolls in show only the background in
// force: colours of the same background (neither the device's own) serve.
void TerminalWriter::ColoursForBlanks(uint8_t attribute) {
    bool alike = attribute_ != kUnknown && attribute_ != kDeviceColours && attribute != kDeviceColours &&
                 !IsMonochrome() && (attribute_ >> 4) == (attribute >> 4);
    if (!alike) Colours(attribute);
}

void TerminalWriter::Text(int row, int column, std::string_view text) {
    Move(row, column);
    Colours(kDeviceColours);
    out_ += text;
    cursor_column_ += static_cast<int>(text.size());
    if (cursor_column_ >= columns_) cursor_row_ = cursor_column_ = -1;
}

void TerminalWriter::EraseLine() {
    Colours(kDeviceColours);
    Put(erase_line_);
    if (cursor_row_ >= 0 && cursor_row_ < rows_) shown_[cursor_row_].known = false;
}

void TerminalWriter::PlaceCursor(int row, int column) { Move(row, std::min(column, columns_ - 1)); }

void TerminalWriter::SetCursor(CursorShape shape) {
    if (shape_ == static_cast<int>(shape)) return;
    shape_ = static_cast<int>(shape);
    Put(shapes_[shape_]);
}

void TerminalWriter::Normal() {
    WholeScreenRegion();
    Colours(kDeviceColours);
    attribute_ = kUnknown;
    shape_ = -1;
    SetCursor(CursorShape::kNormal);
}

void TerminalWriter::Put(const char* capability) {
    if (capability) out_ += capability;
}

bool TerminalWriter::Flush() {
    std::size_t done = 0;
    while (done < out_.size()) {
        ssize_t put = write(STDOUT_FILENO, out_.data() + done, out_.size() - done);
        if (put < 0 && errno == EINTR) continue;
        if (put <= 0) {
            if (put == 0) errno = EIO;
            out_.clear();
            return false;
        }
        done += static_cast<std::size_t>(put);
    }
    out_.clear();
    return true;
}
