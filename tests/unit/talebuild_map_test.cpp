// talebuild --map: the whole demo's map as SVG and as Graphviz, from the
// compiled game and from its source, every room named.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Compiles the demo, asks talebuild for its map twice, as SVG from the compiled game and as
// Graphviz from the source, and looks for the name of each room in both. The expected names come
// from the demo's source itself through DemoRoomNames, so they follow changes to the demo. Read
// and RunCommand are the only ways the test touches files and the tool.
std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

int RunCommand(const std::string& command) {
    int raw = std::system(command.c_str());
    return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
}

// The names of the demo's rooms, as its source gives them.
std::vector<std::string> DemoRoomNames(const std::string& source) {
    std::vector<std::string> names;
    // Finds a room only if its name follows directly on an id of small letters. The delimiter re
    // is needed because the pattern itself contains a bracket followed by a quote, which would end
    // a plain raw string.
    std::regex room(R"re(\[\[room\]\]\nid = "[a-z]+"\nname = "([^"]+)")re");
    for (auto m = std::sregex_iterator(source.begin(), source.end(), room); m != std::sregex_iterator(); ++m)
        names.push_back((*m)[1]);
    return names;
}

TEST(TalebuildMap, TheDemosMapNamesEveryRoomInSvgAndDot) {
    const std::string demo = std::string(TEST_GAMES_DIR) + "/../../games/demo/demo.toml";
    std::vector<std::string> names = DemoRoomNames(Read(demo));
    // Guards the loop below: with no names found it would pass without checking anything.
    ASSERT_GE(names.size(), 10u);
    // The process id keeps runs at the same time out of each other's directory.
    fs::path dir = fs::temp_directory_path() / ("talebuild-map-" + std::to_string(getpid()));
    fs::create_directories(dir);
    const std::string tool = "'" TALEBUILD_PATH "' ";
    ASSERT_EQ(RunCommand(tool + "'" + demo + "' '" + (dir / "DEMO").string() + "'"), 0);
    ASSERT_EQ(
        RunCommand(tool + "--map '" + (dir / "DEMO").string() + "' '" + (dir / "map.svg").string() + "'"), 0);
    // The ending of the target's name chooses the format, .svg or .dot.
    ASSERT_EQ(RunCommand(tool + "--map '" + demo + "' '" + (dir / "map.dot").string() + "'"), 0);
    std::string svg = Read(dir / "map.svg"), dot = Read(dir / "map.dot");
    EXPECT_TRUE(svg.starts_with("<svg xmlns=\"http://www.w3.org/2000/svg\"")) << svg.substr(0, 80);
    EXPECT_TRUE(dot.starts_with("digraph map {")) << dot.substr(0, 80);
    for (const std::string& name : names) {
        EXPECT_NE(svg.find(">" + name + "</text>"), std::string::npos) << name;
        EXPECT_NE(dot.find("[label=\"" + name + "\"]"), std::string::npos) << name;
    }
    // A game that doesn't exist must fail with status 1 and leave no empty map behind.
    EXPECT_EQ(RunCommand(tool + "--map '" + (dir / "NOGAME").string() + "' '" + (dir / "none.svg").string() +
                         "' 2>/dev/null"),
              1);
    EXPECT_FALSE(fs::exists(dir / "none.svg"));
    fs::remove_all(dir);
}

}  // namespace
