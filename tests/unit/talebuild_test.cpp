// The authoring tool: fixtures compiled by the real talebuild, read back
// byte by byte and through the loader, and the faults it reports.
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

#include "fixture.h"
#include "text/text.h"
#include "world/world.h"

namespace {

namespace fs = std::filesystem;

// Compiles one broad source with the real talebuild and checks each output file against it, first
// byte by byte and then through the game's own loader; further sources cover faults, failed builds
// and odd targets. Compile writes the source and runs the tool in a temporary directory, and the
// reading helpers of the Talebuild class then decode records or lines from its out directory, so a
// test must compile before it reads. In this source hall is room 2 and vault room 5, lamp, box,
// coin and hat are things 200, 210, 211 and 212, and troll is creature 300.
const char* const kFixture = R"([game]
start_room = "hall"
treasure_room = "vault"
max_lives = 3
max_score = 50
intro = """
Welcome to the test.
"""

[game.synonyms]
GET = "grab snatch"
DUMMY_VERB1 = "DANCE"

[game.messages]
2 = "Message two."

[game.questions]
1 = { question = "Capital of France?", answer = "paris" }

[[room]]
id = "hall"
name = "Great Hall"
north = "vault"
east = { message = 2 }
up = 1500
special_exit = "vault"
special_trigger = "lamp"
locked_door = true
points = 4
light = "any"
local_verb = "NORTH"
local_synonyms = "climb"
description = """
Line one of the hall.
Line two of the hall, which goes on and on well past the eighty characters of a line.
"""
help = "Try north."

[[room]]
id = "vault"
number = 5
light = "lamp"
wins_game = true

[[thing]]
id = "lamp"
adjective = "brass"
synonyms = "lantern"
location = "player"
light_source = true
is_on = true
text = "Made in Hobb's Ford."

[[thing]]
id = "box"
number = 210
location = "hall"
key = "lamp"
is_open = true

[[thing]]
id = "coin"
location = "box"
position = "under the box"
position_ref = "box"
points = 7

[[thing]]
id = "hat"
location = "worn"
wearable = true

[[creature]]
id = "troll"
location = "hall"
hostile = true
gender = "he"
killed_by = "lamp"
patience = 4
description = "A troll."

[[command]]
verb = "grab"
noun = "lamp"
tokens = ["Not ThingHeld lamp", "PlayerInRoom hall", "Or", "FlagSet 3", "GiveToPlayer lamp", "FinishTurn"]

[[command]]
verb = "ANY"
tokens = ["CounterIs 2 5", 171]

[[command]]
verb = "DANCE"
to = "troll"
tokens = ["ShowMessage 2", "Reroute"]
reroute = { verb = "GET", noun = "OBJECT" }

[[command]]
verb = "GET"
noun = "coin"
tokens = ["AlterExit north nowhere"]
)";

// Where the main file's items start, for the fixture (it has scripts).
constexpr int kQuestionsLine = 13, kScriptMarkerLine = 63, kIndexLine = 64, kSynonymsLine = 864,
              kMessagesLine = 970, kRoomTextsLine = 1470;

// Result of one run of the tool; the status stays -1 if the shell did not exit normally.
struct Build {
    int status = -1;
    std::string errors;
};

