// Where the player is: whether the room can be seen, its description after a
// command, and the listings of the things and creatures in a place.
#include "text/text.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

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

void ListRoom();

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

// A listing's lines in the screen's form, one after another, and where each ends.
struct ShownListing {
    std::string shown;
    std::vector<uint32_t> ends;
    bool whole = true;  // every line was gathered as it stands
};

// Kept from one listing to the next for its storage, by the listing being
// written (one written while another waits at a pause has its own).
ShownListing kept_listing;
bool kept_listing_taken = false;

// Calls line(text, true) for each line of the listing of the things at `location`
// and, through the open ones, inside them, in the order they are shown.
template <typename LineOut>
void WalkListing(const ContentsLists& lists, ObjectNumber location, int depth, std::string& text,
                 LineOut& line) {
    if (ContentsCount(location) < 1 || depth > kMaxDepth) return;
    // " (in the NAME)" after each thing inside a noun, made once for the holder.
    constexpr std::string_view kIn = " (in the ";
    char holder_text[kIn.size() + Word::capacity + 1];
    std::string_view holder;
    if (depth > 1) {
        kIn.copy(holder_text, kIn.size());
        std::size_t size = kIn.size() + CopyObjectName(location, holder_text + kIn.size());
        holder_text[size++] = ')';
        holder = std::string_view(holder_text, size);
    }
    for (ObjectNumber n = lists.First(location); n != 0; n = lists.Next(n)) {
        const NounRecord& thing = Noun(n);
        text.assign(2 * static_cast<std::size_t>(depth), ' ');
        text += thing.short_description.view();
        if (depth == 1 && thing.position != "none")
            text.append(" (").append(thing.position.view()).append(")");
        text += holder;
        line(text, true);
        if (thing.is_open) WalkListing(lists, n, depth + 1, text, line);
    }
}

// Calls line(text, false) for each creature at `location`, by rising number.
template <typename LineOut>
void WalkCreatures(ObjectNumber location, std::string& text, LineOut& line) {
    auto list = [&](ObjectNumber c) {
        text.assign("  ").append(Creature(c).short_description.view());
        line(text, false);
    };
    if (IsRoomNumber(location)) return CreaturesInRoom(location).ForEachUpTo(LastCreature(), list);
    for (int c = kFirstCreature; c <= LastCreature(); ++c)
        if (world.creatures[c - kFirstCreature].location == location) list(static_cast<ObjectNumber>(c));
}

// The lines handed on a screenful at a time, each piece whole, with the
// pause where writing them one by one would have made it.
void WriteShownListing(const ShownListing& listing, GameTextLines& lines) {
    std::size_t line = 0;
    std::size_t from = 0;
    while (line < listing.ends.size()) {
        PauseIfPageFull(lines);
        std::size_t last = std::min(listing.ends.size(), line + static_cast<std::size_t>(LinesBeforePause()));
        std::size_t to = listing.ends[last - 1];
        lines.WriteShown(std::string_view(listing.shown).substr(from, to - from));
        console.pager.Count(static_cast<int>(last - line));
        line = last;
        from = to;
    }
}

// A listing that goes to the screen alone is gathered whole in the
// screen's form and handed on in pieces; one with a line too long to
// gather, or one the paper takes too, goes a line at a time. A line ends
// with a blank of its own (then_blank, a thing) or not (a creature).
template <typename Walk>
void WriteListing(Walk walk) {
    GameTextLines lines;
    std::string text;
    if (GameTextLines::ScreenOnly()) {
        ShownListing own;
        ShownListing& listing = kept_listing_taken ? own : kept_listing;
        kept_listing_taken = true;
        listing.shown.clear();
        listing.ends.clear();
        listing.whole = true;
        auto gather = [&listing](std::string_view line, bool then_blank) {
            listing.whole =
                listing.whole && (then_blank ? GameTextLines::AppendShownThenBlank(listing.shown, line)
                                             : GameTextLines::AppendShownLine(listing.shown, line));
            listing.ends.push_back(static_cast<uint32_t>(listing.shown.size()));
        };
        walk(text, gather);
        bool whole = listing.whole;
        if (whole) WriteShownListing(listing, lines);
        if (&listing == &kept_listing) kept_listing_taken = false;
        if (whole) return;
    }
    auto write = [&lines](std::string_view line, bool then_blank) {
        PauseIfPageFull(lines);
        // The closing blank and line end are a write of their own: the paper
        // keeps the blank, the screen shows the line end (as for a blank line).
        if (then_blank) lines.WriteThenBlank(line);
        else lines.WriteLine(line);
        CountLine();
    };
    walk(text, write);
}

// The things at `location` and inside the open ones. Nothing moves while a
// listing is written, so one pass over the nouns serves all of it.
template <typename LineOut>
void WalkContents(ObjectNumber location, int depth, std::string& text, LineOut& line) {
    if (ContentsCount(location) < 1 || depth > kMaxDepth) return;
    const ContentsLists lists(location);
    WalkListing(lists, location, depth, text, line);
}

}  // namespace

void ListContents(ObjectNumber location, int depth) {
    if (ContentsCount(location) < 1 || depth > kMaxDepth) return;
    WriteListing([&](std::string& text, auto& line) { WalkContents(location, depth, text, line); });
}

void ListCreatures(ObjectNumber location) {
    WriteListing([&](std::string& text, auto& line) { WalkCreatures(location, text, line); });
}

namespace {

// What a description ends with: the things in the room, then its creatures.
void ListRoom() {
    WriteListing([](std::string& text, auto& line) {
        WalkContents(world.current_room, 1, text, line);
        WalkCreatures(world.current_room, text, line);
    });
}

}  // namespace
