// Where the player is: whether the room can be seen, its description after a
// command, and the listings of the things and creatures in a place.
#include "text/text.h"

#include <algorithm>
#include <string>

#include "console/console.h"
#include "parser/parser.h"
#include "world/contents_lists.h"
#include "world/creature_index.h"

namespace {

// A listing goes no deeper than there are nouns, even if a script has made a cycle.
constexpr int kMaxDepth = kNounCapacity - kFirstNoun + 2;

void CountLine() { console.pager.Count(1); }

// The lamp's own switches first: only a lit light needs the walk up its holders.
bool IsLitLightAtHand(ObjectNumber n) {
    if (!Noun(n).is_on || !Noun(n).light_source) return false;
    ObjectNumber at = ObjectLocation(n);
    return at == world.current_room || at == kCarried;
}

void WriteRoomName(const RoomRecord& room) { GameWriteLine("<< " + room.name + " >>"); }

void ListRoom() {
    ListContents(world.current_room, 1);
    ListCreatures(world.current_room);
}

}  // namespace

bool RoomIsLit() {
    int16_t light = Room(world.current_room).light;
    if (light <= 0) return true;
    if (light > 1) {
        // The room names its own light; a number that is no noun lights nothing.
        if (!IsNoun(light)) return false;
        ObjectNumber at = ObjectLocation(light);
        return at == world.current_room || at == kCarried;
    }
    for (int n = kFirstNoun; n <= world.max_noun; ++n)
        if (IsLitLightAtHand(static_cast<ObjectNumber>(n))) return true;
    return false;
}

void DescribeRoom(const ParsedCommand& command) {
    RoomRecord& room = Room(world.current_room);
    bool changed = world.current_room != world.described_room;
    if (changed) world.first_visit = !room.visited;
    if (!RoomIsLit()) {
        GameWriteLine(room.light == 1 ? "It is pitch black. You can see nothing, not even your hands."
                                      : "For some reason, you can't see anything here.");
    } else {
        const Word& verb = command.verb_word;
        bool look = verb == "L" || verb == "LOOK";
        // Staying put with any verb but a direction or a look shows nothing.
        bool shown = look || changed || IsDirectionWord(verb);
        if (shown && (look || world.first_visit || (changed && world.verbose))) {
            // The status line names the room; only paper needs the name line.
            if (console.transcript_on) WriteRoomName(room);
            console.pager.Count(2);
            Describe("ROOM_DESCR", world.current_room, command);
            ListRoom();
        } else if (shown && !world.verbose && (changed || room.visited)) {
            WriteRoomName(room);
            console.pager.Count(2);
            ListRoom();
        }
    }
    world.described_room = world.current_room;
    room.visited = true;
    MarkRecordChanged(world.current_room);
}

namespace {

void ListContentsOf(const ContentsLists& lists, ObjectNumber location, int depth, GameTextLines& lines) {
    if (ContentsCount(location) < 1 || depth > kMaxDepth) return;
    const Word holder_name = depth > 1 ? ObjectName(location) : Word();
    std::string line;
    for (ObjectNumber n = lists.First(location); n != 0; n = lists.Next(n)) {
        const NounRecord& thing = Noun(n);
        PauseIfPageFull(lines);
        line.assign(2 * static_cast<std::size_t>(depth), ' ');
        line += thing.short_description.view();
        if (depth == 1 && thing.position != "none")
            line.append(" (").append(thing.position.view()).append(")");
        if (depth > 1) line.append(" (in the ").append(holder_name.view()).append(")");
        // The closing blank and line end are a write of their own: the paper
        // keeps the blank, the screen shows the line end (as for a blank line).
        lines.WriteThenBlank(line);
        CountLine();
        if (thing.is_open) ListContentsOf(lists, n, depth + 1, lines);
    }
}

}  // namespace

// Nothing moves while a listing is written, so one pass over the nouns serves all of it.
void ListContents(ObjectNumber location, int depth) {
    if (ContentsCount(location) < 1 || depth > kMaxDepth) return;
    GameTextLines lines;
    ListContentsOf(ContentsLists(location), location, depth, lines);
}

void ListCreatures(ObjectNumber location) {
    GameTextLines lines;
    std::string line;
    auto list = [&](ObjectNumber c) {
        PauseIfPageFull(lines);
        line.assign("  ").append(Creature(c).short_description.view());
        lines.WriteLine(line);
        CountLine();
    };
    if (IsRoomNumber(location)) return CreaturesInRoom(location).ForEachUpTo(LastCreature(), list);
    for (int c = kFirstCreature; c <= LastCreature(); ++c)
        if (world.creatures[c - kFirstCreature].location == location) list(static_cast<ObjectNumber>(c));
}
