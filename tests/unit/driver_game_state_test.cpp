// The game state as one value: a snapshot restores every part that play
// changes, and the random numbers go on as they did.
#include <gtest/gtest.h>

#include <array>
#include <random>
#include <string>
#include <vector>

#include "console/console.h"
#include "driver/driver.h"
#include "fixture.h"
#include "parser/parser.h"
#include "script/actions.h"
#include "script/tokens.h"
#include "text/text.h"
#include "verbs/verbs.h"

namespace {

void SmallWorld() {
    fixture::FreshGame();
    fixture::Size(3, 201, 300);
    fixture::Place(2, "HALL");
    fixture::Place(3, "CELLAR");
    fixture::StartIn(2);
    fixture::Thing(200, "LAMP", 2);
    fixture::Thing(201, "BOX", 2);
    fixture::Being(300, "TROLL", 3);
}

// Play as a few lines of commands would change it, in every subsystem.
void ChangeEverything() {
    MoveThing(200, kCarried);
    Room(2).exits[kNorth] = 3;
    Room(3).visited = true;
    Noun(201).is_open = true;
    Noun(201).position = "UNDER THE TABLE";
    Creature(300).anger = 2;
    Creature(300).follows_player = true;
    world.current_room = 3;
    world.turn_count = 7;
    world.bonus_score = 10;
    world.lives_used = 2;
    world.flags[5] = true;
    world.counters[1] = 3;
    world.variables[25] = -5;
    world.player_dead = true;
    parser.last_noun_word = "LAMP";
    parser.command.verb_word = "GET";
    driver.previous_line = "GET LAMP";
    driver.quit_requested = true;
    fixture::TestTurn().outcome.command_pending = true;
    script_state.typed_number = 42;
    console.pager.Restart(12);
    console.text_colour = 15;
    RandomBelow(1000);
}

TEST(GameState, ASnapshotRestoresWhatPlayChanged) {
    SmallWorld();
    RandomBelow(1000);
    Snapshot before = TakeSnapshot();
    std::vector<int> draws_before;
    for (int k = 0; k < 5; ++k) draws_before.push_back(RandomBelow(1000));
    RestoreSnapshot(before);
    ChangeEverything();
    Snapshot changed = TakeSnapshot();
    EXPECT_NE(changed, before);
    RestoreSnapshot(before);
    EXPECT_EQ(TakeSnapshot(), before);
    EXPECT_EQ(Noun(200).location, 2);
    EXPECT_EQ(ContentsCount(kCarried), 0);
    EXPECT_EQ(Room(2).exits[kNorth], 0);
    EXPECT_FALSE(Noun(201).is_open);
    EXPECT_EQ(Noun(201).position, "");
    EXPECT_EQ(Creature(300).anger, 0);
    EXPECT_EQ(world.current_room, 2);
    EXPECT_EQ(world.turn_count, 0);
    EXPECT_FALSE(world.flags[5]);
    EXPECT_EQ(world.variables[25], 0);
    EXPECT_FALSE(world.player_dead);
    EXPECT_EQ(parser.last_noun_word, "");
    EXPECT_EQ(driver.previous_line, " ");
    EXPECT_FALSE(driver.quit_requested);
    EXPECT_EQ(script_state.typed_number, 0);
    EXPECT_EQ(console.pager.lines, 0);
    EXPECT_EQ(console.text_colour, 3);
    std::vector<int> draws_after;
    for (int k = 0; k < 5; ++k) draws_after.push_back(RandomBelow(1000));
    EXPECT_EQ(draws_after, draws_before);
    RestoreSnapshot(changed);
    EXPECT_EQ(TakeSnapshot(), changed);
    EXPECT_EQ(Noun(201).position, "UNDER THE TABLE");
    EXPECT_EQ(world.variables[25], -5);
}

TEST(GameState, ASnapshotWrittenOverAnOlderOneHasTheSameBytesAsANewOne) {
    SmallWorld();
    ChangeEverything();
    Snapshot reused = TakeSnapshot();  // longer texts than the state below will hold
    Noun(201).position = "ON";
    driver.previous_line = "N";
    parser.last_noun_word.clear();
    TakeSnapshot(reused);
    EXPECT_EQ(reused, TakeSnapshot());
    Snapshot other_size(3, 0xFF);
    TakeSnapshot(other_size);
    EXPECT_EQ(other_size, TakeSnapshot());
}

// The delta an update made leads from the updated snapshot back to the older one.
void ExpectLeadsBack(const Snapshot& updated, const std::vector<uint8_t>& back, const Snapshot& older,
                     const char* what) {
    Snapshot undone = updated;
    ApplySnapshotDelta(undone, back);
    EXPECT_EQ(undone, older) << what;
}

// What the undo history does each turn: the newest snapshot brought up to
// the state in place has the bytes of a new one, and the delta made on the
// way leads back (the part that changes with every line is kept in it whole).
TEST(GameState, ASnapshotUpdatedInPlaceIsANewOneAndItsDeltaLeadsBack) {
    struct Case {
        const char* what;
        void (*play)();
    } cases[] = {
        {"nothing", [] {}},
        {"everything", ChangeEverything},
        {"shorter texts, a thing moved",
         [] {
             Noun(201).position = "ON";
             driver.previous_line = "N";
             parser.last_noun_word.clear();
             MoveThing(201, kCarried);
         }},
        {"the random table used up",
         [] {
             for (int k = 0; k < 1000; ++k) RandomBelow(6);
         }},
    };
    for (const Case& c : cases) {
        SmallWorld();
        ChangeEverything();
        const Snapshot older = TakeSnapshot();
        c.play();
        Snapshot updated = older;
        SnapshotDeltaWriter back;
        UpdateSnapshot(updated, back);
        EXPECT_EQ(updated, TakeSnapshot()) << c.what;
        ExpectLeadsBack(updated, back.Finish(), older, c.what);
    }
    Snapshot other_game(3, 0xFF);
    const Snapshot before = other_game;
    SnapshotDeltaWriter back;
    UpdateSnapshot(other_game, back);
    EXPECT_EQ(other_game, TakeSnapshot());
    ApplySnapshotDelta(other_game, back.Finish());
    EXPECT_EQ(other_game, before);
}

// Each write of play marks its record, and the update from the marks (checked
// against a comparison of every record, as in every test) gives the same
// snapshot and the same delta back.
TEST(GameState, AnUpdateFromTheChangeMarksIsTheFullComparisons) {
    struct Case {
        const char* what;
        void (*play)();
    } cases[] = {
        {"nothing", [] {}},
        {"a thing put in another", [] { MoveThing(200, 201); }},
        {"a creature placed", [] { SetLocation(300, 2); }},
        {"a thing placed, its position forgotten", [] { SetLocation(201, 3); }},
        {"opened, locked",
         [] {
             SetOpenState(201, true);
             SetLockState(200, true);
         }},
        {"a passage both ways", [] { AlterExit(1, 3, false); }},
        {"won, the room forgotten",
         [] {
             DeclareWin();
             ForgetVisit(3);
         }},
        {"a follower",
         [] {
             SetFollowing(300, true);
             MoveFollowers(3, 2);
         }},
        {"a creature's anger forgotten", [] { CreaturesTurn(); }},
        {"an older state restored", [] { RestoreSnapshot(TakeSnapshot()); }},
        {"a random draw", [] { RandomBelow(6); }},
        {"the random generator seeded", [] { SeedRandom(99); }},
    };
    for (const Case& c : cases) {
        SmallWorld();
        Creature(300).anger = 2;
        Noun(201).position = "UNDER THE LAMP";
        Snapshot newest;
        SnapshotDeltaWriter back;
        UpdateSnapshot(newest, back);  // the first is written whole, and the marks cleared
        const Snapshot older = newest;
        c.play();
        UpdateSnapshot(newest, back);
        EXPECT_EQ(newest, TakeSnapshot()) << c.what;
        ExpectLeadsBack(newest, back.Finish(), older, c.what);
    }
}

// Random play, as many lines of commands would change the state: each text
// of the line part given a random length (empty, short, full, cut), things
// moved, positions written, random draws, flags set.
struct RandomPlay {
    std::mt19937 rng;
    std::string Text(std::size_t capacity) {
        std::string t(std::uniform_int_distribution<std::size_t>(0, capacity + 3)(rng), 'A');
        for (char& c : t) c = static_cast<char>('A' + rng() % 26);
        return t;
    }
    void Line() {
        driver.input_line = Text(80);
        driver.previous_line = Text(80);
        driver.current_command = Text(80);
        parser.command.verb_word = Text(22);
        parser.command.noun_word = Text(22);
        parser.command.object_word = rng() % 3 ? "" : Text(22);
        parser.last_noun_word = Text(22);
        driver.addressee.name_word = rng() % 4 ? "" : Text(22);
        world.turn_count = static_cast<int16_t>(world.turn_count + 1);
        if (rng() % 3 == 0) MoveThing(static_cast<ObjectNumber>(200 + rng() % 2), rng() % 2 ? kCarried : 3);
        if (rng() % 4 == 0) {
            Noun(201).position = Text(22);
            MarkRecordChanged(201);
        }
        if (rng() % 5 == 0) RandomBelow(6);
        if (rng() % 5 == 0) world.flags[rng() % 256] = true;
    }
};

// Random play over many lines: every level the history keeps, pushed by
// updating the newest snapshot in place, comes back as a new snapshot of
// that moment would have it, and restores to that state.
TEST(GameState, RandomLinesUndoneGiveBackEveryStateExactly) {
    RandomPlay play{std::mt19937(2026)};
    SmallWorld();
    SnapshotStack history(40);
    std::vector<Snapshot> states;
    for (int line = 0; line < 60; ++line) {
        play.Line();
        states.push_back(TakeSnapshot());
        history.PushUpdate(UpdateSnapshot, "LINE");
    }
    for (std::size_t k = states.size(); k-- > states.size() - history.levels();) {
        const UndoLevel level = history.Pop();
        ASSERT_EQ(level.snapshot, states[k]) << "level " << k;
        RestoreSnapshot(level.snapshot);
        ASSERT_EQ(TakeSnapshot(), states[k]) << "restored " << k;
    }
    EXPECT_TRUE(history.empty());
}

// The states a stack should hold, newest last, at most `levels` of them.
struct ExpectedStack {
    std::size_t levels;
    std::vector<UndoLevel> kept;
    void Push(Snapshot snapshot, std::string line) {
        kept.push_back({std::move(snapshot), std::move(line)});
        if (kept.size() > levels) kept.erase(kept.begin());
    }
};

// What /undo N and /redo N do: the newest levels of one stack, each checked
// against what it should be, go to the other, and the game takes the last.
void MoveExpectedLines(SnapshotStack& from, SnapshotStack& to, ExpectedStack& expected_from,
                       ExpectedStack& expected_to, int count) {
    Snapshot current = TakeSnapshot();
    for (int moved = 0; moved < count && !from.empty(); ++moved) {
        ASSERT_EQ(from.size(), expected_from.kept.size());
        UndoLevel level = from.Pop();
        ASSERT_EQ(level.snapshot, expected_from.kept.back().snapshot);
        ASSERT_EQ(level.line, expected_from.kept.back().line);
        expected_from.kept.pop_back();
        expected_to.Push(current, level.line);
        to.Push({std::move(current), level.line});
        current = std::move(level.snapshot);
    }
    RestoreSnapshot(current);
    ASSERT_EQ(TakeSnapshot(), current);
}

// Many random sessions of lines, /undo N, /redo N and restores of earlier
// states mixed, over histories of a few levels and of many: every level
// either stack gives back is the snapshot taken at its moment, and its line.
TEST(GameState, RandomSessionsOfUndoAndRedoGiveBackEveryStateExactly) {
    for (unsigned session = 0; session < 40; ++session) {
        RandomPlay play{std::mt19937(session)};
        const std::size_t levels = std::array<std::size_t, 5>{1, 2, 3, 7, 40}[session % 5];
        SmallWorld();
        SnapshotStack undo(levels), redo(levels);
        ExpectedStack expected_undo{levels, {}}, expected_redo{levels, {}};
        std::vector<Snapshot> seen;
        for (int step = 0; step < 150; ++step) {
            const unsigned what = play.rng() % 10;
            const int count = 1 + static_cast<int>(play.rng() % 4);
            if (what < 6) {  // a line: the state before it remembered, what /redo had forgotten
                const std::string line = "LINE " + std::to_string(step);
                expected_undo.Push(TakeSnapshot(), line);
                undo.PushUpdate(UpdateSnapshot, line);
                redo.Clear();
                expected_redo.kept.clear();
                play.Line();
            } else if (what < 8) {
                MoveExpectedLines(undo, redo, expected_undo, expected_redo, count);
            } else if (what < 9) {
                MoveExpectedLines(redo, undo, expected_redo, expected_undo, count);
            } else if (!seen.empty()) {  // a saved game restored
                RestoreSnapshot(seen[play.rng() % seen.size()]);
            }
            if (HasFatalFailure()) return;
            ASSERT_EQ(undo.size(), expected_undo.kept.size()) << "session " << session << " step " << step;
            ASSERT_EQ(redo.size(), expected_redo.kept.size()) << "session " << session << " step " << step;
            seen.push_back(TakeSnapshot());
        }
        MoveExpectedLines(undo, redo, expected_undo, expected_redo, 1000);
        if (HasFatalFailure()) return;
        EXPECT_TRUE(undo.empty());
    }
}

TEST(GameStateDeathTest, AWriteWithoutItsMarkStopsTheUpdateNamingTheRecord) {
    SmallWorld();
    Snapshot newest;
    SnapshotDeltaWriter back;
    UpdateSnapshot(newest, back);
    Creature(300).provocations = 1;
    EXPECT_DEATH(UpdateSnapshot(newest, back),
                 "creature 300 changed its points, contents count, provocations");
}

TEST(GameStateDeathTest, ARandomDrawWithoutItsMarkStopsTheUpdate) {
    SmallWorld();
    Snapshot newest;
    SnapshotDeltaWriter back;
    UpdateSnapshot(newest, back);
    RandomGenerator()();
    EXPECT_DEATH(UpdateSnapshot(newest, back), "the random generator changed without a mark");
}

TEST(GameState, ResetProgramForgetsTheGame) {
    SmallWorld();
    ChangeEverything();
    ResetProgram();
    EXPECT_EQ(world.turn_count, 0);
    EXPECT_EQ(world.max_room, 0);
    EXPECT_EQ(parser.last_noun_word, "");
    EXPECT_FALSE(driver.quit_requested);
    EXPECT_EQ(console.text_colour, 3);
}

}  // namespace
