// The authoring tool for archivists and authors: the defaults it writes, every
// fault of a source at once, the check of a game, and reading a compiled game
// back as source.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "format/records.h"

namespace {

namespace fs = std::filesystem;

// Runs the real talebuild program on small sources and checks its exit status, its messages and
// the bytes it writes. Each test has its own temporary directory; Compile writes game.toml there
// and Talebuild runs the tool through the shell, sending both output streams to files that come
// back in a ToolRun. The round-trip tests compile a game, in some cases patch its files by hand,
// dump it as source, compile the dump and compare the two sets of files. Patching needs a compiled
// game in out first, since it overwrites bytes at fixed offsets.
struct ToolRun {
    // Stays -1 unless the shell exited normally, so it can't be mistaken for a real exit status.
    int status = -1;
    std::string out, errors;
};

class TalebuildAuthors : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "talebuild-authors-XXXXXX").string();
        // mkdtemp replaces the six X in place, so it needs the string's own writable buffer, and
        // the string then holds the real path.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
    }
    void TearDown() override { fs::remove_all(dir_); }

    // Binary mode keeps "\r\n" and all other bytes as stored. A file that can't be opened reads as
    // an empty string.
    static std::string Read(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        return bytes.str();
    }
    // The unnamed stream closes at the end of the statement, so the text is on disk before the
    // tool starts.
    void Write(const std::string& name, const std::string& text) const { std::ofstream(dir_ / name) << text; }
    // Runs talebuild with these arguments in the test's directory.
    ToolRun Talebuild(const std::string& arguments) const {
        // The arguments go to the shell as they are, so a caller must quote paths that may hold
        // blanks. Relative paths in them start at the test's directory because of the cd.
        std::string command =
            "cd '" + dir_.string() + "' && '" TALEBUILD_PATH "' " + arguments + " > out.txt 2> errors.txt";
        int raw = std::system(command.c_str());
        ToolRun run;
        run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        run.out = Read(dir_ / "out.txt");
        run.errors = Read(dir_ / "errors.txt");
        return run;
    }
    // The target out/game gives files named GAME.*, since the tool puts the base name in capitals;
    // the other helpers read them under that name.
    ToolRun Compile(const std::string& source, const std::string& target = "out/game") const {
        Write("game.toml", source);
        return Talebuild("game.toml " + target);
    }
    // Thing 200 is the first record, so thing n needs n - 199 whole records in the file. A shorter
    // file gives an empty record instead of a read past the end.
    NounRecord NounAt(int n) const {
        std::string bytes = Read(dir_ / "out" / "GAME.DA3");
        if (bytes.size() < kNounRecordSize * (n - 199)) return NounRecord{};
        return DecodeNoun(reinterpret_cast<const uint8_t*>(bytes.data()) + kNounRecordSize * (n - 200));
    }

    fs::path dir_;
};

// The article follows the sound of the first word shown, which is the adjective if there is one
// and else the name. Letters alone would fail here: UNICORN, EUPHONIUM and ONE-EYED take "a",
// HOURGLASS takes "an".
TEST_F(TalebuildAuthors, TheDefaultShortDescriptionSaysAnBeforeAVowelSound) {
    struct Case {
        const char* adjective;
        const char* name;
        const char* expected;
    };
    const Case cases[] = {
        {"OIL", "LAMP", "an oil lamp"},
        {"", "APPLE", "an apple"},
        {"BRASS", "LAMP", "a brass lamp"},
        {"", "UNICORN", "a unicorn"},
        {"", "UMBRELLA", "an umbrella"},
        {"", "HOURGLASS", "an hourglass"},
        {"ONE-EYED", "CAT", "a one-eyed cat"},
        {"", "EUPHONIUM", "a euphonium"},
        {"", "HAT", "a hat"},
    };
    // A game needs at least one room to compile, so the things come after a bare hall.
    std::string source = "[[room]]\nid = \"hall\"\n";
    int k = 0;
    // The ids t0, t1 and so on only have to differ. Without a number of their own the things are
    // numbered from 200 in source order, which lets case k be read back as thing 200 + k.
    for (const Case& c : cases)
        source += "[[thing]]\nid = \"t" + std::to_string(k++) + "\"\nname = \"" + c.name +
                  "\"\nadjective = \"" + c.adjective + "\"\n";
    ASSERT_EQ(Compile(source).status, 0);
    for (k = 0; k < static_cast<int>(std::size(cases)); ++k)
        EXPECT_EQ(NounAt(200 + k).short_description, cases[k].expected);
}

