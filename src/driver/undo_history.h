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

// Makes the delta back to the bytes a snapshot held while a newer state is
// written over them in place, told each run of changed bytes in rising
// order: the same delta SnapshotDelta(newer, older) would give.
class SnapshotDeltaWriter {
  public:
    // `snapshot` is the buffer written over, of `size` bytes before and after.
    void Start(uint8_t* snapshot, std::size_t size);
    // Writes `now` over the `size` bytes at `at` in it, each run of bytes that
    // differ told to the delta first; the parts go in rising order.
    void Rewrite(uint8_t* at, const uint8_t* now, std::size_t size);
    // Keeps the `size` bytes at `at` in the delta as they are, changed or not,
    // before the caller writes over them: for a part that changes every time.
    void Keep(const uint8_t* at, std::size_t size);
    const std::vector<uint8_t>& Finish();
    // The delta between two whole snapshots, for a buffer that held another game's.
    const std::vector<uint8_t>& Between(const Snapshot& newer, const Snapshot& older);
    std::size_t HeldBytes() const { return delta_.capacity() + run_.capacity(); }

  private:
    void Changed(std::size_t at, const uint8_t* old, std::size_t count);
    void CloseRun();
    uint8_t* snapshot_ = nullptr;
    std::vector<uint8_t> delta_;
    std::vector<uint8_t> run_;  // the open run's bytes, the first run_size_ of them
    std::size_t run_size_ = 0;
    std::size_t skipped_from_ = 0;  // where the last kept run ended
    std::size_t run_start_ = 0, run_end_ = 0;
};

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
    // The same, cheaper: `update` brings the newest snapshot (empty when
    // there is none) up to the game state in place and tells `back` what changed.
    void PushUpdate(void (*update)(Snapshot& newest, SnapshotDeltaWriter& back), std::string line);
    UndoLevel Pop();  // the newest; the stack must not be empty
    void Clear();
    std::size_t size() const { return has_newest_ ? deltas_.size() + 1 : 0; }
    bool empty() const { return size() == 0; }
    std::size_t levels() const { return levels_; }
    // Bytes held, for the benchmark.
    std::size_t HeldBytes() const;

  private:
    void KeepNewest(std::string line);
    std::size_t levels_;
    Snapshot newest_;
    bool has_newest_ = false;
    std::deque<std::vector<uint8_t>> deltas_;  // deltas_[k] turns snapshot k+1 into k (0 the oldest)
    std::deque<std::string> lines_;            // lines_[k] belongs to snapshot k
    std::vector<uint8_t> delta_;               // where a delta is made before it is kept
    std::vector<uint8_t> spare_;               // the buffer of the oldest delta forgotten
    SnapshotDeltaWriter back_;
};