// Gives each test a directory of its own and the helpers that read the compiled game back. They
// take the game's own numbers for rooms, things, creatures and commands and turn them into record
// positions.
class Talebuild : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "talebuild-XXXXXX").string();
        // The template's X characters are replaced inside the string, which afterwards is the path
        // of the new directory.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
    }
    void TearDown() override { fs::remove_all(dir_); }

    // Compiles the source as game.toml into out/GAME; stderr is kept.
    Build Compile(const std::string& source) {
        // The stream is a temporary and closes here, so the whole source is written before the
        // tool reads it.
        std::ofstream(dir_ / "game.toml") << source;
        std::string command =
            "cd '" + dir_.string() + "' && '" TALEBUILD_PATH "' game.toml out/game 2> errors.txt";
        int raw = std::system(command.c_str());
        Build build;
        build.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        build.errors = Read(dir_ / "errors.txt");
        return build;
    }
    // Reads in binary so that line ends stay as stored; a file that can't be opened gives an empty
    // string.
    static std::string Read(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        return bytes.str();
    }
    std::string Output(const std::string& name) const { return Read(dir_ / "out" / name); }
    // The lines of a DOS text file; every line must end in "\r\n".
    std::vector<std::string> TextLines(const std::string& name) const {
        std::string bytes = Output(name);
        std::vector<std::string> lines;
        std::size_t start = 0;
        while (start < bytes.size()) {
            std::size_t end = bytes.find("\r\n", start);
            // Only records the failure and goes on, so the break below is needed: adding 2 to npos
            // would wrap round to 1 and the loop would start over.
            EXPECT_NE(end, std::string::npos) << name << ": last line has no \\r\\n";
            if (end == std::string::npos) break;
            lines.push_back(bytes.substr(start, end - start));
            start = end + 2;
        }
        return lines;
    }
    // Decodes the record at a position counted from 0. A file that is too short fails the test and
    // gives an empty record, so nothing is read past the end. EXPECT is used because the ASSERT
    // macros can't return from a function with a result.
    template <typename Record, typename Decode>
    Record Decoded(const std::string& name, std::size_t size, int index, Decode decode) const {
        std::string bytes = Output(name);
        EXPECT_GE(bytes.size(), size * (index + 1)) << name << " too short for record " << index;
        if (bytes.size() < size * (index + 1)) return Record{};
        return decode(reinterpret_cast<const uint8_t*>(bytes.data()) + size * index);
    }
    // Rooms are numbered from 2, so room 2 is the first record.
    RoomRecord RoomAt(int n) const {
        return Decoded<RoomRecord>("GAME.DA2", kRoomRecordSize, n - 2, DecodeRoom);
    }
    NounRecord NounAt(int n) const {
        return Decoded<NounRecord>("GAME.DA3", kNounRecordSize, n - 200, DecodeNoun);
    }
    CreatureRecord CreatureAt(int n) const {
        return Decoded<CreatureRecord>("GAME.DA4", kCreatureRecordSize, n - 300, DecodeCreature);
    }
    CommandRecord CommandAt(int n) const {
        return Decoded<CommandRecord>("GAME.DA5", kCommandRecordSize, n - 1, DecodeCommand);
    }
    // The description file's lines first .. first + count - 1.
    std::vector<std::string> Text(int first, int count) const {
        std::string bytes = Output("GAME.D$$");
        std::vector<std::string> lines;
        // Stops at the end of the file, so a reference that points too far gives fewer lines and
        // the comparison in the test fails.
        for (int k = first; k < first + count && (k + 1) * kDescriptionLineSize <= bytes.size(); ++k)
            lines.push_back(
                DecodeString(reinterpret_cast<const uint8_t*>(bytes.data()) + k * kDescriptionLineSize, 80));
        return lines;
    }
    // A text reference in the main file is two lines, the number of its first line in the
    // description file and its count of lines.
    std::vector<std::string> TextAt(const std::vector<std::string>& main, int line) const {
        return Text(std::stoi(main[line]), std::stoi(main[line + 1]));
    }

    fs::path dir_;
};

