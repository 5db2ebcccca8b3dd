// The lines of the main game file, item by item in the walk the loader reads.
#include "format/main_file.h"

#include "write_game.h"

namespace talebuild {

namespace {

// Writes each item of the walk as its line or lines.
struct MainFileWriting {
    // The caller's list, which each call appends to, so the order of the walk is the order of the
    // lines.
    std::vector<std::string>& lines;

    void Number(MainFileItem, int16_t value) { lines.push_back(std::to_string(value)); }
    template <std::size_t N>
    void Text(MainFileItem, std::size_t, const FixedString<N>& value) {
        lines.push_back(std::string(value.view()));
    }
    // A reference takes two lines, the first line and then the count. MainFileNaming::Reference
    // must add two names in the same order, or each later name would belong to the wrong line.
    void Reference(MainFileItem item, const DescriptionRef& ref) {
        Number(item, ref.first_line);
        Number(item, ref.line_count);
    }
    void ScriptMarker(MainFileItem, const MainFileItems& w) {
        lines.push_back(std::string(w.script_marker.view()));
    }
    void CountsRead(const MainFileItems&) {}
};

// Names each line of the walk by its item.
struct MainFileNaming {
    std::vector<std::string>& names;
    // Runs parallel to names: one entry for each name, 0 where no text length applies.
    std::vector<std::size_t>& capacities;

    // With name "x", index 3, part "p" and which "line count" this gives "x 3 (p, line count)". A
    // negative index leaves out the number, and without part and which there are no brackets.
    void Name(MainFileItem item, const char* which = "", std::size_t capacity = 0) {
        capacities.push_back(capacity);
        std::string name = item.name;
        if (item.index >= 0) name += " " + std::to_string(item.index);
        std::string part = std::string(item.part) + (*item.part && *which ? ", " : "") + which;
        names.push_back(part.empty() ? name : name + " (" + part + ")");
    }
    void Number(MainFileItem item, int16_t) { Name(item); }
    template <typename Value>
    void Text(MainFileItem item, std::size_t capacity, const Value&) {
        Name(item, "", capacity);
    }
    void Reference(MainFileItem item, const DescriptionRef&) {
        Name(item, "first line");
        Name(item, "line count");
    }
    void ScriptMarker(MainFileItem item, const MainFileItems&) { Name(item, "", 22); }
    void CountsRead(const MainFileItems&) {}
};

}  // namespace

// The capacities are optional; for null they go to a scratch list. They are appended, so the
// caller's list must start empty to match the names.
std::vector<std::string> MainFileItemNames(const MainFileItems& items, std::vector<std::size_t>* capacities) {
    std::vector<std::string> names;
    std::vector<std::size_t> scratch;
    MainFileNaming naming{names, capacities ? *capacities : scratch};
    WalkMainFile(items, naming);
    return names;
}

// Entry k here is the line that entry k of MainFileItemNames names for the same items, since both
// come from WalkMainFile.
std::vector<std::string> MainFileLines(const MainFileItems& items) {
    std::vector<std::string> lines;
    MainFileWriting writing{lines};
    WalkMainFile(items, writing);
    return lines;
}

}  // namespace talebuild
