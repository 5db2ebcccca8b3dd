// A write error on the game's output (a full disk, a reader gone with SIGPIPE
// ignored) ends the game at once with exit status 1 and one line on standard
// error, instead of playing on blind.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace output_errors_test {
namespace {

namespace fs = std::filesystem;

std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

int Shell(const std::string& command) {
    int raw = std::system(command.c_str());
    return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
}

TEST(OutputErrors, EndTheGameWithStatusOneAndOneLine) {
    fs::path dir = fs::temp_directory_path() / ("taleplay_output_" + std::to_string(getpid()));
    fs::create_directories(dir);
    ASSERT_EQ(Shell("'" TALEBUILD_PATH "' '" TEST_GAMES_DIR "/loop.toml' '" + dir.string() + "/LOOP'"), 0);
    {
        std::ofstream keys(dir / "keys");
        for (int i = 0; i < 3000; ++i) keys << "LOOK\n";
    }
    const std::string play = "'" TALEPLAY_PATH "' --plain --no-delay '" + dir.string() + "/LOOP' <'" +
                             dir.string() + "/keys' 2>'" + dir.string() + "/err'";
    if (fs::exists("/dev/full")) {
        EXPECT_EQ(Shell(play + " >/dev/full"), 1);
        EXPECT_EQ(Read(dir / "err"), "taleplay: cannot write the game's output: No space left on device\n");
    }
    EXPECT_EQ(
        Shell("(trap '' PIPE; " + play + "; echo $? >'" + dir.string() + "/status') | head -c 1 >/dev/null"),
        0);
    EXPECT_EQ(Read(dir / "status"), "1\n");
    EXPECT_EQ(Read(dir / "err"), "taleplay: cannot write the game's output: Broken pipe\n");
    fs::remove_all(dir);
}

}  // namespace
}  // namespace output_errors_test
