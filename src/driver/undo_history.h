// The undo history: snapshots of the game state kept compact, each older one
// as its difference to the next newer one, run-length coded.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

using Snapshot = std::vector<uint8_t>;

// The difference that turns `from` into `to`: runs of unchanged bytes
// skipped, runs of changed bytes kept.
std::vector<uint8_t> SnapshotDelta(const Snapshot& from, const Snapshot& to);
// Turns `snapshot` into the one the delta was taken to.
void ApplySnapshotDelta(Snapshot& snapshot, const std::vector<uint8_t>& delta);
void ApplySnapshotDelta(Snapshot& snapshot, const uint8_t* delta, std::size_t size);

// Makes the delta back to the bytes a snapshot held while a newer state is
// written over them in place, told each run of changed bytes in rising
// order: a delta that SnapshotDelta(newer, older) could give, its runs'
// lengths written at the width of the longest one there can be, so that a
// run's bytes go straight into the delta as it grows.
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
    // Ends the delta as Finish does and hands it over without a copy: `into`
    // is given the buffer that holds it, the writer takes the one `into` had
    // to write the next. Returns how many of the buffer's bytes are the delta.
    std::size_t TakeDelta(std::vector<uint8_t>& into);
    // The delta between two whole snapshots, for a buffer that held another game's.
    const std::vector<uint8_t>& Between(const Snapshot& newer, const Snapshot& older);
    std::size_t HeldBytes() const { return bytes_.capacity() + own_.capacity(); }

  private:
    // Where `count` more bytes of the delta go.
    uint8_t* Room(std::size_t count) {
        if (bytes_.size() - used_ < count) Grow(count);
        return bytes_.data() + used_;
    }
    void Grow(std::size_t count);
    void Put(const uint8_t* bytes, std::size_t count) {
        std::memcpy(Room(count), bytes, count);
        used_ += count;
    }
    void Changed(std::size_t at, const uint8_t* old, std::size_t count);
    void CloseRun();
    uint8_t* snapshot_ = nullptr;
    std::vector<uint8_t> bytes_;  // the delta being written: its first used_ bytes
    std::size_t used_ = 0;
    std::vector<uint8_t> own_;     // where Finish and Between put the delta
    std::size_t count_width_ = 1;  // the bytes of a run's length
    std::size_t count_at_ = 0;     // where the open run's length goes
    bool run_open_ = false;
    std::size_t skipped_from_ = 0;  // where the last kept run ended
    std::size_t run_end_ = 0;       // where the open run ends in the snapshot
};

// One level of the history: the state before a command line, and the line.
struct UndoLevel {
    Snapshot snapshot;
    std::string line;
};

// A stack of snapshots, the newest kept whole and every older one as the
// delta from its newer neighbour; beyond `levels` the oldest is forgotten.
// The older levels lie in a ring whose buffers are written over in turn, so
// that once the stack is full a push makes and frees no buffer.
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
    void PushUpdate(void (*update)(Snapshot& newest, SnapshotDeltaWriter& back), std::string_view line);
    UndoLevel Pop();  // the newest; the stack must not be empty
    void Clear();
    std::size_t size() const { return has_newest_ ? older_ + 1 : 0; }
    bool empty() const { return size() == 0; }
    std::size_t levels() const { return levels_; }
    // Bytes held, for the benchmark.
    std::size_t HeldBytes() const;

  private:
    // A level's line, in a buffer that changes hands with a swap of pointers.
    using LineBuffer = std::vector<char>;
    // An older level: the delta that turns its newer neighbour into it (the
    // first delta_size bytes of its buffer), and its line.
    struct OlderLevel {
        std::vector<uint8_t> delta;
        std::size_t delta_size = 0;
        LineBuffer line;
    };
    OlderLevel& NextOlder();  // the place for one more, the oldest forgotten if need be
    OlderLevel& Older(std::size_t k) { return ring_[(oldest_ + k) % ring_.size()]; }
    void KeepOlder(OlderLevel& level);
    std::size_t levels_;
    Snapshot newest_;
    LineBuffer newest_line_;
    bool has_newest_ = false;
    std::vector<OlderLevel> ring_;  // the older levels, oldest first from oldest_
    std::size_t oldest_ = 0, older_ = 0;
    OlderLevel unkept_;  // where a delta goes that no level keeps
    SnapshotDeltaWriter back_;
};
