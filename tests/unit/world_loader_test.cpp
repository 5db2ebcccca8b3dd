// The loader: a game written byte by byte loads with its fields in place, and
// each kind of damage is refused with its own one-line message.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "fixture.h"
#include "text/text.h"
#include "world/world.h"

namespace {

namespace fs = std::filesystem;

// A small game written straight in the file format: 2 rooms, 2 nouns, 1 creature, 1 command.
struct RawGame {
    // These are the highest numbers, not counts, except for the commands: rooms start at 2 and
    // nouns at 200, so 3 and 201 mean two of each.
    int max_room = 3, max_noun = 201, max_creature = 300, command_count = 1;
    std::string scripts = "TRUE";
    std::vector<std::string> number_overrides;  // replaces DA1 lines by index: "index=text"
    int description_lines = 10;
    // Kept apart from the maxima above, so that a test can write a record file shorter than the
    // main file promises.
    int room_records = 2, noun_records = 2, creature_records = 1, command_records = 1;
    ObjectNumber lamp_location = 2, box_location = 2;
    int start_room = 2;
    DescriptionRef room_text{1, 2};

    // Builds the main file line by line in the order the loader reads it. The tests edit lines by
    // position: index 4 is the maximum score, 13 the first question, 63 the script marker and 64
    // the start of the command index. A line added or moved here shifts those positions.
    std::vector<std::string> MainFileLines() const {
        std::vector<std::string> lines;
        auto number = [&](int v) { lines.push_back(std::to_string(v)); };
        auto ref = [&](DescriptionRef r) {
            number(r.first_line);
            number(r.line_count);
        };
        number(start_room);
        number(3);
        number(2);
        number(2);
        number(50);
        number(max_room);
        number(max_noun);
        number(max_creature);
        number(command_count);
        number(0);
        number(0);
        ref({0, 0});  // no introduction
        for (int q = 1; q <= 25; ++q) {
            lines.push_back(q == 1 ? "What is the password?" : "NONE");
            lines.push_back(q == 1 ? "SWORDFISH" : "NONE");
        }
        lines.push_back(scripts);
        // The 800 index lines follow only the exact marker TRUE. After any other marker the verb
        // synonyms come next, and a loader that expected the index would read them as numbers.
        if (scripts == "TRUE")
            for (int v = 0; v < 400; ++v) {
                // Verb 33 owns command 1 alone. The others get 0 to -1, a range that ends before
                // it starts and so holds no command.
                number(v == 33 ? 1 : 0);
                number(v == 33 ? 1 : -1);
            }
        for (int n = 0; n <= 105; ++n) lines.push_back(n == 33 ? "TAKE GRAB" : "none");
        for (int m = 1; m <= 250; ++m) ref(m == 7 ? DescriptionRef{3, 1} : DescriptionRef{});
        for (int r = 2; r <= max_room; ++r) {
            // Three text references for each room, then six for each noun and one for each
            // creature; the loader finds them by order alone.
            ref(r == 2 ? room_text : DescriptionRef{});
            ref({});
            ref({});
        }
        for (int n = 200; n <= max_noun; ++n)
            for (int k = 0; k < 6; ++k) ref({});
        for (int c = 300; c <= max_creature; ++c) ref({4, 1});
        return lines;
    }

