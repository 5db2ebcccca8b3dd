// The map for a screen reader: one line per room, its ways to rooms shown
// and then those not yet visited.
#include <string>
#include <vector>

#include "format/map_index.h"
#include "format/map_layout.h"

namespace {

// "north", "north and east", "north, east and northwest".
std::string Listed(const std::vector<std::string_view>& words) {
    std::string text;
    for (std::size_t k = 0; k < words.size(); ++k) {
        if (k > 0) text += k + 1 == words.size() ? " and " : ", ";
        text += words[k];
    }
    return text;
}

// Sorts the exits in one pass into ways to rooms on the map, each with the room's name, and ways
// known only by direction. North to Mill and an unseen east give "north to Mill; east not yet
// visited" after the room's own name.
std::string RoomLine(const MapDescription& map, const MapIndex& index, std::size_t at) {
    const MapRoom& room = map.rooms[at];
    std::string shown;
    std::vector<std::string_view> unvisited;
    for (int e : index.exits_of_room[at]) {
        const MapExit& exit = map.exits[static_cast<std::size_t>(e)];
        // An exit marked as shown whose number is not among the map's rooms also gives -1, so it
        // is listed as not yet visited and is not used as an index below.
        int to = exit.to_shown ? index.RoomOf(exit.to) : -1;
        if (to < 0) {
            unvisited.push_back(MapWayName(exit.way));
            continue;
        }
        if (!shown.empty()) shown += ", ";
        shown += std::string(MapWayName(exit.way)) + " to " + map.rooms[static_cast<std::size_t>(to)].name;
    }
    std::string line = room.name + (room.current ? " (you are here): " : ": ");
    if (shown.empty() && unvisited.empty()) return line + "no way out seen";
    line += shown;
    if (unvisited.empty()) return line;
    return line + (shown.empty() ? "" : "; ") + Listed(unvisited) + " not yet visited";
}

}  // namespace

// Two passes put the current room first and keep the map's order for the rest. With no current
// room the first adds nothing and the second lists every room.
std::vector<std::string> DescribeMapLines(const MapDescription& map) {
    MapIndex index(map);
    std::vector<std::string> lines;
    for (std::size_t k = 0; k < map.rooms.size(); ++k)
        if (map.rooms[k].current) lines.push_back(RoomLine(map, index, k));
    for (std::size_t k = 0; k < map.rooms.size(); ++k)
        if (!map.rooms[k].current) lines.push_back(RoomLine(map, index, k));
    return lines;
}
