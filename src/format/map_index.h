// The rooms of a map description found by number, and the exits of each
// room, for the layout and the drawings.
#pragma once

#include <unordered_map>
#include <vector>

#include "format/map_layout.h"

// The rooms of a description by number, and the exits of each.
struct MapIndex {
    std::unordered_map<int, int> room_of_number;
    std::vector<std::vector<int>> exits_of_room;

    explicit MapIndex(const MapDescription& map) : exits_of_room(map.rooms.size()) {
        for (std::size_t k = 0; k < map.rooms.size(); ++k)
            room_of_number.emplace(map.rooms[k].number, static_cast<int>(k));
        for (std::size_t e = 0; e < map.exits.size(); ++e)
            if (int from = RoomOf(map.exits[e].from); from >= 0)
                exits_of_room[static_cast<std::size_t>(from)].push_back(static_cast<int>(e));
    }
    int RoomOf(int number) const {
        auto found = room_of_number.find(number);
        return found == room_of_number.end() ? -1 : found->second;
    }
    // Whether room `at` has an exit by `way` to room number `to`.
    bool HasExit(const MapDescription& map, int at, int way, int to) const {
        for (int e : exits_of_room[static_cast<std::size_t>(at)])
            if (map.exits[static_cast<std::size_t>(e)].way == way &&
                map.exits[static_cast<std::size_t>(e)].to == to)
                return true;
        return false;
    }
};