    void Write(const fs::path& dir,
               const std::function<void(std::vector<std::string>&)>& edit = nullptr) const {
        fs::create_directories(dir);
        auto lines = MainFileLines();
        // The edit touches only the main file's lines; the record files below still follow the
        // fields of the game.
        if (edit) edit(lines);
        {
            std::ofstream f(dir / "GAME.DA1", std::ios::binary);
            for (auto& l : lines) f << l << "\r\n";
        }
        // Records carry no number of their own: record 0 is room 2, record 1 is room 3.
        WriteRecords(dir / "GAME.DA2", room_records, kRoomRecordSize, [&](int k, uint8_t* b) {
            RoomRecord r;
            r.name = k == 0 ? "Cellar" : "Attic";
            r.exits[kNorth] = static_cast<int16_t>(k == 0 ? 3 : 0);
            r.exits[kSouth] = static_cast<int16_t>(k == 0 ? 1005 : 2);
            r.contents_count = static_cast<int16_t>(k == 0 ? 2 : 0);
            r.light = 1;
            EncodeRoom(r, b);
        });
        WriteRecords(dir / "GAME.DA3", noun_records, kNounRecordSize, [&](int k, uint8_t* b) {
            NounRecord n;
            n.name = k == 0 ? "LAMP" : "BOX";
            n.adjective = k == 0 ? "BRASS" : " ";
            n.position = "none";
            n.location = k == 0 ? lamp_location : box_location;
            n.weight = 5;
            n.light_source = k == 0;
            n.is_open = k == 1;
            n.has_synonyms = k == 0;
            n.synonyms = " LAMP LANTERN ";
            EncodeNoun(n, b);
        });
        // The name is in mixed case on purpose: the loader has to find it when it looks for
        // GAME.DA4.
        WriteRecords(dir / "Game.da4", creature_records, kCreatureRecordSize, [&](int, uint8_t* b) {
            CreatureRecord c;
            c.name = "BAT";
            c.location = 3;
            c.gender = 2;
            EncodeCreature(c, b);
        });
        WriteRecords(dir / "GAME.DA5", command_records, kCommandRecordSize, [&](int, uint8_t* b) {
            CommandRecord c;
            c.verb = "GET";
            c.noun = "LAMP";
            c.object = "ANY";
            c.tokens[1] = 17;
            c.tokens[2] = 200;
            EncodeCommand(c, b);
        });
        // The description lines count from 0, so ten lines have the numbers 0 to 9.
        WriteRecords(dir / "GAME.D$$", description_lines, kDescriptionLineSize,
                     [&](int k, uint8_t* b) { EncodeString("line " + std::to_string(k), 80, b); });
    }