TEST_F(Talebuild, RoomsReadBackAsWrittenWithGapsNamedNone) {
    ASSERT_EQ(Compile(kFixture).status, 0);
    // Rooms 2 to 5 make four records. Rooms 3 and 4 are not in the source, but since a record's
    // place gives its number they must be filled.
    EXPECT_EQ(Output("GAME.DA2").size(), 4 * kRoomRecordSize);
    RoomRecord hall = RoomAt(2);
    EXPECT_EQ(hall.name, "Great Hall");
    EXPECT_EQ(hall.exits[kNorth], 5);
    // An exit that shows a message is stored as 1000 plus the message number, here 1000 + 2.
    EXPECT_EQ(hall.exits[kEast], 1002);
    // A plain number is stored as given, without being looked up.
    EXPECT_EQ(hall.exits[kUp], 1500);
    EXPECT_EQ(hall.exits[kSouth], 0);
    EXPECT_EQ(hall.special_exit, 5);
    EXPECT_EQ(hall.special_trigger, 200);
    EXPECT_TRUE(hall.locked_door);
    // Only the box counts. The coin is inside the box, and the troll is a creature, which this
    // count leaves out.
    EXPECT_EQ(hall.contents_count, 1);
    EXPECT_EQ(hall.points, 4);
    // The light field holds 1 for "any" and otherwise the number of the thing that is needed, as
    // the vault's 200 for the lamp.
    EXPECT_EQ(hall.light, 1);
    EXPECT_EQ(hall.local_verb, "NORTH");
    // Word lists are stored in capitals with a blank on both sides.
    EXPECT_EQ(hall.local_synonyms, " CLIMB ");
    EXPECT_EQ(RoomAt(3).name, "none");
    EXPECT_EQ(RoomAt(4).name, "none");
    RoomRecord vault = RoomAt(5);
    // The vault has no name in the source, so it takes its id.
    EXPECT_EQ(vault.name, "vault");
    EXPECT_EQ(vault.light, 200);
    EXPECT_TRUE(vault.wins_game);
    EXPECT_FALSE(vault.ends_game);
}

TEST_F(Talebuild, ThingsAndCreaturesReadBackWithDefaultsAndCounts) {
    ASSERT_EQ(Compile(kFixture).status, 0);
    // Things 200 to 212 make 13 records, including the gap between lamp and box.
    EXPECT_EQ(Output("GAME.DA3").size(), 13 * kNounRecordSize);
    NounRecord lamp = NounAt(200);
    EXPECT_EQ(lamp.name, "LAMP");
    EXPECT_EQ(lamp.adjective, "BRASS");
    EXPECT_EQ(lamp.short_description, "a brass lamp");
    EXPECT_TRUE(lamp.has_synonyms);
    // The thing's own name is put in front of the synonyms that the source gives.
    EXPECT_EQ(lamp.synonyms, " LAMP LANTERN ");
    // The player is location 1 and "worn" is location 1000, as the hat shows below.
    EXPECT_EQ(lamp.location, 1);
    // Weight, size and movable are not in the source: these are the defaults.
    EXPECT_EQ(lamp.weight, 1);
    EXPECT_EQ(lamp.size, 1);
    EXPECT_TRUE(lamp.movable);
    // Nothing in the source says readable; having a text makes it so.
    EXPECT_TRUE(lamp.readable);
    EXPECT_TRUE(lamp.light_source && lamp.is_on);
    EXPECT_FALSE(lamp.pushable);
    EXPECT_EQ(lamp.position, "none");
    EXPECT_EQ(NounAt(205).name, "none");
    NounRecord box = NounAt(210);
    EXPECT_EQ(box.key, 200);
    // The source gives the box a key and says it is open, but never says lockable or closable.
    // Both must be derived.
    EXPECT_TRUE(box.lockable && box.closable && box.is_open);
    EXPECT_EQ(box.contents_count, 1);
    // Set on the box because the coin's position refers to it.
    EXPECT_TRUE(box.has_positioned);
    // The coin has no number of its own and takes the next after the box, 210 + 1.
    NounRecord coin = NounAt(211);
    EXPECT_EQ(coin.location, 210);
    EXPECT_EQ(coin.position, "under the box");
    EXPECT_EQ(coin.position_ref, 210);
    EXPECT_EQ(coin.points, 7);
    EXPECT_EQ(NounAt(212).location, 1000);
    CreatureRecord troll = CreatureAt(300);
    EXPECT_EQ(troll.name, "TROLL");
    EXPECT_EQ(troll.short_description, "a troll");
    EXPECT_EQ(troll.location, 2);
    EXPECT_TRUE(troll.hostile);
    EXPECT_EQ(troll.gender, 2);
    EXPECT_EQ(troll.killed_by, 200);
    EXPECT_EQ(troll.patience, 4);
    // Not given in the source, so this is the default, unlike the patience above.
    EXPECT_EQ(troll.provocation_limit, 3);
}