TEST_F(TalebuildAuthors, EveryFaultOfASourceIsReportedAtOnceInSourceOrder) {
    ToolRun run = Compile(
        "[[command]]\nverb = \"GET\"\ntokens = [\"ShowMessage 251\"]\n"
        "[[room]]\nid = \"hall\"\npoints = \"many\"\n"
        "[[thing]]\nid = \"lamp\"\nweight = 70000\n");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.errors,
              "game.toml:3: command 1: ShowMessage: 251 is not a message number (1 to 250)\n"
              "game.toml:6: room \"hall\": points must be a whole number\n"
              "game.toml:9: thing \"lamp\": weight is 70000, out of range -32768 to 32767\n");
    // A source with faults must not even create the target directory.
    EXPECT_FALSE(fs::exists(dir_ / "out"));

    std::string rooms;  // one room too many is one fault, not one for each room after it
    for (int k = 0; k < 200; ++k) rooms += "[[room]]\nid = \"r" + std::to_string(k) + "\"\n";
    run = Compile(rooms);
    EXPECT_EQ(
        run.errors,
        "game.toml:397: too many rooms: \"r198\" would be number 200, beyond the last room number 199\n");
}

TEST_F(TalebuildAuthors, TheReportStopsAfterFiftyFaults) {
    std::string source = "[[room]]\nid = \"hall\"\n";
    for (int k = 0; k < 60; ++k) source += "key" + std::to_string(k) + " = 1\n";
    ToolRun run = Compile(source);
    EXPECT_EQ(run.status, 1);
    // Fifty faults and one closing line make 51.
    EXPECT_EQ(std::count(run.errors.begin(), run.errors.end(), '\n'), 51) << run.errors;
    EXPECT_NE(run.errors.find("game.toml:52: unknown key \"key49\""), std::string::npos);
    EXPECT_EQ(run.errors.find("key50"), std::string::npos);
}

// The suggestion works for keys, ids, tokens, verbs and section names alike. The last case, zzzz,
// is close to nothing, and then the message must end without a guess.
TEST_F(TalebuildAuthors, AMisspeltNameGetsTheNearestKnownOne) {
    const std::string room = "[[room]]\nid = \"hall\"\n";
    struct Case {
        std::string source, error;
    };
    const Case cases[] = {
        {room + "nrth = \"hall\"\n",
         "game.toml:3: unknown key \"nrth\" in room \"hall\"; did you mean \"north\"?\n"},
        {room + "[[thing]]\nid = \"lamp\"\nlocation = \"hlal\"\n",
         "game.toml:5: thing \"lamp\": location: unknown name \"hlal\"; did you mean \"hall\"?\n"},
        {room + "[[command]]\nverb = \"GET\"\ntokens = [\"ShowMesage 1\"]\n",
         "game.toml:5: command 1: unknown token \"ShowMesage\"; did you mean \"ShowMessage\"?\n"},
        {room + "[[command]]\nverb = \"EXAMIN\"\n",
         "game.toml:4: command 1: \"EXAMIN\" is neither a verb name nor a verb synonym of the game; did you "
         "mean \"EXAMINE\"?\n"},
        {room + "[romo]\n",
         "game.toml:3: unknown section \"romo\": use [game], [[room]], [[thing]], [[creature]] and "
         "[[command]]; did you mean \"room\"?\n"},
        {room + "zzzz = 1\n", "game.toml:3: unknown key \"zzzz\" in room \"hall\"\n"},
    };
    for (const Case& c : cases) {
        // Names the source in a failure message, since all cases share the same checks.
        SCOPED_TRACE(c.source);
        ToolRun run = Compile(c.source);
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.errors, c.error);
    }
}

TEST_F(TalebuildAuthors, SyntaxErrorsInPlainWords) {
    struct Case {
        std::string source, error;
    };
    const Case cases[] = {
        {"[[room]]\nid = \"hall\"\ndescription = \"\"\"\nA hall.\n\n[[room]]\nid = \"b\"\n",
         "game.toml:3: this text in quotes is never closed: end it with the quotes it began with\n"},
        {"[[room]]\nid = \"hall\nname = \"Hall\"\n",
         "game.toml:2: this text in quotes is never closed: end it with the quotes it began with\n"},
        {"[[room]]\nid = \n", "game.toml:2: a value is missing after the \"=\"\n"},
        {"[[room]]\nid = \"a\"\nid = \"b\"\n", "game.toml:3: \"id\" is given twice in this table\n"},
        {"[[room]\nid = \"a\"\n", "game.toml:1: a section heading is written [name] or [[name]]\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        ToolRun run = Compile(c.source);
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.errors, c.error);
    }
}