    static void WriteRecords(const fs::path& path, int count, std::size_t size,
                             const std::function<void(int, uint8_t*)>& fill) {
        // The buffer starts as zeros and each record is encoded at its own offset, record size
        // times k. A count of 0 still creates the file, only empty.
        std::vector<uint8_t> bytes(size * static_cast<std::size_t>(count));
        for (int k = 0; k < count; ++k) fill(k, bytes.data() + size * static_cast<std::size_t>(k));
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
};

class Loader : public ::testing::Test {
  protected:
    fs::path dir = fs::temp_directory_path() / ("taleplay_loader_" + std::to_string(::getpid()));
    fs::path old = fs::current_path();
    void SetUp() override {
        fs::remove_all(dir);
        fixture::FreshGame();
    }
    // Goes back to the old directory first, since a test may end while still inside the one to be
    // deleted. The description file is closed here because a successful load leaves it open.
    void TearDown() override {
        fs::current_path(old);
        fs::remove_all(dir);
        CloseDescriptionFile();
    }
    // LoadGameFiles takes a bare name and looks in the current directory, so that is switched for
    // the call and put back before returning. The result is the fault message, empty when the game
    // loaded.
    std::string Load(const RawGame& game,
                     const std::function<void(std::vector<std::string>&)>& edit = nullptr) {
        game.Write(dir, edit);
        fs::current_path(dir);
        std::string fault = LoadGameFiles("GAME");
        fs::current_path(old);
        return fault;
    }
};

TEST_F(Loader, LoadsEveryItemInPlace) {
    ASSERT_EQ(Load(RawGame{}), "");
    EXPECT_EQ(world.start_room, 2);
    // Loading also puts the player in the start room; the file has no separate entry for it.
    EXPECT_EQ(world.current_room, 2);
    EXPECT_EQ(world.treasure_room, 3);
    EXPECT_EQ(world.max_lives, 2);
    EXPECT_EQ(world.max_score, 50);
    EXPECT_EQ(world.questions[1].view(), "What is the password?");
    EXPECT_EQ(world.answers[1].view(), "SWORDFISH");
    EXPECT_TRUE(world.has_scripts);
    EXPECT_EQ(world.command_start[33], 1);
    EXPECT_EQ(world.command_end[33], 1);
    EXPECT_EQ(world.command_end[0], -1);
    EXPECT_EQ(world.verb_synonyms[33].view(), "TAKE GRAB");
    EXPECT_EQ(world.messages[7].first_line, 3);
    EXPECT_EQ(RoomTextsOf(2).room_descr.line_count, 2);
    EXPECT_EQ(CreatureTextOf(300).first_line, 4);
    EXPECT_EQ(Room(2).name.view(), "Cellar");  // the first record is room 2
    EXPECT_EQ(Room(2).exits[kSouth], 1005);
    EXPECT_EQ(Room(3).name.view(), "Attic");
    EXPECT_EQ(Noun(200).name.view(), "LAMP");  // the first record is noun 200
    EXPECT_EQ(Noun(200).adjective.view(), "BRASS");
    EXPECT_TRUE(Noun(201).is_open);
    EXPECT_EQ(Creature(300).name.view(), "BAT");
    EXPECT_EQ(Creature(300).gender, 2);
    EXPECT_EQ(Command(1).verb.view(), "GET");
    EXPECT_EQ(Command(1).tokens[2], 200);
    // These numbers come from a lookup by name and cannot be worked out from the suffix: 26 gives
    // 57, while 2 gives 58.
    EXPECT_EQ(VerbNumber("DUMMY_VERB26"), 57);
    EXPECT_EQ(VerbNumber("DUMMY_VERB2"), 58);
}

// A trailing blank or small letters are enough to make a game without scripts. That is no fault:
// the load succeeds and goes on with the verb synonyms.
TEST_F(Loader, ScriptMarkerMustBeExactlyTrue) {
    for (const char* marker : {"FALSE", "TRUE ", "true"}) {
        RawGame game;
        game.scripts = marker;
        game.command_records = 0;  // no command file is opened
        SCOPED_TRACE(marker);
        ASSERT_EQ(Load(game), "");
        EXPECT_FALSE(world.has_scripts);
        fs::remove_all(dir);
    }
}

// A last creature below 300 means that there are none, so the missing file must not be reported.
// Write still leaves an empty one, which is why it is removed by hand.
TEST_F(Loader, NoCreaturesNeedsNoCreatureFile) {
    RawGame game;
    game.max_creature = 0;
    game.creature_records = 0;
    game.Write(dir);
    fs::remove(dir / "Game.da4");
    fs::current_path(dir);
    EXPECT_EQ(LoadGameFiles("GAME"), "");
}

// An overlong question is shortened to 80 characters and is no damage; the lines after it are
// still read in their places.
TEST_F(Loader, LongLinesAreCut) {
    std::string fault = Load(RawGame{}, [](std::vector<std::string>& lines) {
        lines[13] = std::string(100, 'Q');  // question 1
    });
    ASSERT_EQ(fault, "");
    EXPECT_EQ(world.questions[1].size(), 80u);
}

TEST_F(Loader, DamagedGamesAreRefused) {
    struct Case {
        const char* what;
        std::function<void(RawGame&)> change;
        std::function<void(std::vector<std::string>&)> edit;
        std::string message;
    };
    std::vector<Case> cases = {
        {"short noun file", [](RawGame& g) { g.noun_records = 1; }, nullptr,
         "GAME.DA3: 1 noun records, 2 needed"},
        {"short room file", [](RawGame& g) { g.room_records = 1; }, nullptr,
         "GAME.DA2: 1 room records, 2 needed"},
        {"too many rooms", [](RawGame& g) { g.max_room = 200; }, nullptr,
         "GAME.DA1: 200 is out of range for the last room (2 to 199)"},
        {"too many nouns", [](RawGame& g) { g.max_noun = 300; }, nullptr,
         "GAME.DA1: 300 is out of range for the last noun (-32768 to 299)"},
        {"too many creatures", [](RawGame& g) { g.max_creature = 400; }, nullptr,
         "GAME.DA1: 400 is out of range for the last creature (-32768 to 399)"},
        {"too many commands", [](RawGame& g) { g.command_count = 401; }, nullptr,
         "GAME.DA1: 401 is out of range for the command count (-32768 to 400)"},
        {"no room", [](RawGame& g) { g.max_room = 1; }, nullptr,
         "GAME.DA1: 1 is out of range for the last room (2 to 199)"},
        {"start room is no room", [](RawGame& g) { g.start_room = 9; }, nullptr,
         "GAME.DA1: the start room 9 is no room"},
        {"not a number", nullptr, [](std::vector<std::string>& l) { l[4] = "fifty"; },
         "GAME.DA1: line 5 (maximum score) is not a number from -32768 to 32767"},
        {"number too large", nullptr, [](std::vector<std::string>& l) { l[4] = "40000"; },
         "GAME.DA1: line 5 (maximum score) is not a number from -32768 to 32767"},
        {"main file ends early", nullptr, [](std::vector<std::string>& l) { l.resize(30); },
         "GAME.DA1: ends at line 30, answer missing"},
        {"text past the end",
         [](RawGame& g) {
             g.room_text = {9, 2};
         },
         nullptr, "GAME.DA1: the text of room 2 ends at line 10, past the end of GAME.D$$ (10 lines)"},
        {"containment cycle",
         [](RawGame& g) {
             // The lamp lies in the box and the box in the lamp, so following the containers from
             // either one never reaches a room.
             g.lamp_location = 201;
             g.box_location = 200;
         },
         nullptr, "GAME.DA3: noun 200 is part of a containment cycle"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        RawGame game;
        if (c.change) c.change(game);
        EXPECT_EQ(Load(game, c.edit), c.message);
        fs::remove_all(dir);
        // A refused load may have filled part of the world already; the next case must not start
        // with it.
        ResetWorld();
    }
}

TEST_F(Loader, MissingFilesAreNamed) {
    struct {
        const char* file;
        const char* message;
    } cases[] = {
        {"GAME.DA3", "GAME.DA3: file not found"},
        {"Game.da4", "GAME.DA4: file not found"},
        {"GAME.DA5", "GAME.DA5: file not found"},
        {"GAME.D$$", "GAME.D$$: file not found"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.file);
        // All files are written again for each case, so exactly one is missing every time.
        RawGame{}.Write(dir);
        fs::remove(dir / c.file);
        fs::current_path(dir);
        EXPECT_EQ(LoadGameFiles("GAME"), c.message);
        fs::current_path(old);
        fs::remove_all(dir);
    }
}

// The main file is read in blocks of 64 KB: a number line that the end of a
// block cuts is read as any other. A long first question moves the end of
// the first block over each byte of the command index's first lines, whose
// numbers have every length and sign.
TEST_F(Loader, NumbersAcrossTheEndOfARead) {
    constexpr int kIndexLine = 64;  // the command index's first line
    auto index_value = [](int line) {
        return (line * 7919 % 32768) / (1 << (line % 16)) - (line % 3 == 0 ? 2000 : 0);
    };
    auto edit_for = [&](std::size_t question_bytes) {
        // Captures by value, because question_bytes is gone once edit_for has returned.
        return [=](std::vector<std::string>& lines) {
            lines[13] = std::string(question_bytes, 'Q');
            for (int k = 0; k < 800; ++k) lines[kIndexLine + k] = std::to_string(index_value(k));
        };
    };
    std::vector<std::string> lines = RawGame{}.MainFileLines();
    // With an empty question the sum below is the size of everything else before the index,
    // counting two bytes of line end for each line.
    edit_for(0)(lines);
    std::size_t before_index = 0;
    for (int k = 0; k < kIndexLine; ++k) before_index += lines[k].size() + 2;
    for (std::size_t into_index = 0; into_index < 40; ++into_index) {
        SCOPED_TRACE(into_index);
        // This question length puts the index at byte 65536 - into_index, so the first block ends
        // into_index bytes inside it. The first line is "-2000" and its line end, seven bytes: at
        // 3 the cut falls within the number, at 6 between the carriage return and the line feed.
        ASSERT_EQ(Load(RawGame{}, edit_for(65536 - before_index - into_index)), "");
        EXPECT_EQ(world.questions[1], std::string(80, 'Q'));
        for (int v = 0; v < 400; ++v) {
            ASSERT_EQ(world.command_start[v], index_value(2 * v)) << v;
            ASSERT_EQ(world.command_end[v], index_value(2 * v + 1)) << v;
        }
        fs::remove_all(dir);
        // Without this the values of the round before, which are the same, could hide a number
        // that was not read.
        ResetWorld();
    }
}

}  // namespace
