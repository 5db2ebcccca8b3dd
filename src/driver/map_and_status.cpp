// /map and /status: the map of the rooms the player has visited, and what
// the status line says as one sentence, for every kind of screen.
#include <string>

#include "console/console.h"
#include "driver/driver.h"
#include "format/map_layout.h"
#include "parser/parser.h"
#include "text/text.h"
#include "verbs/verbs.h"

namespace {

constexpr std::string_view kMapFooter =
    "The map of the rooms visited. Cursor keys: move it; any other key: back";

std::size_t CurrentRoomOf(const MapDescription& map) {
    for (std::size_t k = 0; k < map.rooms.size(); ++k)
        if (map.rooms[k].current) return k;
    return 0;
}

// Back from the map: the room described again, and the parser's last verb as it was.
void ShowRoomAgain() {
    Word verb = parser.command.verb_word;
    parser.command.verb_word = "LOOK";
    DescribeRoom(parser.command);
    parser.command.verb_word = verb;
}

MapDescription MapOfPlayer() { return PlayerMap(world, world.current_room, verbs.passage_taken.data()); }

}  // namespace

std::string PlayerMapSvg() {
    MapDescription map = MapOfPlayer();
    return DrawMapSvg(map, LayOutMap(map));
}

void ShowPlayerMap() {
    MapDescription map = MapOfPlayer();
    MapLayout layout = LayOutMap(map);
    MapPlace middle = BoxMiddle(layout, CurrentRoomOf(map));
    if (ShowPannedPage(DrawMapBoxes(map, layout), middle.column, middle.row, kMapFooter))
        return ShowRoomAgain();
    GameBlankLine();
    for (const std::string& line : DescribeMapLines(map)) GameWriteLine(line);
}

void SayStatus() {
    std::string line = Room(world.current_room).name + ". Score " + std::to_string(ComputeScore()) + " of " +
                       std::to_string(PossibleScore()) + ". Moves " + std::to_string(world.turn_count) + ".";
    // The life in play and those the resurrections still give.
    if (world.max_lives > 0)
        line += " Lives left " + std::to_string(std::max(1, world.max_lives - world.lives_used + 2)) + ".";
    GameBlankLine();
    GameWriteLine(line);
}
