// The end of a life and of the game: the resurrection dialogue, the score of
// the status line and the closing summary.
#include "describe_fixture.h"

namespace {

constexpr int kHall = 2, kCellar = 3, kTreasury = 4;

// The last line is the description that the test gives the cellar, so a match also proves that the
// new room is described after the revival.
const std::string kRevived =
    "I'll try...but don't blame me if something goes wr@#%&&\n\n"
    "                 ---- POOF----\n\n"
    "You are engulfed in a cloud of thick orange smoke, and\n"
    "you emerge coughing and gasping, and find that\n"
    "you must start all over ...\n\n"
    "A damp cellar.\n";
const std::string kRefused = "OKay. If you're so smart, do it yourself! I'm leaving!\n";
// There is no line break after the question, because the player's answer is echoed on the same
// line.
const std::string kFirstOffer =
    "Oh dear, you seem to have gotten yourself killed.\n\n"
    "Would you like me to try to get you resurrected?.... ";
const std::string kLaterOffer =
    "Oh you clumsy oaf, you've gone and done it again!\n"
    "I don't know how long I can keep patching you up....\n"
    "Would you like me to try to get you resurrected again?.... ";

using DeathAndScore = DescribeTest;

// The offer is made while lives_used is not above max_lives: 3 of 3 still gets one, 2 of 1 does
// not. Y or YES in either case accepts. The other replies tried, an empty line and the end of
// input among them, count as a refusal.
TEST_F(DeathAndScore, ResurrectionDialogue) {
    struct Case {
        int lives_used, max_lives;
        const char* keys;
        std::string shown;  // after the opening blank line
        bool dead;
        int lives_after, room_after;
    } cases[] = {
        {1, 1, "yes\n", kFirstOffer + "YES\n\n" + kRevived, false, 2, kCellar},
        {1, 3, "y\n", kFirstOffer + "Y\n\n" + kRevived, false, 2, kCellar},
        {1, 1, "no\n", kFirstOffer + "NO\n\n" + kRefused, true, 1, kHall},
        {1, 1, "\n", kFirstOffer + "\n\n" + kRefused, true, 1, kHall},
        {1, 1, "", kFirstOffer + "\n\n" + kRefused, true, 1, kHall},  // the input has ended
        {3, 3, "y\n", kLaterOffer + "Y\n\n" + kRevived, false, 4, kCellar},
        {2, 3, "maybe\n", kLaterOffer + "MAYBE\n\n" + kRefused, true, 2, kHall},
        {2, 1, "y\n",
         "I'm all out of orange smoke, and you've used all of\nyour available lives. Better luck next "
         "time!\n",
         true, 2, kHall},
        {0, 1, "y\n", "Y\n\n" + kRevived, false, 1, kCellar},  // a count below 1 asks without words
    };
    for (const Case& c : cases) {
        // The rows share one test body, so each needs its own fixture setup and teardown.
        // Otherwise the output and state of one row would run into the next.
        SetUp();
        world.room_texts[kCellar].room_descr = UseLines({"A damp cellar."});
        world.current_room = kHall;
        world.resurrection_room = kCellar;
        world.lives_used = static_cast<int16_t>(c.lives_used);
        world.max_lives = static_cast<int16_t>(c.max_lives);
        world.player_dead = true;
        // This flag and more_commands start out true, so that clearing them can be seen. A refusal
        // clears this one and a revival leaves it set, while more_commands is cleared in each row.
        world.fresh_start_pending = true;
        driver.more_commands = true;
        InstallMemoryConsole(c.keys);
        OfferResurrection();
        std::string row = "lives " + std::to_string(c.lives_used) + " of " + std::to_string(c.max_lives) +
                          ", keys [" + c.keys + "]";
        EXPECT_EQ(Output(), "\n" + c.shown) << row;
        EXPECT_EQ(world.player_dead, c.dead) << row;
        // A revival adds one to the count, so 1 becomes 2 and 0 becomes 1. Without a revival the
        // count stays as it was.
        EXPECT_EQ(world.lives_used, c.lives_after) << row;
        EXPECT_EQ(world.current_room, c.room_after) << row;
        EXPECT_EQ(world.fresh_start_pending, !c.dead) << row;
        EXPECT_FALSE(driver.more_commands) << row << ": the rest of the line is dropped";
        TearDown();
    }
}

// The points are different powers of two, so the amount by which a total is off points to the item
// wrongly counted or missed. The ring in the closed box would add 8, the unseen cellar 2.
TEST_F(DeathAndScore, ScoreCountsVisitedRoomsTreasuresAndWhatIsWithinReach) {
    world.treasure_room = kTreasury;
    world.bonus_score = 10;
    Room(kHall).visited = true;
    Room(kHall).points = 1;
    Room(kCellar).points = 2;  // not seen
    Thing(200, "COIN", "", kTreasury);
    Noun(200).points = 4;
    Thing(201, "BOX", "", kTreasury);  // closed: what it holds does not lie in the treasury
    Thing(202, "RING", "", 201);
    Noun(202).points = 8;
    Thing(203, "LAMP", "", kCarried);
    Noun(203).points = 16;
    Thing(204, "HAT", "", kWorn);
    Noun(204).points = 32;
    Thing(205, "ROPE", "", kHall);
    Noun(205).points = 64;
    Thing(206, "GEM", "", kCellar);
    Noun(206).points = 128;
    fixture::Being(300, "CAT", kHall).points = 256;
    fixture::Being(301, "DOG", kCellar).points = 512;
    // The sum is 383: the bonus, the visited hall, the coin in the treasury, the lamp and hat on
    // the player, and the rope and cat in the hall. The ring, the gem, the dog and the cellar stay
    // out.
    EXPECT_EQ(ComputeScore(), 10 + 1 + 4 + 16 + 32 + 64 + 256);
}

TEST_F(DeathAndScore, WithoutATreasureRoomThingsNowhereScoreNothing) {
    // Zero is also the location of a thing that is nowhere. Comparing the two numbers alone would
    // put the gem in the treasure room and score its 9 points.
    world.treasure_room = 0;
    Thing(200, "GEM", "", 0);  // not yet in play
    Noun(200).points = 9;
    EXPECT_EQ(ComputeScore(), 0);
}

// The score and the possible score follow different rules. The score is 20 + 3 + 7 = 30: bonus,
// visited hall and coin. The possible total counts everything in use, seen or not, but no bonus: 3
// + 5 + 7 + 11 = 26. The score may therefore be the higher of the two.
TEST_F(DeathAndScore, Summary) {
    struct Case {
        bool dead, won;
        int max_score;
        std::string shown;
    } cases[] = {
        {false, false, 0, ""},
        {true, true, 0, "\n*** You are dead. ***\n\n\n*** Congratulations. You have won the game. ***\n\n"},
        {false, true, 50, "\n*** Congratulations. You have won the game. ***\n\n"},
    };
    for (const Case& c : cases) {
        SetUp();
        // A room named "none" counts as unused. That leaves the hall and the cellar as the two
        // locations in the summary.
        for (int r = 4; r <= world.max_room; ++r) Room(r).name = "none";
        Room(kHall).visited = true;
        Room(kHall).points = 3;
        Room(kCellar).points = 5;
        Room(9).points = 100;  // unused rooms count for nothing
        Thing(200, "COIN", "", kHall);
        Noun(200).points = 7;
        // The cat is nowhere, so its 11 points are missing from the score but still belong to the
        // possible total.
        fixture::Being(300, "CAT", 0).points = 11;
        world.bonus_score = 20;
        world.turn_count = 153;
        world.save_count = 2;
        world.restore_count = 1;
        world.player_dead = c.dead;
        world.player_won = c.won;
        world.max_score = static_cast<int16_t>(c.max_score);
        ScoreSummary();
        // A max_score above zero replaces the computed total, so the last row shows 50 instead of
        // 26.
        std::string possible = c.max_score > 0 ? std::to_string(c.max_score) : "26";
        EXPECT_EQ(Output(), c.shown +
                                "You have seen 1 locations (out of 2), in 153 turns.\n"
                                "Your score is 30 out of a possible " +
                                possible +
                                " points.\n"
                                "(This game was saved 2 times and restored 1 times.)\n");
        TearDown();
    }
}

}  // namespace