// Every game of the repository read back and compiled again gives the same
// bytes in every file: talebuild wrote them all.
TEST_F(TalebuildAuthors, EveryGameOfTheRepositoryComesBackByteForByte) {
    // The test games lie two levels below the root of the repository, from which the demo and the
    // script are found.
    const std::string root = std::string(TEST_GAMES_DIR) + "/../../";
    std::vector<std::string> sources = {root + "games/demo/demo.toml"};
    for (const auto& entry : fs::directory_iterator(TEST_GAMES_DIR))
        if (entry.path().extension() == ".toml") sources.push_back(entry.path().string());
    std::string maximal = (dir_ / "maximal.toml").string();
    // The largest game is made on the spot by a script, so this test needs python3 on the path.
    ASSERT_EQ(std::system(("python3 '" + root + "bench/make_maximal_game.py' '" + maximal + "'").c_str()), 0);
    sources.push_back(maximal);
    // Commands that a game with its scripts off still carries come back too.
    Write("off.toml",
          "[game]\nhas_scripts = false\n[[room]]\nid = \"hall\"\n[[command]]\nverb = \"GET\"\ntokens = "
          "[\"FinishTurn\"]\n");
    sources.push_back((dir_ / "off.toml").string());
    for (const std::string& source : sources) {
        SCOPED_TRACE(source);
        // Three steps for each source: compile it to first, dump that game as source, compile the
        // dump to second. The paths are quoted because they come from outside the test's
        // directory.
        ASSERT_EQ(Talebuild("'" + source + "' first/GAME").status, 0);
        ToolRun dump = Talebuild("--dump first/GAME dumped.toml");
        ASSERT_EQ(dump.status, 0) << dump.errors;
        // A warning here would mean that the dump or its source holds something the tool finds odd
        // in a game it wrote itself.
        EXPECT_EQ(dump.errors, "");
        ToolRun again = Talebuild("dumped.toml second/GAME");
        ASSERT_EQ(again.status, 0) << again.errors;
        EXPECT_EQ(again.errors, "");
        // The loop walks only the files of first, so a file that exists in second alone would pass
        // unseen; comparing the two counts catches it.
        int files = 0;
        for (const auto& entry : fs::directory_iterator(dir_ / "first")) {
            ++files;
            EXPECT_EQ(Read(entry.path()), Read(dir_ / "second" / entry.path().filename())) << entry.path();
        }
        EXPECT_EQ(std::distance(fs::directory_iterator(dir_ / "second"), fs::directory_iterator()), files);
        // The next source uses the same two directories, and a file left over from this one would
        // be counted and compared with it.
        fs::remove_all(dir_ / "first");
        fs::remove_all(dir_ / "second");
    }
}

