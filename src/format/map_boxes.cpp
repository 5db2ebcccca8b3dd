// The map drawn as PC text: a box for each room, lines between neighbours,
// stubs towards rooms not shown, and the numbered notes under it.
#include <algorithm>
#include <string>
#include <vector>

#include "format/map_index.h"
#include "format/map_layout.h"

namespace {

// A room's box and the gaps around it, in characters.
constexpr int kBoxWidth = 16, kBoxHeight = 3;
constexpr int kColumnPitch = kBoxWidth + 4, kRowPitch = kBoxHeight + 1;
constexpr int kInnerWidth = kBoxWidth - 2;
// Room for the stubs and diagonals beyond the outermost boxes.
constexpr int kMarginColumns = 4, kMarginRows = 1;

// The PC box characters of a box, single or double.
struct BoxGlyphs {
    char top_left, top_right, bottom_left, bottom_right, across, down;
    char out_up, out_down, out_left, out_right;  // a border where a line leaves
};
constexpr BoxGlyphs kSingle = {'\xDA', '\xBF', '\xC0', '\xD9', '\xC4',
                               '\xB3', '\xC1', '\xC2', '\xB4', '\xC3'};
constexpr BoxGlyphs kDouble = {'\xC9', '\xBB', '\xC8', '\xBC', '\xCD',
                               '\xBA', '\xCF', '\xD1', '\xB6', '\xC7'};
constexpr char kAcross = '\xC4', kUpright = '\xB3', kUpArrow = '\x18', kDownArrow = '\x19';

class Canvas {
  public:
    Canvas(int columns, int rows)
        : lines_(static_cast<std::size_t>(rows), std::string(static_cast<std::size_t>(columns), ' ')) {}
    void Put(int column, int row, char c) {
        if (row < 0 || row >= static_cast<int>(lines_.size())) return;
        std::string& line = lines_[static_cast<std::size_t>(row)];
        if (column >= 0 && column < static_cast<int>(line.size())) line[static_cast<std::size_t>(column)] = c;
    }
    void Text(int column, int row, std::string_view text) {
        for (std::size_t k = 0; k < text.size(); ++k) Put(column + static_cast<int>(k), row, text[k]);
    }
    char At(int column, int row) const {
        return lines_[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
    }
    std::vector<std::string> Lines() {
        for (std::string& line : lines_) line.erase(line.find_last_not_of(' ') + 1);
        return std::move(lines_);
    }

  private:
    std::vector<std::string> lines_;
};

// Where the box of the room at a grid place begins on the canvas.
int Left(MapPlace place) { return kMarginColumns + place.column * kColumnPitch; }
int Top(MapPlace place) { return kMarginRows + place.row * kRowPitch; }

struct Drawing {
    const MapDescription& map;
    const MapLayout& layout;
    MapIndex index;
    Canvas canvas;

