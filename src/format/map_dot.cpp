// The map in Graphviz's format: a node for each room, an edge for each exit
// labelled with its way, for authors who would rather have `dot` lay it out.
#include <string>
#include <unordered_set>

#include "base/cp437.h"
#include "format/map_layout.h"

namespace {

// PC text as a quoted string of the dot language.
std::string Quoted(std::string_view pc_text) {
    std::string out = "\"";
    for (char c : Utf8FromCp437(pc_text)) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out + "\"";
}

std::string Node(int number) { return "r" + std::to_string(number); }

}  // namespace

std::string DrawMapDot(const MapDescription& map) {
    std::string out = "digraph map {\n  node [shape=box, fontname=\"monospace\"];\n";
    std::unordered_set<int> shown;
    for (const MapRoom& room : map.rooms) {
        shown.insert(room.number);
        out += "  " + Node(room.number) + " [label=" + Quoted(room.name) +
               (room.current ? ", style=bold" : "") + "];\n";
    }
    int stubs = 0;
    for (const MapExit& exit : map.exits) {
        std::string to = Node(exit.to);
        if (!exit.to_shown || !shown.contains(exit.to)) {
            to = "unvisited" + std::to_string(++stubs);
            out += "  " + to + " [shape=point, label=\"\"];\n";
        }
        out += "  " + Node(exit.from) + " -> " + to + " [label=" + Quoted(MapWayName(exit.way)) +
               (exit.one_way ? ", style=dashed" : "") + "];\n";
    }
    return out + "}\n";
}