TEST_F(Talebuild, MainFileItemsInLoaderOrderWithTextsInTheDescriptionFile) {
    ASSERT_EQ(Compile(kFixture).status, 0);
    std::vector<std::string> main = TextLines("GAME.DA1");
    // The file opens with 11 numbers, among them the start room 2, the treasure room 5, 3 lives, a
    // score of 50 and the last room, thing and creature. The two at the end count what is carried
    // and worn, the lamp and the hat. There are 5 commands though the source has four tables,
    // because the reroute takes a record of its own.
    std::vector<std::string> counts(main.begin(), main.begin() + 11);
    EXPECT_EQ(counts, (std::vector<std::string>{"2", "5", "2", "3", "50", "5", "212", "300", "5", "1", "1"}));
    EXPECT_EQ(TextAt(main, 11), std::vector<std::string>{"Welcome to the test."});
    EXPECT_EQ(main[kQuestionsLine], "Capital of France?");
    // Answers are stored in capitals. A question takes two lines, itself and its answer, and an
    // unused one reads NONE.
    EXPECT_EQ(main[kQuestionsLine + 1], "PARIS");
    EXPECT_EQ(main[kQuestionsLine + 2], "NONE");
    EXPECT_EQ(main[kScriptMarkerLine], "TRUE");
    // There is one line for each verb number, so GET, verb 33, is found 33 lines in. A verb
    // without synonyms reads none.
    EXPECT_EQ(main[kSynonymsLine + 33], " GRAB SNATCH ");
    EXPECT_EQ(main[kSynonymsLine + 56], " DANCE ");
    EXPECT_EQ(main[kSynonymsLine + 1], "none");
    // Message 1 has the first two lines of this part, so message 2 starts two lines later. The
    // missing message 1 has 0 as its first line.
    EXPECT_EQ(TextAt(main, kMessagesLine + 2), std::vector<std::string>{"Message two."});
    EXPECT_EQ(main[kMessagesLine], "0");
    std::vector<std::string> hall = TextAt(main, kRoomTextsLine);
    ASSERT_EQ(hall.size(), 2u);
    // The stored line is cut at 80 characters; the rest is dropped and not carried over to a new
    // line.
    EXPECT_EQ(
        hall[1],
        std::string("Line two of the hall, which goes on and on well past the eighty characters of a line.")
            .substr(0, 80));
    EXPECT_EQ(TextAt(main, kRoomTextsLine + 2), std::vector<std::string>{"Try north."});
    // 4 rooms, 13 nouns and 1 creature of references close the file.
    EXPECT_EQ(main.size(), static_cast<std::size_t>(kRoomTextsLine + 4 * 6 + 13 * 12 + 2));
    // Skips the 24 lines of the four rooms, then three references of the lamp, the first thing;
    // the fourth is its text to read.
    EXPECT_EQ(TextAt(main, kRoomTextsLine + 24 + 6), std::vector<std::string>{"Made in Hobb's Ford."});
    EXPECT_EQ(TextAt(main, static_cast<int>(main.size()) - 2), std::vector<std::string>{"A troll."});
    EXPECT_EQ(Text(0, 1), std::vector<std::string>{""});  // record 0 never starts a text
}