// A game as another tool might have left it: two things of one name, a line
// of text that nothing refers to, a gender and a token code that the source
// has no name for. The dump says them all, and they come back the same.
TEST_F(TalebuildAuthors, ADumpKeepsWhatTheSourceHasNoNameFor) {
    // The ids a, b and c are not stored in the compiled files, so the dump has to make new ones
    // from the names: the second LAMP becomes lamp_2 and the hall great_hall.
    ASSERT_EQ(Compile("[[room]]\nid = \"hall\"\nname = \"Great Hall\"\n"
                      "[[thing]]\nid = \"a\"\nname = \"LAMP\"\nlocation = \"hall\"\n"
                      "[[thing]]\nid = \"b\"\nname = \"LAMP\"\nadjective = \"OIL\"\nlocation = \"a\"\n"
                      "[[creature]]\nid = \"c\"\nname = \"TROLL\"\ngender = 7\n"
                      "[[command]]\nverb = \"GET\"\nnoun = \"b\"\ntokens = [\"ThingHere a\", 200, "
                      "\"ShowMessage 1\", 91]\n")
                  .status,
              0);
    {
        std::ofstream text(dir_ / "out" / "GAME.D$$", std::ios::binary | std::ios::app);
        std::string record(kDescriptionLineSize, '\0');
        // A stored line is a length byte followed by its characters; the rest of the record stays
        // zero.
        record[0] = 20;
        record.replace(1, 20, "A line nobody reads.");
        text << record;
        // Opening for both reading and writing keeps the rest of the file; output mode alone would
        // empty it.
        std::fstream things(dir_ / "out" / "GAME.DA3", std::ios::binary | std::ios::in | std::ios::out);
        things.seekp(kNounRecordSize + 242);  // the second lamp's key: 8960, no thing
        // Numbers are stored low byte first, so 00 23 reads as 0x2300 = 8960.
        things.put('\0');
        things.put('\x23');
    }
    // Without a target file the dump goes to standard output, which is where the checks below look
    // for it.
    ToolRun dump = Talebuild("--dump out/GAME");
    ASSERT_EQ(dump.status, 0) << dump.errors;
    for (const char* expected :
         {"[[room]]\nid = \"great_hall\"\nname = \"Great Hall\"\n",
          "[[thing]]\nid = \"lamp\"\nname = \"LAMP\"\n",
          "[[thing]]\nid = \"lamp_2\"\nname = \"LAMP\"\nadjective = \"OIL\"\nshort_description = \"an oil "
          "lamp\"\n",
          "location = \"lamp\"\n", "gender = 7\n", "key = 8960\n",
          "tokens = [\"ThingHere lamp\", 200, \"ShowMessage 1\", 91]\n",
          "[[unreferenced_text]]\nline = 1\ntext = \"\"\"\nA line nobody reads.\n\"\"\"\n"})
        EXPECT_NE(dump.out.find(expected), std::string::npos) << expected << "\n" << dump.out;
    Write("dumped.toml", dump.out);
    ToolRun again = Talebuild("dumped.toml again/GAME");
    ASSERT_EQ(again.status, 0) << again.errors;
    // The bad key only causes a warning: refusing it or setting it to 0 would change the game, so
    // the number goes through as written.
    EXPECT_NE(
        again.errors.find("thing \"lamp_2\": key: 8960 is not a thing (or 0 for none); kept as written"),
        std::string::npos)
        << again.errors;
    // The proof of the round trip is in the files: nothing of the odd values may be lost or put
    // right on the way.
    for (const char* file : {"GAME.DA1", "GAME.DA2", "GAME.DA3", "GAME.DA4", "GAME.DA5", "GAME.D$$"})
        EXPECT_EQ(Read(dir_ / "out" / file), Read(dir_ / "again" / file)) << file;
}

