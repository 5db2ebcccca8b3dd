// The lines of the main game file, item by item in the walk the loader reads.
#include "format/main_file.h"

#include "write_game.h"

namespace talebuild {

namespace {

// Writes each item of the walk as its line or lines.
struct MainFileWriting {
    std::vector<std::string>& lines;

    void Number(MainFileItem, int16_t value) { lines.push_back(std::to_string(value)); }
    template <std::size_t N>
    void Text(MainFileItem, std::size_t, const FixedString<N>& value) {
        lines.push_back(value.str());
    }
    void Reference(MainFileItem item, const DescriptionRef& ref) {
        Number(item, ref.first_line);
        Number(item, ref.line_count);
    }
    void ScriptMarker(MainFileItem, const MainFileItems& w) { lines.push_back(w.script_marker.str()); }
    void CountsRead(const MainFileItems&) {}
};

}  // namespace

std::vector<std::string> MainFileLines(const MainFileItems& items) {
    std::vector<std::string> lines;
    MainFileWriting writing{lines};
    WalkMainFile(items, writing);
    return lines;
}

}  // namespace talebuild
