// The map as an SVG document: the boxes where the text map has them, lines
// between neighbours, labelled lines for the other exits, stubs towards rooms
// not shown.
#include <algorithm>
#include <string>

#include "base/cp437.h"
#include "format/map_index.h"
#include "format/map_layout.h"

namespace {

// A pitch is the box plus the gap after it: 282 - 232 leaves 50 between columns, 86 - 40 leaves 46
// between rows. The stub length has to stay below both gaps, or a stub would touch the next place
// and pass for a line.
constexpr int kBoxWidth = 232, kBoxHeight = 40, kColumnPitch = 282, kRowPitch = 86, kMargin = 40;
constexpr int kStubLength = 18;

struct Point {
    int x, y;
};

// PC text as UTF-8 that XML takes as it stands.
std::string Escaped(std::string_view pc_text) {
    std::string out;
    for (char c : Utf8FromCp437(pc_text)) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            default:
                // The bytes of a multi-byte UTF-8 character are all 0x80 or above, so none matches
                // a case and the character comes through whole.
                out += c;
        }
    }
    return out;
}

std::string Number(int n) { return std::to_string(n); }

// The drawing in progress. Map and layout are held by reference and must outlive it. The layout
// must be made from this same map, because places and links are looked up by the position of a
// room or exit in the map's lists.
struct SvgMap {
    const MapDescription& map;
    const MapLayout& layout;
    MapIndex index;
    std::string out;

    SvgMap(const MapDescription& m, const MapLayout& l) : map(m), layout(l), index(m) {}
    int RoomOf(int number) const { return index.RoomOf(number); }
    // The room in column 1, row 0 has its centre at x = 40 + 282 + 116 = 438 and y = 40 + 20 = 60.
    Point Centre(int room) const {
        MapPlace place = layout.places[static_cast<std::size_t>(room)];
        return {kMargin + place.column * kColumnPitch + kBoxWidth / 2,
                kMargin + place.row * kRowPitch + kBoxHeight / 2};
    }
    // The point of a room's box border that faces a compass way.
    Point Border(int room, int way) const {
        // Each part of a step is -1, 0 or 1, so a straight way gives the middle of a side and a
        // diagonal gives a corner: from centre (438, 60), east is (554, 60) and northeast (554,
        // 40). The way must be a compass way, as the others have no step.
        Point centre = Centre(room);
        return {centre.x + WayStep(way).column * kBoxWidth / 2, centre.y + WayStep(way).row * kBoxHeight / 2};
    }
    void Line(Point from, Point to, const char* css_class, bool arrow) {
        out += "<line class=\"" + std::string(css_class) + "\" x1=\"" + Number(from.x) + "\" y1=\"" +
               Number(from.y) + "\" x2=\"" + Number(to.x) + "\" y2=\"" + Number(to.y) + "\"" +
               (arrow ? " marker-end=\"url(#arrow)\"" : "") + "/>\n";
    }
    void Label(Point at, std::string_view text) {
        out += "<text class=\"label\" x=\"" + Number(at.x) + "\" y=\"" + Number(at.y) + "\">" +
               Escaped(text) + "</text>\n";
    }
};

// Draws one exit by the kind the layout chose for it. A note or mark without a shown room adds
// nothing here; MarksOf puts it inside the box.
void DrawLink(SvgMap& svg, std::size_t e) {
    const MapExit& exit = svg.map.exits[e];
    const MapLink& link = svg.layout.links[e];
    int from = svg.RoomOf(exit.from);
    int to = exit.to_shown ? svg.RoomOf(exit.to) : -1;
    if (from < 0) return;
    if (link.kind == MapLinkKind::kLine && to >= 0) {
        svg.Line(svg.Border(from, exit.way), svg.Border(to, OppositeWay(exit.way)), "exit", link.arrow);
    } else if (link.kind == MapLinkKind::kStub) {
        Point start = svg.Border(from, exit.way);
        svg.Line(
            start,
            {start.x + WayStep(exit.way).column * kStubLength, start.y + WayStep(exit.way).row * kStubLength},
            "stub", false);
    } else if (to >= 0) {
        // These rooms need not be neighbours, so the line runs from centre to centre and the
        // boxes, drawn later, cover its ends. The label sits 3 above the midpoint to clear the
        // line.
        Point a = svg.Centre(from), b = svg.Centre(to);
        svg.Line(a, b, "note", exit.one_way);
        Point middle = {(a.x + b.x) / 2, (a.y + b.y) / 2 - 3};
        svg.Label(middle, Number(link.note) + " " + std::string(MapWayName(exit.way)));
    }
}