// What only the files say comes back byte for byte, without a warning: every
// byte 0..255 in a text (the glyphs of 1..31 and 127 among them), a thing
// named none (in lower case) with points, a single-blank adjective, synonyms
// as stored, a true stored as 7, the unused end of a name, a verb word with a
// blank filed under another block, a text of zero lines, a command index entry
// of its own, a title whose colour line is written otherwise and that has no
// end mark. And the dump of the compiled dump is the first dump.
TEST_F(TalebuildAuthors, WhatOnlyTheFilesSayComesBackByteForByte) {
    ASSERT_EQ(Compile("[game]\ntitle = \"T\"\n[game.messages]\n2 = \"Two.\"\n[[room]]\nid = \"hall\"\n"
                      "[[thing]]\nid = \"lamp\"\npoints = 5\n[[command]]\nverb = \"GET\"\n")
                  .status,
              0);
    // Overwrites bytes at an offset of a compiled file and leaves its length alone. The bytes come
    // as a string built with an explicit length where needed, because a plain literal would end at
    // its first zero byte.
    auto patch = [&](const char* file, std::size_t at, const std::string& bytes) {
        std::fstream f(dir_ / "out" / file, std::ios::binary | std::ios::in | std::ios::out);
        f.seekp(static_cast<std::streamoff>(at));
        f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    };
    {
        std::ofstream text(dir_ / "out" / "GAME.D$$", std::ios::binary | std::ios::app);
        // The 256 byte values need four lines starting at 0, 80, 160 and 240; the last one holds
        // only 16.
        for (int first = 0; first < 256; first += 80) {
            std::string record(kDescriptionLineSize, '\0');
            record[0] = static_cast<char>(std::min(80, 256 - first));
            // The length is read back as unsigned so that the loop bound can't turn negative for a
            // large byte.
            for (int k = 0; k < static_cast<unsigned char>(record[0]); ++k)
                record[1 + k] = static_cast<char>(first + k);
            text << record;
        }
    }
    // Length 4 and then the name; the record starts with this field.
    patch("GAME.DA3", 0, std::string("\x04none", 5));
    // Offset 20 lies past the four characters of the name, in the part of the field that no reader
    // shows. The dump must still carry it, as stored byte 20 = 5A.
    patch("GAME.DA3", 20, "Z");
    patch("GAME.DA3", 104, std::string("\x01 ", 2));
    // The length byte 0E is 14: a blank, "lamp", two blanks and "LANTERN". The small letters and
    // the double blank are not how the compiler would write it.
    patch("GAME.DA3", 155, std::string("\x0E lamp  LANTERN", 15));
    patch("GAME.DA3", 249, "\x07");
    // The command's first number becomes 41, low byte first, followed by a six-character verb that
    // contains a blank.
    patch("GAME.DA5", 0, std::string("\x29\x00\x06GET UP", 9));
    std::vector<std::string> lines;
    {
        std::ifstream main(dir_ / "out" / "GAME.DA1", std::ios::binary);
        // Splitting at the newline leaves the carriage return on each line, so the lines replaced
        // below must carry their own.
        for (std::string line; std::getline(main, line);) lines.push_back(line);
    }
    const int messages = 11 + 2 + 50 + 1 + 800 + 106;  // the lines before message 1's reference
    lines[messages + 2] = "5\r";                       // message 2 holds no line from line 5
    lines[messages + 3] = "0\r";
    lines[11 + 2 + 50 + 1 + 2 * 200] = "3\r";  // block 200's first and last command
    lines[11 + 2 + 50 + 1 + 2 * 200 + 1] = "7\r";
    {
        // The changed lines can differ in length from the old ones, so this file is written again
        // whole instead of being patched in place.
        std::ofstream main(dir_ / "out" / "GAME.DA1", std::ios::binary | std::ios::trunc);
        for (const std::string& line : lines) main << line << "\n";
        std::ofstream(dir_ / "out" / "GAME.TTL", std::ios::binary | std::ios::trunc)
            << "color  yellow white\r\nTitle\r\n";
    }
    ToolRun dump = Talebuild("--dump out/GAME first.toml");
    ASSERT_EQ(dump.status, 0) << dump.errors;
    // All these oddities must be dumped without a warning, as none of them stops the game from
    // being read.
    EXPECT_EQ(dump.errors, "");
    ToolRun again = Talebuild("first.toml again/GAME");
    ASSERT_EQ(again.status, 0) << again.errors;
    for (const char* file :
         {"GAME.DA1", "GAME.DA2", "GAME.DA3", "GAME.DA4", "GAME.DA5", "GAME.D$$", "GAME.TTL"})
        EXPECT_EQ(Read(dir_ / "out" / file), Read(dir_ / "again" / file)) << file;
    ASSERT_EQ(Talebuild("--dump again/GAME second.toml").status, 0);
    EXPECT_EQ(Read(dir_ / "first.toml"), Read(dir_ / "second.toml"));
    // The unusual values need special forms in the source, such as exact for a text taken without
    // change. Control bytes show as the glyphs of the PC character set, so byte 10 appears as a
    // sign and not as a line break; byte 0 has no glyph and is escaped.
    for (const char* expected :
         {"name = { exact = \"none\" }\n", "adjective = \" \"\n",
          "synonyms = { exact = \" lamp  LANTERN\" }\n", "stored_bytes = { 20 = \"5A\", 249 = \"07\" }\n",
          "verb = { exact = \"GET UP\" }\n", "block = 41\n", "2 = { first_line = 5, line_count = 0 }\n",
          "200 = [3, 7]\n", "\\u0000\u263A\u263B", "\u2022\u25D8\u25CB\u25D9"})
        EXPECT_NE(Read(dir_ / "first.toml").find(expected), std::string::npos) << expected;
}

// A game the player refuses is refused with the player's line; a length byte
// above its field, which the player reads as the whole field, is warned of.
TEST_F(TalebuildAuthors, ADamagedGameIsRefusedOrWarnedOfAsThePlayerReadsIt) {
    // The hall is room 2 and so the first record of GAME.DA2, whose first byte is the length of
    // its name.
    ASSERT_EQ(Compile("[[room]]\nid = \"hall\"\n[[thing]]\nid = \"lamp\"\n").status, 0);
    {
        std::fstream rooms(dir_ / "out" / "GAME.DA2", std::ios::binary | std::ios::in | std::ios::out);
        // The name field holds 30 characters, so a length of 200 can't be true and is read as 30.
        rooms.put(static_cast<char>(200));
    }
    ToolRun warned = Talebuild("--dump out/GAME out.toml");
    EXPECT_EQ(warned.status, 0);
    EXPECT_EQ(warned.errors, "warning: GAME.DA2: room 2: the name says 200 characters, read as 30\n");
    // The damaged name only gave a warning and status 0; without one of its files the game can't
    // be read at all, and the status is 1.
    fs::remove(dir_ / "out" / "GAME.DA3");
    ToolRun refused = Talebuild("--dump out/GAME out.toml");
    EXPECT_EQ(refused.status, 1);
    EXPECT_EQ(refused.errors, "GAME.DA3: file not found\n");
}

