// The undo history's snapshots: deltas that rebuild the older snapshot
// exactly, stay small for small changes, and a stack that forgets beyond its levels.
#include <gtest/gtest.h>

#include "driver/undo_history.h"

namespace {

// Checks the undo history in two halves: the deltas between two snapshots, and the stack that
// hands snapshots back. Deltas are tested by a round trip, from a base to a target and back to
// equality, and by their size. The stack is filled either with whole snapshots or by updating its
// newest one in place, and both ways must pass the same check of what comes back.
Snapshot Bytes(std::size_t size, uint8_t fill = 0) { return Snapshot(size, fill); }

// The k-th of the stack tests' states: 64 bytes of k, with byte k zero.
Snapshot State(uint8_t k) {
    // Two neighbouring states differ in each of their 64 bytes: from state 4 to state 5, byte 4
    // goes from 0 to 5, byte 5 from 4 to 0 and the others from 4 to 5.
    Snapshot s = Bytes(64, k);
    s[k] = 0;
    return s;
}

// A stack of three levels that was given states 1 to 5 gives back 5, 4 and 3.
void ExpectTheNewestThreeOfFive(SnapshotStack& stack) {
    EXPECT_EQ(stack.size(), 3u);
    for (uint8_t k = 5; k >= 3; --k) {
        UndoLevel level = stack.Pop();
        EXPECT_EQ(level.snapshot, State(k)) << int(k);
        EXPECT_EQ(level.line, "LINE " + std::to_string(k));
    }
    EXPECT_TRUE(stack.empty());
}

TEST(UndoHistory, ADeltaTurnsOneSnapshotIntoTheOther) {
    Snapshot base = Bytes(1000);
    // The cast keeps k * 7 modulo 256, so neighbouring bytes differ and a run copied from the
    // wrong offset would show.
    for (std::size_t k = 0; k < base.size(); ++k) base[k] = static_cast<uint8_t>(k * 7);
    struct Case {
        const char* what;
        Snapshot to;
    } cases[] = {
        {"the same", base},
        {"one byte changed",
         [&] {
             Snapshot s = base;
             s[500] ^= 1;
             return s;
         }()},
        {"first and last changed",
         [&] {
             Snapshot s = base;
             s[0] ^= 1;
             s[999] ^= 1;
             return s;
         }()},
        {"changes with short gaps",
         [&] {
             Snapshot s = base;
             for (int k : {10, 12, 15, 40, 41}) s[k] ^= 0xFF;
             return s;
         }()},
        {"everything changed", Bytes(1000, 0xAB)},
        {"longer",
         [&] {
             Snapshot s = base;
             s.resize(1500, 9);
             return s;
         }()},
        {"shorter",
         [&] {
             Snapshot s = base;
             s.resize(10);
             s[3] = 0;
             return s;
         }()},
        {"empty", Snapshot()},
    };
    for (const Case& c : cases) {
        Snapshot rebuilt = base;
        ApplySnapshotDelta(rebuilt, SnapshotDelta(base, c.to));
        EXPECT_EQ(rebuilt, c.to) << c.what;
    }
}

TEST(UndoHistory, ASmallChangeKeepsASmallDelta) {
    Snapshot from = Bytes(100000), to = from;
    to[40000] = 1;
    to[40002] = 2;
    to[90000] = 3;
    // Three changed bytes, far apart in 100000, must fit in 16 bytes, so the delta's size has to
    // follow the changes and not the snapshot's length.
    EXPECT_LE(SnapshotDelta(from, to).size(), 16u);
    EXPECT_LE(SnapshotDelta(from, from).size(), 4u);
}

TEST(UndoHistory, TheStackGivesBackItsSnapshotsNewestFirstAndForgetsTheOldest) {
    SnapshotStack stack(3);
    EXPECT_TRUE(stack.empty());
    for (uint8_t k = 1; k <= 5; ++k) stack.Push({State(k), "LINE " + std::to_string(k)});
    ExpectTheNewestThreeOfFive(stack);
    // The stack is empty here, so the first push has no older snapshot to replace; the second
    // replaces the 7s, and their buffer is what comes back in place of the 8s.
    Snapshot buffer = Bytes(64, 7);
    stack.Push(buffer, "FIRST");
    buffer = Bytes(64, 8);
    stack.Push(buffer, "SECOND");
    EXPECT_EQ(buffer, Bytes(64, 7)) << "the buffer of the snapshot it replaced comes back";
    EXPECT_EQ(stack.Pop().snapshot, Bytes(64, 8));
    EXPECT_EQ(stack.Pop().snapshot, Bytes(64, 7));
    stack.Push({Bytes(8, 1), "LOOK"});
    stack.Clear();
    EXPECT_EQ(stack.size(), 0u);
    // With no levels a push is accepted and leaves nothing behind.
    SnapshotStack none(0);
    none.Push({Bytes(8, 1), "LOOK"});
    EXPECT_TRUE(none.empty());
}

// Levels pushed by bringing the newest snapshot up to date in place.
TEST(UndoHistory, LevelsPushedInPlaceComeBackAsTheyWere) {
    // Static, so that the lambda can read it without a capture.
    static Snapshot state;
    auto update = [](Snapshot& newest, SnapshotDeltaWriter& back) {
        if (newest.size() != state.size()) {
            // The old bytes are copied before newest is overwritten, because the delta has to lead
            // backwards, from the new snapshot to the older one.
            Snapshot older = newest;
            newest = state;
            back.Between(newest, older);
            return;
        }
        // With equal sizes no copy of the older snapshot is made: the writer is given newest and
        // the new bytes, and does the rewriting itself.
        back.Start(newest.data(), newest.size());
        back.Rewrite(newest.data(), state.data(), state.size());
    };
    SnapshotStack stack(3);
    for (uint8_t k = 1; k <= 5; ++k) {
        state = State(k);
        stack.PushUpdate(update, "LINE " + std::to_string(k));
    }
    ExpectTheNewestThreeOfFive(stack);
}

}  // namespace
