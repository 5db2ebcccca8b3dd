// The map's layout: the rooms on a grid by compass direction, from where
// each was first reached, and how each exit is drawn.
#include "format/map_layout.h"

#include "format/map_index.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <deque>
#include <unordered_map>

namespace {

// In a room record's order.
constexpr MapPlace kSteps[] = {{0, -1}, {0, 1}, {1, 0}, {-1, 0}, {1, -1}, {-1, -1}, {1, 1}, {-1, 1}};
constexpr int kOpposite[] = {kSouth, kNorth, kWest, kEast, kSouthwest, kSoutheast, kNorthwest, kNortheast};

// The places taken on the grid.
class Grid {
  public:
    bool Free(MapPlace place) const { return !taken_.contains(Key(place)); }
    void Take(MapPlace place) {
        taken_.emplace(Key(place), 0);
        right_ = std::max(right_, place.column);
        top_ = std::min(top_, place.row);
    }
    // The free place nearest to `wanted`: the nearest by distance within the
    // closest ring of places around it that has a free one.
    MapPlace NearestFree(MapPlace wanted) const {
        for (int ring = 0;; ++ring) {
            MapPlace best{};
            long best_distance = LONG_MAX;
            for (int row = wanted.row - ring; row <= wanted.row + ring; ++row)
                for (int column = wanted.column - ring; column <= wanted.column + ring; ++column) {
                    MapPlace place{column, row};
                    long distance = Square(column - wanted.column) + Square(row - wanted.row);
                    if (std::max(std::abs(column - wanted.column), std::abs(row - wanted.row)) != ring ||
                        distance >= best_distance || !Free(place))
                        continue;
                    best = place;
                    best_distance = distance;
                }
            if (best_distance != LONG_MAX) return best;
        }
    }
    // Where a room reached from no room shown goes: to the right of the map.
    MapPlace Beyond() const { return {right_ + 2, top_}; }

  private:
    static long Square(int n) { return static_cast<long>(n) * n; }
    static int64_t Key(MapPlace place) {
        return (static_cast<int64_t>(place.column) << 32) ^ static_cast<uint32_t>(place.row);
    }
    std::unordered_map<int64_t, int> taken_;
    int right_ = INT_MIN / 2, top_ = 0;
};

MapPlace Stepped(MapPlace place, int way) {
    return {place.column + kSteps[way].column, place.row + kSteps[way].row};
}

// Places every room, the first at the origin and each other from the room it was first reached from.
std::vector<MapPlace> PlaceRooms(const MapDescription& map, const MapIndex& index) {
    std::vector<MapPlace> places(map.rooms.size());
    std::vector<bool> placed(map.rooms.size(), false);
    Grid grid;
    std::deque<int> reached;
    auto place = [&](int room, MapPlace at) {
        places[static_cast<std::size_t>(room)] = at;
        placed[static_cast<std::size_t>(room)] = true;
        grid.Take(at);
        reached.push_back(room);
    };
    for (std::size_t first = 0; first < map.rooms.size(); ++first) {
        if (placed[first]) continue;
        place(static_cast<int>(first), first == 0 ? MapPlace{} : grid.NearestFree(grid.Beyond()));
        while (!reached.empty()) {
            int room = reached.front();
            reached.pop_front();
            for (int e : index.exits_of_room[static_cast<std::size_t>(room)]) {
                const MapExit& exit = map.exits[static_cast<std::size_t>(e)];
                int to = exit.to_shown ? index.RoomOf(exit.to) : -1;
                if (to < 0 || placed[static_cast<std::size_t>(to)]) continue;
                MapPlace here = places[static_cast<std::size_t>(room)];
                MapPlace wanted = IsCompassWay(exit.way) ? Stepped(here, exit.way) : here;
                bool on_grid = IsCompassWay(exit.way) && grid.Free(wanted) &&
                               index.HasExit(map, to, kOpposite[exit.way], exit.from);
                place(to, on_grid ? wanted : grid.NearestFree(wanted));
            }
        }
    }
    return places;
}

// The places moved so that the grid starts at column 0 and row 0.
void MoveToOrigin(MapLayout& layout) {
    if (layout.places.empty()) return;
    int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;
    for (const MapPlace& place : layout.places) {
        left = std::min(left, place.column);
        right = std::max(right, place.column);
        top = std::min(top, place.row);
        bottom = std::max(bottom, place.row);
    }
    for (MapPlace& place : layout.places) place = {place.column - left, place.row - top};
    layout.columns = right - left + 1;
    layout.rows = bottom - top + 1;
}

bool SamePlace(MapPlace a, MapPlace b) { return a.column == b.column && a.row == b.row; }

// A stub goes into the gap towards an empty place; towards a taken one it would
// pass for a line, so that exit becomes a note.
MapLink StubOrNote(const MapExit& exit, int from, const MapLayout& layout) {
    MapPlace next = Stepped(layout.places[static_cast<std::size_t>(from)], exit.way);
    for (const MapPlace& place : layout.places)
        if (SamePlace(place, next)) return {MapLinkKind::kNote};
    return {MapLinkKind::kStub};
}

MapLink LinkOf(const MapDescription& map, const MapIndex& index, const MapExit& exit, int from, int to,
               const MapLayout& layout) {
    bool vertical = exit.way == kUp || exit.way == kDown;
    if (vertical) return {MapLinkKind::kMark};
    if (!IsCompassWay(exit.way)) return {MapLinkKind::kNote};
    if (to < 0) return StubOrNote(exit, from, layout);
    MapPlace next = Stepped(layout.places[static_cast<std::size_t>(from)], exit.way);
    if (!SamePlace(next, layout.places[static_cast<std::size_t>(to)])) return {MapLinkKind::kNote};
    bool arrow = !index.HasExit(map, to, kOpposite[exit.way], exit.from);
    // Text has no arrow heads for the diagonals.
    if (arrow && exit.way >= kNortheast) return {MapLinkKind::kNote};
    return {MapLinkKind::kLine, 0, arrow};
}

}  // namespace

int OppositeWay(int compass_way) { return kOpposite[compass_way]; }
MapPlace WayStep(int compass_way) { return kSteps[compass_way]; }

std::string_view MapWayName(int way) {
    if (way == kMagicWordWay) return "magic word";
    if (way == kPassageWay) return "special passage";
    return way >= 0 && way < kExitCount ? kExitNames[way] : "?";
}

void MarkOneWayExits(MapDescription& map) {
    MapIndex index(map);
    for (MapExit& exit : map.exits) {
        int to = exit.to_shown ? index.RoomOf(exit.to) : -1;
        if (to < 0) continue;
        exit.one_way = true;
        for (int e : index.exits_of_room[static_cast<std::size_t>(to)])
            if (map.exits[static_cast<std::size_t>(e)].to == exit.from) exit.one_way = false;
    }
}

MapLayout LayOutMap(const MapDescription& map) {
    MapIndex index(map);
    MapLayout layout;
    layout.places = PlaceRooms(map, index);
    MoveToOrigin(layout);
    layout.links.reserve(map.exits.size());
    for (const MapExit& exit : map.exits) {
        int from = index.RoomOf(exit.from);
        int to = exit.to_shown ? index.RoomOf(exit.to) : -1;
        MapLink link = from < 0 ? MapLink{} : LinkOf(map, index, exit, from, to, layout);
        bool numbered = link.kind == MapLinkKind::kNote || (link.kind == MapLinkKind::kMark && to >= 0);
        if (numbered) link.note = ++layout.notes;
        layout.links.push_back(link);
    }
    return layout;
}
