// The map of a game's rooms, for the player, the web page and talebuild alike:
// where each room goes on a grid, and the map drawn as boxes of PC text, as
// one line per room for a screen reader, as SVG and as Graphviz's format.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "format/records.h"

// The ways out of a room: the twelve exits in a room record's order, then
// the special passage, opened by the magic word or by handling a thing.
constexpr int kMagicWordWay = kExitCount;
constexpr int kPassageWay = kExitCount + 1;
constexpr int kMapWays = kExitCount + 2;
// "north" ... "exit", "magic word", "special passage".
std::string_view MapWayName(int way);
// The eight compass ways lie on the grid; up, down, enter, exit and the passages do not.
inline bool IsCompassWay(int way) { return way >= kNorth && way <= kSouthwest; }

struct MapPlace {
    int column = 0, row = 0;  // from 0 at the top left; north is up
};
// The way back of a compass way (south for north), and its step on the grid.
int OppositeWay(int compass_way);
MapPlace WayStep(int compass_way);

// A room of the map; its name in the PC character set, as the game holds it.
struct MapRoom {
    int number = 0;
    std::string name;
    bool current = false;  // the player is here
};

// One way out of a room of the map.
struct MapExit {
    int from = 0, to = 0;  // room numbers
    int way = kNorth;
    // `to` is a room of the map; else the exit is drawn as a stub without a name.
    bool to_shown = true;
    // No exit of `to` leads back to `from` (MarkOneWayExits sets it).
    bool one_way = false;
};

// What the map shows: its rooms (the first is where the layout starts) and
// their exits, each room's in the order of its ways.
struct MapDescription {
    std::vector<MapRoom> rooms;
    std::vector<MapExit> exits;
};
// Sets `one_way` of every exit between two rooms of the map.
void MarkOneWayExits(MapDescription& map);

// How an exit is drawn: a line to the neighbouring room, a stub towards a
// room not shown, a mark in the box (up, down), or a numbered note under the map.
enum class MapLinkKind { kLine, kStub, kMark, kNote };
struct MapLink {
    MapLinkKind kind = MapLinkKind::kNote;
    int note = 0;  // 1.. for a note, and for a mark whose room is shown; else 0
    // A line whose room does not lead back by the opposite way: drawn as an arrow.
    bool arrow = false;
};

struct MapLayout {
    std::vector<MapPlace> places;  // one for each room of the description, in its order
    std::vector<MapLink> links;    // one for each exit of the description, in its order
    int columns = 0, rows = 0;     // the grid's size
    int notes = 0;                 // the highest note number
};

// Places the rooms: each by compass direction from the room it was first
// reached from, when that place is free and its exit leads back; any other at
// the nearest free place, its exit then drawn as a note.
MapLayout LayOutMap(const MapDescription& map);

// The map as lines of PC text: boxes holding the names (cut to fit; the
// current room's box drawn double, up and down as arrows inside), joined by
// lines, stubs towards rooms not shown, and the numbered notes under it.
std::vector<std::string> DrawMapBoxes(const MapDescription& map, const MapLayout& layout);
// The map for a screen reader, in PC text: one line per room, the current
// room first: "Mill Yard: south to Mill Lane, west to Pond Bank; north, east
// and northwest not yet visited".
std::vector<std::string> DescribeMapLines(const MapDescription& map);
// The map as an SVG document (UTF-8), laid out as the boxes are.
std::string DrawMapSvg(const MapDescription& map, const MapLayout& layout);
// The map in Graphviz's format (UTF-8), for `dot` to lay out.
std::string DrawMapDot(const MapDescription& map);

struct GameFileContents;
// The whole game's map, for talebuild: every room (but the numbers named
// "none"), every exit to a room and every special passage; the start room first.
MapDescription GameMap(const GameFileContents& game);
// The player's map: the rooms visited and the current room, their exits that
// the list of exits names, and of the special passages only those taken
// (`passage_taken[room]` is where the player went through room's passage, 0
// for none), each while the game still has it.
MapDescription PlayerMap(const GameFileContents& game, int current_room, const int16_t* passage_taken);
// Where the middle of a room's box lies in the lines of DrawMapBoxes: its
// column and its line, from 0.
MapPlace BoxMiddle(const MapLayout& layout, std::size_t room);
