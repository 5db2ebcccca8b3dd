// LIST EXITS: the room's real passages, in the order players read a compass.
#include <array>
#include <string_view>

#include "console/console.h"
#include "text/text.h"
#include "verbs/verbs.h"

namespace {

struct ListedExit {
    ExitIndex exit;
    std::string_view word;
};

// Clockwise from north, then up, down, enter, exit: not the order they are stored in.
constexpr std::array<ListedExit, kExitCount> kListOrder = {{
    {kNorth, "north "},
    {kNorthwest, "northwest "},
    {kWest, "west "},
    {kSouthwest, "southwest "},
    {kSouth, "south "},
    {kSoutheast, "southeast "},
    {kEast, "east "},
    {kNortheast, "northeast "},
    {kUp, "up "},
    {kDown, "down "},
    {kEnter, "enter "},
    {kExit, "exit "},
}};

}  // namespace

void ListExits(ObjectNumber room) {
    console.pager.Count(1);
    if (!RoomIsLit()) {
        GameWriteLine("It is too dark to see any exits!");
        return;
    }
    const RoomRecord& record = Room(room);
    bool any = false;
    for (int16_t value : record.exits) any = any || IsRoom(value);
    GameWrite("Obvious directions: ");
    if (!any) {
        GameWriteLine("NONE");
        GameBlankLine();
        return;
    }
    for (const ListedExit& listed : kListOrder)
        if (IsRoom(record.exits[listed.exit])) GameWrite(listed.word);
    // One write of a blank and a line end: the screen shows the line end
    // only (as for a blank line), the paper keeps the blank.
    GameWriteLine(" ");
}