TEST_F(Talebuild, CommandsAreFiledByBlockWithTheirTokensAndTargets) {
    ASSERT_EQ(Compile(kFixture).status, 0);
    std::vector<std::string> main = TextLines("GAME.DA1");
    // Each block has two lines in the index, its first and last command. An empty block holds 0
    // and -1, so a loop from first to last does nothing.
    auto block = [&](int v) {
        return std::make_pair(std::stoi(main[kIndexLine + 2 * v]), std::stoi(main[kIndexLine + 2 * v + 1]));
    };
    EXPECT_EQ(block(0), std::make_pair(1, 1));
    // The two GET commands stand apart in the source but must lie next to each other in the file,
    // because a block can only name one unbroken range.
    EXPECT_EQ(block(33), std::make_pair(2, 3));
    // A command addressed to a creature is filed under the creature's number, not under its verb,
    // which is why block 56 of DANCE stays empty below. The reroute's record follows directly
    // after its command.
    EXPECT_EQ(block(300), std::make_pair(4, 5));
    EXPECT_EQ(block(56), std::make_pair(0, -1));
    EXPECT_EQ(block(399), std::make_pair(0, -1));
    struct Expected {
        int n, verb_number;
        const char *verb, *noun, *object;
        std::vector<int16_t> tokens;
    };
    // Given in the order of the file, not of the source. The reroute has 2000 + 33 as its verb
    // number and no tokens; "Not ThingHeld lamp" shows how one entry takes several slots, 90, 15
    // and 200.
    const Expected expected[] = {
        {1, 0, "ANY", "ANY", "ANY", {70, 2, 5, 171}},
        {2, 33, "GET", "LAMP", "ANY", {90, 15, 200, 0, 2, 91, 57, 3, 101, 200, 171}},
        {3, 33, "GET", "COIN", "ANY", {153, 1, 0}},
        {4, 300, "DUMMY_VERB1", "ANY", "ANY", {148, 2, 127}},
        {5, 2033, "GET", "OBJECT", "OBJECT", {}},
    };
    for (const Expected& e : expected) {
        CommandRecord c = CommandAt(e.n);
        SCOPED_TRACE("command " + std::to_string(e.n));
        EXPECT_EQ(c.verb_number, e.verb_number);
        EXPECT_EQ(c.verb, e.verb);
        EXPECT_EQ(c.noun, e.noun);
        EXPECT_EQ(c.object, e.object);
        // The programs are compared from slot 1 on; slot 0 is not part of them.
        std::vector<int16_t> tokens(c.tokens.begin() + 1, c.tokens.end());
        std::vector<int16_t> want = e.tokens;
        want.resize(30, 0);  // zero slots end a program
        EXPECT_EQ(tokens, want);
    }
    EXPECT_EQ(Output("GAME.DA5").size(), 5 * kCommandRecordSize);
}

TEST_F(Talebuild, LoadsThroughTheLoader) {
    ASSERT_EQ(Compile(kFixture).status, 0);
    fs::path before = fs::current_path();
    // The loader gets a bare base name and looks in the current directory, so the test has to move
    // there.
    fs::current_path(dir_ / "out");
    fixture::FreshGame();
    std::string fault = LoadGameFiles("GAME");
    // Both this and the way back come before the ASSERT, which would leave the function on a
    // failure and keep the file open and the directory changed for later tests.
    CloseDescriptionFile();
    fs::current_path(before);
    ASSERT_EQ(fault, "");
    // The checks look at values from different files, so a shift in the format of one of them
    // shows up here.
    EXPECT_EQ(world.current_room, 2);
    EXPECT_EQ(world.max_noun, 212);
    EXPECT_TRUE(world.has_scripts);
    EXPECT_EQ(world.command_start[33], 2);
    EXPECT_EQ(world.command_end[33], 3);
    EXPECT_EQ(Noun(211).location, 210);
    EXPECT_EQ(Creature(300).killed_by, 200);
    EXPECT_EQ(Command(5).verb_number, 2033);
    EXPECT_EQ(world.verb_synonyms[56], " DANCE ");
    EXPECT_EQ(world.answers[1], "PARIS");
    EXPECT_EQ(world.carried_count, 1);
    EXPECT_EQ(world.worn_count, 1);
    // The world is shared by all tests in the program and must not keep this game.
    ResetWorld();
}