// Under the name: the arrows up and down and the ways that lead off the grid to rooms not shown.
std::string MarksOf(const SvgMap& svg, int room) {
    std::string marks;
    // Up and down get their arrow whether or not their room is shown. The marks go into the
    // document unescaped, so the arrows are written as UTF-8 bytes already.
    for (int e : svg.index.exits_of_room[static_cast<std::size_t>(room)]) {
        const MapExit& exit = svg.map.exits[static_cast<std::size_t>(e)];
        if (exit.way == kUp) marks += "\xE2\x86\x91 ";
        else if (exit.way == kDown) marks += "\xE2\x86\x93 ";
        else if (svg.layout.links[e].kind == MapLinkKind::kNote && !exit.to_shown)
            marks += std::string(MapWayName(exit.way)) + "? ";
    }
    return marks;
}

void DrawRoom(SvgMap& svg, int room) {
    const MapRoom& r = svg.map.rooms[static_cast<std::size_t>(room)];
    Point centre = svg.Centre(room);
    std::string name = Escaped(r.name);
    svg.out += "<g class=\"room" + std::string(r.current ? " current" : "") + "\" id=\"room-" +
               Number(r.number) + "\"><title>" + name + "</title>";
    svg.out += "<rect x=\"" + Number(centre.x - kBoxWidth / 2) + "\" y=\"" +
               Number(centre.y - kBoxHeight / 2) + "\" width=\"" + Number(kBoxWidth) + "\" height=\"" +
               Number(kBoxHeight) + "\" rx=\"4\"/>";
    // With the centre at y = 60 the box spans 40 to 80, the name's baseline is at 58 and the
    // marks' at 73, so both rows fit.
    svg.out += "<text x=\"" + Number(centre.x) + "\" y=\"" + Number(centre.y - 2) + "\">" + name + "</text>";
    if (std::string marks = MarksOf(svg, room); !marks.empty())
        svg.out += "<text class=\"marks\" x=\"" + Number(centre.x) + "\" y=\"" + Number(centre.y + 13) +
                   "\">" + marks + "</text>";
    svg.out += "</g>\n";
}

// The class names and the marker's id must match those written by Line, Label and DrawRoom. Texts
// are anchored in the middle, which is why they are placed by their centre x, and refX=10 puts the
// arrow's tip exactly on the line's end.
constexpr const char* kStyle =
    "<style>\n"
    "text{font:12px monospace;text-anchor:middle;fill:#222}\n"
    ".room rect{fill:#fff;stroke:#444;stroke-width:1.5}\n"
    ".current rect{fill:#ffe9a8;stroke:#000;stroke-width:3}\n"
    ".marks{font-size:12px;fill:#555}\n"
    ".label{font-size:12px;fill:#06c}\n"
    "line{stroke:#444;stroke-width:1.5}\n"
    ".note{stroke:#06c;stroke-dasharray:4 3}\n"
    ".stub{stroke:#999}\n"
    "</style>\n"
    "<defs><marker id=\"arrow\" viewBox=\"0 0 10 10\" refX=\"10\" refY=\"5\" markerWidth=\"7\" "
    "markerHeight=\"7\" orient=\"auto-start-reverse\"><path d=\"M0,0L10,5L0,10z\" "
    "fill=\"#444\"/></marker></defs>\n";

}  // namespace

std::string DrawMapSvg(const MapDescription& map, const MapLayout& layout) {
    SvgMap svg(map, layout);
    // The last column has no gap after it: two columns give 2 * 282 - 50 = 514, plus 80 of margins
    // = 594. An empty layout would give -50, so it is held at 0 and only the margins remain.
    int width = 2 * kMargin + std::max(0, layout.columns * kColumnPitch - (kColumnPitch - kBoxWidth));
    int height = 2 * kMargin + std::max(0, layout.rows * kRowPitch - (kRowPitch - kBoxHeight));
    svg.out.reserve(map.rooms.size() * 400 + map.exits.size() * 120 + 1024);
    svg.out += "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + Number(width) + "\" height=\"" +
               Number(height) + "\" viewBox=\"0 0 " + Number(width) + " " + Number(height) + "\">\n";
    svg.out += kStyle;
    // SVG paints in document order, so the links come first and the filled boxes hide the line
    // parts beneath them.
    for (std::size_t e = 0; e < map.exits.size(); ++e) DrawLink(svg, e);
    for (std::size_t room = 0; room < map.rooms.size(); ++room) DrawRoom(svg, static_cast<int>(room));
    svg.out += "</svg>\n";
    return svg.out;
}