// One fault of each kind --check looks for; what the compiler refuses is
// written as raw numbers (tokens, an exit) or patched into the files.
const char* const kFaultyGame = R"([game]
treasure_room = "attic"

[game.messages]
1 = "Hello."

[[room]]
id = "hall"
north = 150
east = { message = 9 }

[[room]]
id = "attic"

[[thing]]
id = "coin"

[[thing]]
id = "key"
location = "hall"

[[thing]]
id = "box"
location = "hall"
description = """
A box whose description line is far too long for the eighty characters of a line.
"""

[[command]]
verb = "GET"
tokens = [148, 7, 152, 3, 101, 250, 92, 120, "ShowMessage 1"]
)";

// --check of a source: the compiler's warnings and the findings of every
// kind in the order of their lines.
TEST_F(TalebuildAuthors, CheckWarnsOfEachFaultByNameAndLine) {
    // The numbers follow from the order in the source: hall is room 2, attic room 3, and coin, key
    // and box are things 200 to 202.
    Write("game.toml", kFaultyGame);
    ToolRun source = Talebuild("--check game.toml");
    // Findings alone make the status 1, though the same source compiles with status 0 further
    // down. They go to standard output, not to the error stream.
    EXPECT_EQ(source.status, 1);
    EXPECT_EQ(
        source.out,
        "game.toml:7: warning: room \"hall\": north leads to 150, above the game's last room 3\n"
        "game.toml:7: warning: room \"hall\": east shows message 9, which has no text\n"
        "game.toml:12: warning: room \"attic\" cannot be reached: no exit, special exit or script leads "
        "there\n"
        "game.toml:15: warning: thing \"coin\" is nowhere, and no script places it\n"
        "game.toml:18: warning: thing \"key\" is a key that fits nothing\n"
        "game.toml:25: warning: thing \"box\": description line 1 cut to 80 characters\n"
        "game.toml:29: warning: command 1: ShowMessage names message 7, which has no text\n"
        "game.toml:29: warning: command 1: PoseQuestion names question 3, which the game does not have\n"
        "game.toml:29: warning: command 1: GiveToPlayer names thing 250, which the game does not have\n"
        "game.toml:29: warning: command 1: MovePlayerTo names room 120, which the game does not have\n");
    // A check compiles nothing to disk.
    EXPECT_FALSE(fs::exists(dir_ / "out"));

    ASSERT_EQ(Talebuild("game.toml out/GAME 2>/dev/null").status, 0);
    {
        std::fstream main(dir_ / "out" / "GAME.DA1", std::ios::binary | std::ios::in | std::ios::out);
        main.seekp(3);  // the second line, the treasure room: "3\r\n" becomes "9\r\n"
        main.put('9');
        std::fstream things(dir_ / "out" / "GAME.DA3", std::ios::binary | std::ios::in | std::ios::out);
        // The box is the third thing, so two records come before it. Only the low byte is written;
        // the high byte is still 0 from a box without a key, which makes the key 250.
        things.seekp(2 * kNounRecordSize + 242);  // the box's key
        things.put(static_cast<char>(250));
    }
    // A compiled game has no source lines, so the findings name things and rooms by number and
    // stored name instead.
    ToolRun game = Talebuild("--check out/GAME");
    EXPECT_EQ(game.status, 1);
    for (const char* expected :
         {"warning: room 3 \"attic\" cannot be reached", "warning: thing 200 \"COIN\" is nowhere",
          "warning: the treasure room 9 is no room", "warning: thing 202 \"BOX\": its key 250 is no thing",
          "warning: command 1: MovePlayerTo names room 120"})
        EXPECT_NE(game.out.find(expected), std::string::npos) << expected << "\n" << game.out;

    // The demo must give no finding at all, which guards against checks that complain about a
    // sound game.
    for (const std::string& clean : {std::string(TEST_GAMES_DIR) + "/../../games/demo/demo.toml"}) {
        ToolRun run = Talebuild("--check '" + clean + "'");
        EXPECT_EQ(run.status, 0) << run.out;
        EXPECT_EQ(run.out, "");
    }
}

}  // namespace
