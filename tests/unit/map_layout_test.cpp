// The map's layout on awkward maps (one-way exits, two exits to one room, a
// loop that does not close on the grid, a room reached only by a magic word),
// and its drawn forms.
#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "base/cp437.h"
#include "format/map_layout.h"

namespace {

struct Way {
    int from, way, to;
};

// Rooms 1.. named A, B, C ...; an exit to a room above `shown` leads off the map.
MapDescription MapOf(int shown, std::vector<Way> ways, int current = 1) {
    MapDescription map;
    for (int n = 1; n <= shown; ++n)
        map.rooms.push_back({n, std::string(1, static_cast<char>('A' + n - 1)), n == current});
    for (const Way& w : ways) map.exits.push_back({w.from, w.to, w.way, w.to <= shown});
    MarkOneWayExits(map);
    return map;
}

MapPlace PlaceOf(const MapDescription& map, const MapLayout& layout, int number) {
    for (std::size_t k = 0; k < map.rooms.size(); ++k)
        if (map.rooms[k].number == number) return layout.places[k];
    ADD_FAILURE() << "no room " << number;
    return {};
}

constexpr int kColumnStep[] = {0, 0, 1, -1, 1, -1, 1, -1};
constexpr int kRowStep[] = {-1, 1, 0, 0, -1, -1, 1, 1};

// What holds for every layout: one place per room, within the grid; a line
// joins neighbours in its way; a stub points at an empty place; the notes
// are numbered 1.. without a gap.
void ExpectSound(const MapDescription& map, const MapLayout& layout) {
    ASSERT_EQ(layout.places.size(), map.rooms.size());
    ASSERT_EQ(layout.links.size(), map.exits.size());
    std::set<std::pair<int, int>> taken;
    for (const MapPlace& place : layout.places) {
        EXPECT_TRUE(taken.insert({place.column, place.row}).second) << place.column << "," << place.row;
        EXPECT_TRUE(place.column >= 0 && place.column < layout.columns && place.row >= 0 &&
                    place.row < layout.rows);
    }
    std::set<int> notes;
    for (std::size_t e = 0; e < map.exits.size(); ++e) {
        const MapExit& exit = map.exits[e];
        const MapLink& link = layout.links[e];
        if (link.note > 0) {
            EXPECT_TRUE(notes.insert(link.note).second);
        }
        if (link.kind != MapLinkKind::kLine && link.kind != MapLinkKind::kStub) continue;
        ASSERT_TRUE(IsCompassWay(exit.way)) << e;
        MapPlace from = PlaceOf(map, layout, exit.from);
        std::pair<int, int> next{from.column + kColumnStep[exit.way], from.row + kRowStep[exit.way]};
        if (link.kind == MapLinkKind::kStub) {
            EXPECT_FALSE(taken.contains(next)) << "stub " << e << " into a room";
        } else {
            MapPlace to = PlaceOf(map, layout, exit.to);
            EXPECT_EQ(next, std::make_pair(to.column, to.row)) << "line " << e;
        }
    }
    EXPECT_EQ(static_cast<int>(notes.size()), layout.notes);
    if (!notes.empty()) {
        EXPECT_EQ(*notes.rbegin(), layout.notes);
    }
}

std::string Drawn(const MapDescription& map) {
    std::string all;
    for (const std::string& line : DrawMapBoxes(map, LayOutMap(map))) all += Utf8FromCp437(line) + "\n";
    return all;
}

TEST(MapLayout, ASquareOfTwoWayExitsClosesOnTheGrid) {
    MapDescription map = MapOf(4, {{1, kEast, 2},
                                   {2, kWest, 1},
                                   {1, kSouth, 3},
                                   {3, kNorth, 1},
                                   {2, kSouth, 4},
                                   {4, kNorth, 2},
                                   {3, kEast, 4},
                                   {4, kWest, 3}});
    MapLayout layout = LayOutMap(map);
    ExpectSound(map, layout);
    EXPECT_EQ(layout.notes, 0);
    for (const MapLink& link : layout.links) EXPECT_EQ(link.kind, MapLinkKind::kLine);
    EXPECT_EQ(layout.columns, 2);
    EXPECT_EQ(layout.rows, 2);
}

TEST(MapLayout, AOneWayExitIsAnArrowOrANote) {
    // A leads north to B, and B only east to C; C west back to B.
    MapDescription map = MapOf(3, {{1, kNorth, 2}, {2, kEast, 3}, {3, kWest, 2}});
    MapLayout layout = LayOutMap(map);
    ExpectSound(map, layout);
    EXPECT_TRUE(map.exits[0].one_way);
    EXPECT_FALSE(map.exits[1].one_way);
    const MapLink& north = layout.links[0];
    EXPECT_TRUE((north.kind == MapLinkKind::kLine && north.arrow) || north.kind == MapLinkKind::kNote);
    EXPECT_NE(Drawn(map).find('^'), std::string::npos) << Drawn(map);
}

TEST(MapLayout, TwoExitsToOneRoomAreALineAndANote) {
    MapDescription map = MapOf(2, {{1, kNorth, 2}, {1, kEnter, 2}, {2, kSouth, 1}, {2, kExit, 1}});
    MapLayout layout = LayOutMap(map);
    ExpectSound(map, layout);
    EXPECT_EQ(layout.links[0].kind, MapLinkKind::kLine);
    EXPECT_EQ(layout.links[1].kind, MapLinkKind::kNote);
    EXPECT_EQ(layout.links[3].kind, MapLinkKind::kNote);
    std::string drawn = Drawn(map);
    EXPECT_NE(drawn.find("1. A: enter to B\n"), std::string::npos) << drawn;
    EXPECT_NE(drawn.find("2. B: exit to A\n"), std::string::npos) << drawn;
    EXPECT_EQ(DescribeMapLines(map)[0], "A (you are here): north to B, enter to B");
}

TEST(MapLayout, ALoopThatDoesNotCloseGivesNotesForItsLastSide) {
    // A, B, C east in a row, D north of C, E west of D; E's south leads to A,
    // which lies two places west of where it would on the grid.
    MapDescription map = MapOf(5, {{1, kEast, 2},
                                   {2, kWest, 1},
                                   {2, kEast, 3},
                                   {3, kWest, 2},
                                   {3, kNorth, 4},
                                   {4, kSouth, 3},
                                   {4, kWest, 5},
                                   {5, kEast, 4},
                                   {5, kSouth, 1},
                                   {1, kNorth, 5}});
    MapLayout layout = LayOutMap(map);
    ExpectSound(map, layout);
    int lines = 0, notes = 0;
    for (const MapLink& link : layout.links) (link.kind == MapLinkKind::kLine ? lines : notes) += 1;
    EXPECT_EQ(lines + notes, 10);
    EXPECT_EQ(notes, 2) << Drawn(map);
}

TEST(MapLayout, ARoomReachedOnlyByTheMagicWordGoesNearAndIsANote) {
    MapDescription map = MapOf(3, {{1, kEast, 2}, {2, kWest, 1}, {1, kMagicWordWay, 3}});
    MapLayout layout = LayOutMap(map);
    ExpectSound(map, layout);
    EXPECT_EQ(layout.links[2].kind, MapLinkKind::kNote);
    MapPlace a = PlaceOf(map, layout, 1), c = PlaceOf(map, layout, 3);
    EXPECT_LE(std::abs(a.column - c.column) + std::abs(a.row - c.row), 2);
    EXPECT_NE(Drawn(map).find("1. A: magic word to C (one way)"), std::string::npos) << Drawn(map);
}

TEST(MapLayout, ExitsToRoomsNotShownAreStubsMarksAndNotes) {
    // Room 9 is not on the map; B lies west of A, so A's west to it is a note.
    MapDescription map = MapOf(2, {{1, kNorth, 9},
                                   {1, kUp, 9},
                                   {1, kEnter, 9},
                                   {1, kEast, 2},
                                   {2, kWest, 1},
                                   {2, kNorth, 9},
                                   {1, kSouthwest, 9}});
    MapLayout layout = LayOutMap(map);
    ExpectSound(map, layout);
    EXPECT_EQ(layout.links[0].kind, MapLinkKind::kStub);
    EXPECT_EQ(layout.links[1].kind, MapLinkKind::kMark);
    EXPECT_EQ(layout.links[1].note, 0);
    EXPECT_EQ(layout.links[2].kind, MapLinkKind::kNote);
    std::string drawn = Drawn(map);
    EXPECT_NE(drawn.find("A: enter, not yet visited"), std::string::npos) << drawn;
    EXPECT_NE(drawn.find("\u2191"), std::string::npos) << drawn;  // the way up, as an arrow in A's box
    EXPECT_EQ(DescribeMapLines(map)[0],
              "A (you are here): east to B; north, up, enter and southwest not yet visited");
    EXPECT_EQ(DescribeMapLines(map)[1], "B: west to A; north not yet visited");
}

TEST(MapLayout, NamesAreCutToTheBoxAndTheCurrentRoomIsDrawnDouble) {
    MapDescription map = MapOf(2, {{1, kEast, 2}, {2, kWest, 1}}, 2);
    map.rooms[0].name = "The Long Gallery Above The Hall";
    std::string drawn = Drawn(map);
    EXPECT_NE(drawn.find("\u2502The Long Galle\u251C"), std::string::npos) << drawn;
    EXPECT_NE(drawn.find("\u2554"), std::string::npos) << drawn;  // the current room's double corner
    EXPECT_EQ(DescribeMapLines(map)[0], "B (you are here): west to The Long Gallery Above The Hall");
}

TEST(MapLayout, ManyRoomsInAChainAndScatteredAllGetPlaces) {
    // Every room reached from the one before by a way that does not lead
    // back, and some reached from none.
    std::vector<Way> ways;
    for (int n = 1; n < 60; ++n)
        if (n % 7 != 0) ways.push_back({n, n % kExitCount, n + 1});
    MapDescription map = MapOf(60, ways);
    ExpectSound(map, LayOutMap(map));
}

TEST(MapLayout, SvgAndDotNameEveryRoomAndEscapeTheirText) {
    MapDescription map = MapOf(2, {{1, kEast, 2}, {2, kWest, 1}, {2, kNorth, 9}});
    map.rooms[1].name = "Salt & \"Pepper\" <Cellar>";
    std::string svg = DrawMapSvg(map, LayOutMap(map));
    EXPECT_TRUE(svg.starts_with("<svg xmlns=\"http://www.w3.org/2000/svg\"")) << svg;
    EXPECT_NE(svg.find(">A</text>"), std::string::npos) << svg;
    EXPECT_NE(svg.find("Salt &amp; &quot;Pepper&quot; &lt;Cellar&gt;"), std::string::npos) << svg;
    EXPECT_NE(svg.find("class=\"room current\" id=\"room-1\""), std::string::npos) << svg;
    std::string dot = DrawMapDot(map);
    EXPECT_NE(dot.find("r2 [label=\"Salt & \\\"Pepper\\\" <Cellar>\"]"), std::string::npos) << dot;
    EXPECT_NE(dot.find("r1 -> r2 [label=\"east\"]"), std::string::npos) << dot;
}

}  // namespace