TEST_F(Talebuild, TitleInstructionsAndOverridesOfTheMainFile) {
    std::string extra = R"(
[game]
title = """
   The Test
"""
colours = "yellow white blue red lightgray"
instructions = "Play well."
has_scripts = "TRUE "
carried_count = 9
max_noun = 250

[[room]]
id = "hall"

[[thing]]
id = "lamp"
location = "player"
)";
    ASSERT_EQ(Compile(extra).status, 0);
    // The colours become the first line, in capitals; the title keeps its leading blanks, and an
    // end mark closes the file.
    EXPECT_EQ(TextLines("GAME.TTL"), (std::vector<std::string>{"COLOR YELLOW WHITE BLUE RED LIGHTGRAY",
                                                               "   The Test", "END OF FILE"}));
    EXPECT_EQ(TextLines("GAME.INS"), (std::vector<std::string>{"Play well.", "END OF FILE"}));
    std::vector<std::string> main = TextLines("GAME.DA1");
    EXPECT_EQ(main[6], "250");  // the count as given, though only one noun record is written
    // A count given in the source wins over the one that could be worked out, which would be 1 for
    // the lamp.
    EXPECT_EQ(main[9], "9");
    // The blank at the end has to survive, since it decides whether the marker counts as TRUE.
    EXPECT_EQ(main[kScriptMarkerLine], "TRUE ");
    EXPECT_EQ(main[kScriptMarkerLine + 1],
              "none");  // no command index after a marker that is not exactly TRUE
    EXPECT_EQ(Output("GAME.DA3").size(), kNounRecordSize);

    // Built again without them, the old title and instructions go.
    ASSERT_EQ(Compile("[[room]]\nid = \"hall\"\n").status, 0);
    EXPECT_FALSE(fs::exists(dir_ / "out" / "GAME.TTL"));
    EXPECT_FALSE(fs::exists(dir_ / "out" / "GAME.INS"));
    EXPECT_EQ(TextLines("GAME.DA1")[kScriptMarkerLine], "FALSE");
}

