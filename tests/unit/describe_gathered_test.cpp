// Room descriptions and listings gathered and handed on in pieces show, on
// the screen and on paper, what writing them one operation at a time shows,
// screenful pauses included: random worlds, texts and page counts.
#include <random>
#include <string>
#include <vector>

#include "console/console.h"
#include "describe_fixture.h"

namespace {

constexpr int kLastNoun = 209;
constexpr int kMaxDepth = kNounCapacity - kFirstNoun + 2;

// The listings and the description written one operation at a time, as the
// game's rules say, for the comparison.
void ListOneByOne(ObjectNumber location, int depth) {
    if (ContentsCount(location) < 1 || depth > kMaxDepth) return;
    for (int n = kFirstNoun; n <= world.max_noun; ++n) {
        const NounRecord& thing = Noun(n);
        if (thing.location != location) continue;
        PauseIfPageFull();
        std::string line(2 * static_cast<std::size_t>(depth), ' ');
        line += thing.short_description.view();
        if (depth == 1 && thing.position != "none") line += " (" + thing.position + ")";
        if (depth > 1) line += " (in the " + ObjectName(location) + ")";
        GameWrite(line);
        GameBlankLine();
        console.pager.Count(1);
        if (thing.is_open) ListOneByOne(static_cast<ObjectNumber>(n), depth + 1);
    }
}

void CreaturesOneByOne(ObjectNumber location) {
    for (int c = kFirstCreature; c <= world.max_creature; ++c) {
        if (Creature(c).location != location) continue;
        PauseIfPageFull();
        GameWriteLine("  " + Creature(c).short_description);
        console.pager.Count(1);
    }
}

void LookOneByOne(const std::vector<std::string>& file, DescriptionRef text) {
    if (console.transcript_on) GameWriteLine("<< " + Room(world.current_room).name + " >>");
    console.pager.Count(2);
    for (int i = 0; i < text.line_count; ++i) {
        PauseIfPageFull();
        GameWriteLine(file[static_cast<std::size_t>(text.first_line - 1 + i)]);
        console.pager.Count(1);
    }
    ListOneByOne(world.current_room, 1);
    CreaturesOneByOne(world.current_room);
}

class GatheredTest : public DescribeTest {
  protected:
    // A random world: things in the rooms, carried, inside each other (even
    // round a cycle) and open or shut, some with long texts; creatures here
    // and there.
    void RandomWorld() {
        const char* texts[] = {"a lamp", "a box", " ",
                               "an old brass key with a very long description that fills "
                               "most of the line of eighty"};
        const char* positions[] = {"none", "none", "under the table"};
        for (int n = kFirstNoun; n <= kLastNoun; ++n) {
            int where = Pick(4) == 0   ? 1
                        : Pick(3) == 0 ? 2 + Pick(2)
                                       : kFirstNoun + Pick(kLastNoun - kFirstNoun + 1);
            NounRecord& noun =
                Thing(n, ("THING" + std::to_string(n)).c_str(), texts[Pick(4)], where, Pick(3) != 0);
            noun.position = positions[Pick(3)];
        }
        for (int c = kFirstCreature; c <= world.max_creature; ++c) {
            Creature(c).short_description = texts[Pick(4)];
            Creature(c).location = static_cast<ObjectNumber>(2 + Pick(3));
            MarkRecordChanged(c);
        }
    }
    int Pick(int range) { return static_cast<int>(random_() % static_cast<unsigned>(range)); }

    // What `write` shows from a page count of `lines`, with the paper too
    // when `paper`; RETURN answers every pause.
    std::string Shown(void (*write)(), int lines, bool paper) {
        InstallMemoryConsole(std::string(2000, '\n'));
        if (paper) UsePrinter();
        console.pager.Restart(lines);
        write();
        std::string shown = Output() + "|" + std::to_string(console.pager.lines);
        StopTranscript();  // the paper closed, so that it can be read
        return paper ? shown + "|" + Paper() : shown;
    }

    std::mt19937 random_{25};
};

TEST_F(GatheredTest, ListingsShowWhatTheirOperationsOneByOneShow) {
    static ObjectNumber holder;
    static int depth;
    for (int round = 0; round < 300; ++round) {
        SetUp();
        RandomWorld();
        holder = static_cast<ObjectNumber>(Pick(2) ? 2 : kFirstNoun + Pick(kLastNoun - kFirstNoun + 1));
        depth = 1 + Pick(2);
        int lines = Pick(26);
        bool paper = Pick(4) == 0;
        std::string expected = Shown([] { ListOneByOne(holder, depth); }, lines, paper);
        EXPECT_EQ(Shown([] { ListContents(holder, depth); }, lines, paper), expected)
            << "round " << round << ", holder " << holder << ", depth " << depth;
        expected = Shown([] { CreaturesOneByOne(holder); }, lines, paper);
        EXPECT_EQ(Shown([] { ListCreatures(holder); }, lines, paper), expected) << "round " << round;
        TearDown();
    }
}

TEST_F(GatheredTest, ALookShowsWhatItsOperationsOneByOneShow) {
    static std::vector<std::string> file;
    static DescriptionRef text;
    for (int round = 0; round < 300; ++round) {
        SetUp();
        file.clear();
        for (int i = 1; i <= 40; ++i)
            file.push_back(Pick(5) == 0   ? " "
                           : Pick(5) == 0 ? "costs $5 or #4"
                                          : "Line " + std::to_string(i));
        UseLines(file);
        RandomWorld();
        // Shown three times from different page counts: the text may come
        // from what the first showing kept.
        text = DescriptionRef{static_cast<int16_t>(1 + Pick(30)), static_cast<int16_t>(1 + Pick(10))};
        RoomTextsOf(2).room_descr = text;
        for (int again = 0; again < 3; ++again) {
            int lines = Pick(20);
            bool paper = Pick(4) == 0;
            std::string expected = Shown([] { LookOneByOne(file, text); }, lines, paper);
            std::string shown = Shown(
                [] {
                    parser.command.verb_word = "LOOK";
                    DescribeRoom(parser.command);
                },
                lines, paper);
            EXPECT_EQ(shown, expected)
                << "round " << round << ", text " << text.first_line << "+" << text.line_count;
        }
        TearDown();
    }
}

}  // namespace