    Drawing(const MapDescription& m, const MapLayout& l)
        : map(m),
          layout(l),
          index(m),
          canvas(2 * kMarginColumns + l.columns * kColumnPitch - 4,
                 2 * kMarginRows + l.rows * kRowPitch - 1) {}
    int RoomOf(int number) const { return index.RoomOf(number); }
    const BoxGlyphs& GlyphsOf(int room) const {
        return map.rooms[static_cast<std::size_t>(room)].current ? kDouble : kSingle;
    }
    MapPlace PlaceOf(int room) const { return layout.places[static_cast<std::size_t>(room)]; }
};

// The name centred in the box, cut to leave room for the up and down arrows.
std::string BoxInside(std::string_view name, std::string_view arrows) {
    int room = kInnerWidth - (arrows.empty() ? 0 : static_cast<int>(arrows.size()) + 1);
    std::string cut(name.substr(0, static_cast<std::size_t>(std::max(0, room))));
    int before = (room - static_cast<int>(cut.size())) / 2;
    std::string inside = std::string(static_cast<std::size_t>(before), ' ') + cut;
    inside.resize(static_cast<std::size_t>(kInnerWidth - static_cast<int>(arrows.size())), ' ');
    return inside + std::string(arrows);
}

// The arrows for the room's ways up and down, and its note numbers.
void MarksOf(const Drawing& d, int room, std::string& arrows, std::string& notes) {
    bool up = false, down = false;
    for (int e : d.index.exits_of_room[static_cast<std::size_t>(room)]) {
        up = up || d.map.exits[e].way == kUp;
        down = down || d.map.exits[e].way == kDown;
        // As many note numbers as fit in the bottom border, whole.
        if (int note = d.layout.links[e].note; note > 0) {
            std::string mark = std::to_string(note) + kAcross;
            if (notes.size() + mark.size() < kInnerWidth) notes += mark;
        }
    }
    if (up) arrows += kUpArrow;
    if (down) arrows += kDownArrow;
}

void DrawBox(Drawing& d, int room) {
    const BoxGlyphs& g = d.GlyphsOf(room);
    int left = Left(d.PlaceOf(room)), top = Top(d.PlaceOf(room));
    std::string arrows, notes;
    MarksOf(d, room, arrows, notes);
    std::string across(kInnerWidth, g.across);
    std::string bottom = across.substr(0, 1) + notes + across.substr(notes.size() + 1);
    d.canvas.Text(left, top, g.top_left + across + g.top_right);
    d.canvas.Text(left, top + 1,
                  g.down + BoxInside(d.map.rooms[static_cast<std::size_t>(room)].name, arrows) + g.down);
    d.canvas.Text(left, top + 2, g.bottom_left + bottom + g.bottom_right);
}

// The border of `room` where a line leaves it by a way of the four sides.
void MarkBorder(Drawing& d, int room, int way) {
    const BoxGlyphs& g = d.GlyphsOf(room);
    int left = Left(d.PlaceOf(room)), top = Top(d.PlaceOf(room));
    if (way == kNorth) d.canvas.Put(left + kBoxWidth / 2, top, g.out_up);
    if (way == kSouth) d.canvas.Put(left + kBoxWidth / 2, top + 2, g.out_down);
    if (way == kWest) d.canvas.Put(left, top + 1, g.out_left);
    if (way == kEast) d.canvas.Put(left + kBoxWidth - 1, top + 1, g.out_right);
}

// The gap beside a box in a way: `length` characters of it, from the box out.
void DrawOut(Drawing& d, int room, int way, int length, bool arrow_at_end) {
    int left = Left(d.PlaceOf(room)), top = Top(d.PlaceOf(room));
    int middle = left + kBoxWidth / 2;
    switch (way) {
        case kNorth:
            d.canvas.Put(middle, top - 1, arrow_at_end ? '^' : kUpright);
            break;
        case kSouth:
            d.canvas.Put(middle, top + kBoxHeight, arrow_at_end ? 'v' : kUpright);
            break;
        case kEast:
            for (int k = 0; k < length; ++k)
                d.canvas.Put(left + kBoxWidth + k, top + 1, arrow_at_end && k == length - 1 ? '>' : kAcross);
            break;
        case kWest:
            for (int k = 0; k < length; ++k)
                d.canvas.Put(left - 1 - k, top + 1, arrow_at_end && k == length - 1 ? '<' : kAcross);
            break;
        case kNortheast:
            d.canvas.Put(left + kBoxWidth + 1, top - 1, '/');
            break;
        case kNorthwest:
            d.canvas.Put(left - 2, top - 1, '\\');
            break;
        case kSoutheast:
            d.canvas.Put(left + kBoxWidth + 2, top + kBoxHeight, '\\');
            break;
        case kSouthwest:
            d.canvas.Put(left - 3, top + kBoxHeight, '/');
            break;
        default:
            break;
    }
}

void DrawLink(Drawing& d, std::size_t e) {
    const MapExit& exit = d.map.exits[e];
    int from = d.RoomOf(exit.from);
    if (from < 0) return;
    MapLinkKind kind = d.layout.links[e].kind;
    if (kind == MapLinkKind::kStub) {
        MarkBorder(d, from, exit.way);
        DrawOut(d, from, exit.way, 2, false);
    } else if (kind == MapLinkKind::kLine) {
        MarkBorder(d, from, exit.way);
        int to = d.RoomOf(exit.to);
        MarkBorder(d, to, OppositeWay(exit.way));
        // A line its room does not lead back by points at its end; the way back draws it plain.
        DrawOut(d, from, exit.way, kColumnPitch - kBoxWidth, d.layout.links[e].arrow);
    }
}

std::string NoteLine(const Drawing& d, std::size_t e) {
    const MapExit& exit = d.map.exits[e];
    int from = d.RoomOf(exit.from), to = exit.to_shown ? d.RoomOf(exit.to) : -1;
    std::string line = std::to_string(d.layout.links[e].note) + ". ";
    if (from >= 0) line += d.map.rooms[static_cast<std::size_t>(from)].name + ": ";
    line += MapWayName(exit.way);
    if (to < 0) return line + ", not yet visited";
    line += " to " + d.map.rooms[static_cast<std::size_t>(to)].name;
    return exit.one_way ? line + " (one way)" : line;
}

}  // namespace

std::vector<std::string> DrawMapBoxes(const MapDescription& map, const MapLayout& layout) {
    Drawing d(map, layout);
    for (std::size_t room = 0; room < map.rooms.size(); ++room) DrawBox(d, static_cast<int>(room));
    for (std::size_t e = 0; e < map.exits.size(); ++e) DrawLink(d, e);
    std::vector<std::string> lines = d.canvas.Lines();
    if (layout.notes > 0) lines.emplace_back();
    for (std::size_t e = 0; e < map.exits.size(); ++e)
        if (layout.links[e].note > 0) lines.push_back(NoteLine(d, e));
    return lines;
}

MapPlace BoxMiddle(const MapLayout& layout, std::size_t room) {
    MapPlace place = room < layout.places.size() ? layout.places[room] : MapPlace{};
    return {Left(place) + kBoxWidth / 2, Top(place) + 1};
}
