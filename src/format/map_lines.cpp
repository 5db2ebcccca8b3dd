// The map for a screen reader: one line per room, its ways to rooms shown
// and then those not yet visited.
#include <string>
#include <unordered_map>
#include <vector>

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

std::string RoomLine(const MapDescription& map, const MapRoom& room,
                     const std::unordered_map<int, const MapRoom*>& rooms) {
    std::string shown;
    std::vector<std::string_view> unvisited;
    for (const MapExit& exit : map.exits) {
        if (exit.from != room.number) continue;
        auto to = exit.to_shown ? rooms.find(exit.to) : rooms.end();
        if (to == rooms.end()) {
            unvisited.push_back(MapWayName(exit.way));
            continue;
        }
        if (!shown.empty()) shown += ", ";
        shown += std::string(MapWayName(exit.way)) + " to " + to->second->name;
    }
    std::string line = room.name + (room.current ? " (you are here): " : ": ");
    if (shown.empty() && unvisited.empty()) return line + "no way out seen";
    line += shown;
    if (unvisited.empty()) return line;
    return line + (shown.empty() ? "" : "; ") + Listed(unvisited) + " not yet visited";
}

}  // namespace

std::vector<std::string> DescribeMapLines(const MapDescription& map) {
    std::unordered_map<int, const MapRoom*> rooms;
    for (const MapRoom& room : map.rooms) rooms.emplace(room.number, &room);
    std::vector<std::string> lines;
    for (const MapRoom& room : map.rooms)
        if (room.current) lines.push_back(RoomLine(map, room, rooms));
    for (const MapRoom& room : map.rooms)
        if (!room.current) lines.push_back(RoomLine(map, room, rooms));
    return lines;
}