TEST_F(Talebuild, SourceErrorsNameFileAndLineAndWriteNothing) {
    const std::string room = "[[room]]\nid = \"hall\"\n";
    const std::string command = room + "[[command]]\nverb = \"GET\"\n";
    std::string slots = "tokens = [";
    // Each of these tokens takes one slot, so 31 of them are one more than a command holds.
    for (int k = 0; k < 31; ++k) slots += "\"FinishTurn\", ";
    slots += "]\n";
    struct Case {
        std::string source, error;
    };
    const Case cases[] = {
        {room + "name = \n", "game.toml:3: "},  // the TOML reader's own words follow
        {command + "tokens = [\"Mesage 3\"]\n", "game.toml:5: command 1: unknown token \"Mesage\""},
        {command + "tokens = [\"ThingHeld lmap\"]\n",
         "game.toml:5: command 1: ThingHeld: unknown name \"lmap\""},
        {command + "tokens = [\"ThingHeld\"]\n",
         "game.toml:5: command 1: ThingHeld takes 1 argument, 0 given"},
        {command + "tokens = [\"ThingHeld hall\"]\n",
         "game.toml:5: command 1: ThingHeld: \"hall\" is not a thing or creature"},
        {command + "tokens = [\"ShowMessage 251\"]\n",
         "game.toml:5: command 1: ShowMessage: 251 is not a message number (1 to 250)"},
        {command + slots, "game.toml:5: command 1: the tokens need more than the 30 slots of a command"},
        {command + "tokens = [\"Reroute\"]\n",
         "game.toml:3: command 1: Reroute needs reroute = { verb = ..., noun = ..., object = ... }"},
        {command + "verb = \"GET\"\n", "game.toml:5: "},
        {room + "[[thing]]\nid = \"t\"\nweight = 70000\n",
         "game.toml:5: thing \"t\": weight is 70000, out of range -32768 to 32767"},
        {room + "north = \"cellar\"\n", "game.toml:3: room \"hall\": north: unknown name \"cellar\""},
        {room + "nrth = \"hall\"\n", "game.toml:3: unknown key \"nrth\" in room \"hall\""},
        {room + room, "game.toml:4: duplicate id \"hall\" (first used at line 1)"},
        {"[[room]]\nid = \"a\"\nnumber = 199\n" + room,
         "game.toml:4: too many rooms: \"hall\" would be number 200, beyond the last room number 199"},
        {room + "[[thing]]\nid = \"t\"\nlocation = \"t\"\n",
         "game.toml:3: thing \"t\" ends up inside itself: its locations make a cycle"},
        {room + "description = \"Caf\xC3\xA9 \xE2\x82\xAC\"\n",
         "game.toml:3: character U+20AC has no place in the PC character set"},
        {"[[thing]]\nid = \"t\"\n", "game.toml:1: the game has no room: add a [[room]] table"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        Build build = Compile(c.source);
        EXPECT_EQ(build.status, 1);
        // Only the start is compared, because some messages go on with a suggestion or with the
        // TOML reader's own words.
        EXPECT_EQ(build.errors.substr(0, c.error.size()), c.error) << build.errors;
        // One fault must give one line, without further errors that merely follow from it.
        EXPECT_EQ(std::count(build.errors.begin(), build.errors.end(), '\n'), 1) << build.errors;
        // The target directory may exist from the start of a build, but no file may be in it.
        EXPECT_TRUE(!fs::exists(dir_ / "out") || fs::is_empty(dir_ / "out"));
    }
}

TEST_F(Talebuild, AFailedBuildLeavesTheEarlierGameAsItWas) {
    ASSERT_EQ(Compile(kFixture).status, 0);
    std::string main = Output("GAME.DA1"), rooms = Output("GAME.DA2");
    // The added thing repeats the id lamp, so the source fails after a good game is already in
    // place.
    ASSERT_EQ(Compile(std::string(kFixture) + "[[thing]]\nid = \"lamp\"\n").status, 1);
    EXPECT_EQ(Output("GAME.DA1"), main);
    EXPECT_EQ(Output("GAME.DA2"), rooms);
    // Names that don't begin with GAME. would be temporary files that the failed build left
    // behind.
    for (const auto& entry : fs::directory_iterator(dir_ / "out"))
        EXPECT_EQ(entry.path().filename().string().rfind("GAME.", 0), 0u) << entry.path();
    // The five record files and the description file; this game has neither title nor
    // instructions.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_ / "out"), fs::directory_iterator()), 6);
}

// A file of the game that cannot be replaced (a directory of its name, last
// in the order of writing) leaves the whole earlier game as it was, not a
// game of two sources.
TEST_F(Talebuild, AFileThatCannotBeReplacedLeavesTheWholeOldGame) {
    ASSERT_EQ(Compile(kFixture).status, 0);
    std::vector<std::string> before;
    for (const char* name : {"GAME.DA1", "GAME.DA2", "GAME.DA3", "GAME.DA4", "GAME.DA5"})
        before.push_back(Output(name));
    // A file can't be put in the place of a directory, so this makes the replacement fail however
    // the rights are set.
    fs::remove(dir_ / "out" / "GAME.D$$");
    fs::create_directory(dir_ / "out" / "GAME.D$$");
    // The extra room changes the counts and the room records, so files taken from the new build
    // would differ from the old ones.
    Build build = Compile(std::string(kFixture) + "[[room]]\nid = \"attic\"\nname = \"Attic\"\n");
    EXPECT_EQ(build.status, 1);
    EXPECT_NE(build.errors.find("GAME.D$$: Is a directory"), std::string::npos) << build.errors;
    std::vector<std::string> after;
    for (const char* name : {"GAME.DA1", "GAME.DA2", "GAME.DA3", "GAME.DA4", "GAME.DA5"})
        after.push_back(Output(name));
    EXPECT_EQ(after, before);
    // Five files and the directory: whatever the tool wrote on the way must be gone again.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_ / "out"), fs::directory_iterator()), 6);
}

TEST_F(Talebuild, TheDocumentedExampleAndTheDemoCompileWithoutAWord) {
    const std::string root = std::string(TEST_GAMES_DIR) + "/../../";
    std::string manual = Read(root + "docs/authoring.md");
    // The first TOML block of the manual is the example; if the manual loses it, the test stops
    // here.
    std::size_t start = manual.find("```toml\n");
    ASSERT_NE(start, std::string::npos);
    // The opening fence, its language name and the line end are 8 characters.
    start += 8;
    std::string example = manual.substr(start, manual.find("```", start) - start);
    // Both sources are compiled to the same target in turn, and neither may cause even a warning.
    for (const std::string& source : {example, Read(root + "games/demo/demo.toml")}) {
        Build build = Compile(source);
        EXPECT_EQ(build.status, 0) << source.substr(0, 60);
        EXPECT_EQ(build.errors, "");
    }
}

}  // namespace

