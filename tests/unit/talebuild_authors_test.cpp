// The authoring tool for archivists and authors: the defaults it writes, every
// fault of a source at once, the check of a game, and reading a compiled game
// back as source.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "format/records.h"

namespace {

namespace fs = std::filesystem;

struct ToolRun {
    int status = -1;
    std::string out, errors;
};

class TalebuildAuthors : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "talebuild-authors-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
    }
    void TearDown() override { fs::remove_all(dir_); }

    static std::string Read(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        return bytes.str();
    }
    void Write(const std::string& name, const std::string& text) const { std::ofstream(dir_ / name) << text; }
    // Runs talebuild with these arguments in the test's directory.
    ToolRun Talebuild(const std::string& arguments) const {
        std::string command = "cd '" + dir_.string() + "' && '" TALEBUILD_PATH "' " + arguments +
                              " > out.txt 2> errors.txt";
        int raw = std::system(command.c_str());
        ToolRun run;
        run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        run.out = Read(dir_ / "out.txt");
        run.errors = Read(dir_ / "errors.txt");
        return run;
    }
    ToolRun Compile(const std::string& source, const std::string& target = "out/game") const {
        Write("game.toml", source);
        return Talebuild("game.toml " + target);
    }
    NounRecord NounAt(int n) const {
        std::string bytes = Read(dir_ / "out" / "GAME.DA3");
        if (bytes.size() < kNounRecordSize * (n - 199)) return NounRecord{};
        return DecodeNoun(reinterpret_cast<const uint8_t*>(bytes.data()) + kNounRecordSize * (n - 200));
    }

    fs::path dir_;
};

TEST_F(TalebuildAuthors, TheDefaultShortDescriptionSaysAnBeforeAVowelSound) {
    struct Case { const char* adjective; const char* name; const char* expected; };
    const Case cases[] = {
        {"OIL", "LAMP", "an oil lamp"},     {"", "APPLE", "an apple"},       {"BRASS", "LAMP", "a brass lamp"},
        {"", "UNICORN", "a unicorn"},       {"", "UMBRELLA", "an umbrella"}, {"", "HOURGLASS", "an hourglass"},
        {"ONE-EYED", "CAT", "a one-eyed cat"}, {"", "EUPHONIUM", "a euphonium"}, {"", "HAT", "a hat"},
    };
    std::string source = "[[room]]\nid = \"hall\"\n";
    int k = 0;
    for (const Case& c : cases)
        source += "[[thing]]\nid = \"t" + std::to_string(k++) + "\"\nname = \"" + c.name + "\"\nadjective = \"" +
                  c.adjective + "\"\n";
    ASSERT_EQ(Compile(source).status, 0);
    for (k = 0; k < static_cast<int>(std::size(cases)); ++k)
        EXPECT_EQ(NounAt(200 + k).short_description, cases[k].expected);
}

}  // namespace
