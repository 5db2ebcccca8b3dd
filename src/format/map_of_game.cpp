// The maps of a game: every room and exit for its author, and what the
// player has seen for the player.
#include <functional>

#include "format/game_files.h"
#include "format/map_layout.h"

namespace {

bool IsRoomOf(const GameFileContents& game, int n) {
    return n >= kFirstRoom && n <= game.max_room && n <= kRoomCapacity;
}

// The rooms for which `on_map` holds, the first of them first, then by number.
std::vector<MapRoom> RoomsOf(const GameFileContents& game, int first,
                             const std::function<bool(int)>& on_map) {
    std::vector<MapRoom> rooms;
    if (IsRoomOf(game, first) && on_map(first))
        rooms.push_back({first, std::string(game.rooms[first].name.view()), false});
    for (int n = kFirstRoom; IsRoomOf(game, n); ++n)
        if (n != first && on_map(n)) rooms.push_back({n, std::string(game.rooms[n].name.view()), false});
    return rooms;
}

// The exits of each room of `rooms` to a room, in the order of its ways;
// its special passage when `passage` says it is on the map.
std::vector<MapExit> ExitsOf(const GameFileContents& game, const std::vector<MapRoom>& rooms,
                             const std::function<bool(int)>& on_map,
                             const std::function<bool(int)>& passage) {
    std::vector<MapExit> exits;
    for (const MapRoom& room : rooms) {
        const RoomRecord& record = game.rooms[room.number];
        for (int way = 0; way < kExitCount; ++way)
            if (int to = record.exits[way]; IsRoomOf(game, to))
                exits.push_back({room.number, to, way, on_map(to)});
        if (IsRoomOf(game, record.special_exit) && passage(room.number))
            exits.push_back({room.number, record.special_exit,
                             record.special_trigger == 0 ? kMagicWordWay : kPassageWay,
                             on_map(record.special_exit)});
    }
    return exits;
}

MapDescription MapOf(const GameFileContents& game, int first, const std::function<bool(int)>& on_map,
                     const std::function<bool(int)>& passage) {
    MapDescription map;
    map.rooms = RoomsOf(game, first, on_map);
    map.exits = ExitsOf(game, map.rooms, on_map, passage);
    MarkOneWayExits(map);
    return map;
}

}  // namespace

MapDescription GameMap(const GameFileContents& game) {
    auto named = [&](int n) { return game.rooms[n].name.view() != "none"; };
    return MapOf(game, game.start_room, named, [](int) { return true; });
}

MapDescription PlayerMap(const GameFileContents& game, int current_room, const int16_t* passage_taken) {
    auto seen = [&](int n) { return n == current_room || game.rooms[n].visited; };
    auto taken = [&](int n) {
        return passage_taken[n] != 0 && passage_taken[n] == game.rooms[n].special_exit;
    };
    int first = IsRoomOf(game, game.start_room) && seen(game.start_room) ? game.start_room : current_room;
    MapDescription map = MapOf(game, first, seen, taken);
    for (MapRoom& room : map.rooms) room.current = room.number == current_room;
    return map;
}