namespace {

// The player knows a game by at most 22 characters of its base name, so the
// tool writes no game that could never be found.
// A directory given as the source is said to be one, not read as a game
// without rooms.
TEST(TalebuildSource, ADirectoryIsSaidToBeOne) {
    // These tests stand outside the Talebuild class and make their own directory, kept apart by
    // the process id.
    fs::path dir = fs::temp_directory_path() / ("talebuild-dir-" + std::to_string(getpid()));
    fs::create_directories(dir / "source");
    std::string command = "cd '" + dir.string() + "' && '" TALEBUILD_PATH "' source out/GAME 2>errors.txt";
    int raw = std::system(command.c_str());
    EXPECT_EQ(WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, 1);
    std::ifstream in(dir / "errors.txt");
    std::string said((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The whole message is compared, so a second complaint about a game without rooms would fail
    // too.
    EXPECT_EQ(said, "talebuild: cannot read source: Is a directory\n");
    fs::remove_all(dir);
}

TEST(TalebuildBaseName, LongerThanTwentyTwoCharactersIsRefused) {
    fs::path dir = fs::temp_directory_path() / ("talebuild-base-" + std::to_string(getpid()));
    fs::create_directories(dir);
    std::ofstream(dir / "game.toml")
        << "[game]\nstart_room = \"hall\"\n[[room]]\nid = \"hall\"\nname = \"Hall\"\n";
    struct {
        const char* base;
        // Status 2 marks a target name that is refused, apart from the 1 that a faulty source
        // gives.
        int status;
    } cases[] = {{"ABCDEFGHIJKLMNOPQRSTUVW", 2}, {"ABCDEFGHIJKLMNOPQRSTUV", 0}, {"..", 2}, {".", 2}};
    for (const auto& c : cases) {
        std::string command =
            "cd '" + dir.string() + "' && '" TALEBUILD_PATH "' game.toml out/" + c.base + " 2>/dev/null";
        int raw = std::system(command.c_str());
        EXPECT_EQ(WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, c.status) << c.base;
        // The main file may exist only after a successful build, so a refused name must leave
        // nothing under it.
        EXPECT_EQ(fs::exists(dir / "out" / (std::string(c.base) + ".DA1")), c.status == 0) << c.base;
    }
    fs::remove_all(dir);
}

}  // namespace
