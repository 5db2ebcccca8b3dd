// The undo history: snapshots of the game state kept compact, each older one
// as its difference to the next newer one, run-length coded.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

using Snapshot = std::vector<uint8_t>;

// The difference that turns `from` into `to`: runs of unchanged bytes
// skipped, runs of changed bytes kept.
std::vector<uint8_t> SnapshotDelta(const Snapshot& from, const Snapshot& to);
// Turns `snapshot` into the one the delta was taken to.
void ApplySnapshotDelta(Snapshot& snapshot, const std::vector<uint8_t>& delta);

// One level of the history: the state before a command line, and the line.
struct UndoLevel {
    Snapshot snapshot;
    std::string line;
};

// A stack of snapshots, the newest kept whole and every older one as the
// delta from its newer neighbour; beyond `levels` the oldest is forgotten.
class SnapshotStack {
public:
    explicit SnapshotStack(std::size_t levels) : levels_(levels) {}
    void SetLevels(std::size_t levels);
    void Push(UndoLevel level);
    // The same for a snapshot in a buffer the caller keeps: it becomes the
    // newest, and `snapshot` is given the buffer it replaces, to be written
    // over by the next one (no buffer is made or freed turn by turn).
    void Push(Snapshot& snapshot, std::string line);
    UndoLevel Pop();  // the newest; the stack must not be empty
    void Clear();
    std::size_t size() const { return has_newest_ ? deltas_.size() + 1 : 0; }
    bool empty() const { return size() == 0; }
    std::size_t levels() const { return levels_; }
    // Bytes held, for the benchmark.
    std::size_t HeldBytes() const;

private:
    std::size_t levels_;
    Snapshot newest_;
    bool has_newest_ = false;
    std::deque<std::vector<uint8_t>> deltas_;  // deltas_[k] turns snapshot k+1 into k (0 the oldest)
    std::deque<std::string> lines_;            // lines_[k] belongs to snapshot k
    std::vector<uint8_t> delta_;               // where a delta is made before it is kept
};
