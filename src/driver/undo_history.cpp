// The undo history's compact snapshots: deltas of runs of changed bytes.
#include "driver/undo_history.h"

#include <algorithm>
#include <cstring>

namespace {

void PutCount(std::vector<uint8_t>& out, std::size_t n) {
    while (n >= 0x80) {
        out.push_back(static_cast<uint8_t>(n | 0x80));
        n >>= 7;
    }
    out.push_back(static_cast<uint8_t>(n));
}

std::size_t TakeCount(const uint8_t* in, std::size_t size, std::size_t& at) {
    std::size_t n = 0;
    for (int shift = 0; at < size; shift += 7) {
        uint8_t byte = in[at++];
        n |= static_cast<std::size_t>(byte & 0x7F) << shift;
        if (!(byte & 0x80)) break;
    }
    return n;
}

// The first position from `at` on where a and b differ, within `common`:
// whole blocks compared by the library, then words, then bytes.
std::size_t SkipEqual(const uint8_t* a, const uint8_t* b, std::size_t at, std::size_t common) {
    constexpr std::size_t kBlock = 256;
    while (at + kBlock <= common && std::memcmp(a + at, b + at, kBlock) == 0) at += kBlock;
    while (at + 8 <= common) {
        uint64_t x, y;
        std::memcpy(&x, a + at, 8);
        std::memcpy(&y, b + at, 8);
        if (x != y) break;
        at += 8;
    }
    while (at < common && a[at] == b[at]) ++at;
    return at;
}

// A changed run goes on until four bytes in a row are unchanged, so that a
// short unchanged gap costs less than a new run.
constexpr std::size_t kGap = 4;

std::size_t ChangedRunEnd(const uint8_t* a, const uint8_t* b, std::size_t at, std::size_t common,
                          std::size_t size) {
    while (at < size) {
        if (at >= common) return size;
        std::size_t equal = 0;
        while (equal < kGap && at + equal < common && a[at + equal] == b[at + equal]) ++equal;
        if (equal == kGap || at + equal == size) return at;
        at += equal + 1;
    }
    return size;
}

// Writes the delta from `from` to `to` over `delta`.
void WriteSnapshotDelta(const Snapshot& from, const Snapshot& to, std::vector<uint8_t>& delta) {
    delta.clear();
    PutCount(delta, to.size());
    std::size_t size = to.size(), common = std::min(from.size(), size);
    std::size_t at = 0;
    while (at < size) {
        std::size_t changed = SkipEqual(from.data(), to.data(), at, common);
        if (changed >= size) break;
        std::size_t end = ChangedRunEnd(from.data(), to.data(), changed, common, size);
        PutCount(delta, changed - at);
        PutCount(delta, end - changed);
        delta.insert(delta.end(), to.begin() + static_cast<std::ptrdiff_t>(changed),
                     to.begin() + static_cast<std::ptrdiff_t>(end));
        at = end;
    }
}

}  // namespace

std::vector<uint8_t> SnapshotDelta(const Snapshot& from, const Snapshot& to) {
    std::vector<uint8_t> delta;
    WriteSnapshotDelta(from, to, delta);
    return delta;
}

void ApplySnapshotDelta(Snapshot& snapshot, const std::vector<uint8_t>& delta) {
    ApplySnapshotDelta(snapshot, delta.data(), delta.size());
}

void ApplySnapshotDelta(Snapshot& snapshot, const uint8_t* delta, std::size_t size) {
    std::size_t read = 0;
    snapshot.resize(TakeCount(delta, size, read));
    std::size_t at = 0;
    while (read < size) {
        at += TakeCount(delta, size, read);
        std::size_t count = TakeCount(delta, size, read);
        if (at > snapshot.size() || count > snapshot.size() - at || count > size - read) return;
        std::memcpy(snapshot.data() + at, delta + read, count);
        read += count;
        at += count;
    }
}

namespace {

// The bytes a length up to `most` takes.
std::size_t CountWidth(std::size_t most) {
    std::size_t width = 1;
    for (; most >= 0x80; most >>= 7) ++width;
    return width;
}

// Writes `n` at `out` in `width` bytes: as PutCount writes it, with bytes
// that carry nothing but the mark that another follows, so that TakeCount
// reads it the same.
void PutCountAtWidth(uint8_t* out, std::size_t n, std::size_t width) {
    for (std::size_t k = 0; k + 1 < width; ++k, n >>= 7) out[k] = static_cast<uint8_t>(n | 0x80);
    out[width - 1] = static_cast<uint8_t>(n & 0x7F);
}

// The most bytes PutCount writes for any length.
constexpr std::size_t kMostCountBytes = (sizeof(std::size_t) * 8 + 6) / 7;

// Writes `n` at `to` as PutCount does; returns the bytes written.
std::size_t WriteCount(uint8_t* to, std::size_t n) {
    std::size_t written = 0;
    for (; n >= 0x80; n >>= 7) to[written++] = static_cast<uint8_t>(n | 0x80);
    to[written++] = static_cast<uint8_t>(n);
    return written;
}

}  // namespace

void SnapshotDeltaWriter::Grow(std::size_t count) {
    bytes_.resize(std::max(2 * bytes_.size(), used_ + count));
}

void SnapshotDeltaWriter::Start(uint8_t* snapshot, std::size_t size) {
    snapshot_ = snapshot;
    run_open_ = false;
    used_ = 0;
    used_ = WriteCount(Room(kMostCountBytes), size);
    count_width_ = CountWidth(size);
    skipped_from_ = 0;
}

void SnapshotDeltaWriter::Rewrite(uint8_t* at, const uint8_t* now, std::size_t size) {
    for (std::size_t k = SkipEqual(at, now, 0, size); k < size; k = SkipEqual(at, now, k, size)) {
        std::size_t end = k + 1;
        while (end < size && at[end] != now[end]) ++end;
        Changed(static_cast<std::size_t>(at + k - snapshot_), at + k, end - k);
        std::memcpy(at + k, now + k, end - k);
        k = end;
    }
}

void SnapshotDeltaWriter::Keep(const uint8_t* at, std::size_t size) {
    if (size != 0) Changed(static_cast<std::size_t>(at - snapshot_), at, size);
}

// The bytes before `at` are written already, those after it not yet; a run
// goes into the delta as it grows, its length written when it closes.
void SnapshotDeltaWriter::Changed(std::size_t at, const uint8_t* old, std::size_t count) {
    if (run_open_ && at - run_end_ < kGap) {
        Put(snapshot_ + run_end_, at - run_end_);  // unchanged, so as they were
    } else {
        CloseRun();
        used_ += WriteCount(Room(kMostCountBytes + count_width_), at - skipped_from_);
        count_at_ = used_;
        used_ += count_width_;
        run_open_ = true;
    }
    Put(old, count);
    run_end_ = at + count;
}

void SnapshotDeltaWriter::CloseRun() {
    if (!run_open_) return;
    PutCountAtWidth(bytes_.data() + count_at_, used_ - count_at_ - count_width_, count_width_);
    skipped_from_ = run_end_;
    run_open_ = false;
}

const std::vector<uint8_t>& SnapshotDeltaWriter::Finish() {
    CloseRun();
    own_.assign(bytes_.data(), bytes_.data() + used_);
    return own_;
}

std::size_t SnapshotDeltaWriter::TakeDelta(std::vector<uint8_t>& into) {
    CloseRun();
    bytes_.swap(into);
    const std::size_t size = used_;
    used_ = 0;
    return size;
}

const std::vector<uint8_t>& SnapshotDeltaWriter::Between(const Snapshot& newer, const Snapshot& older) {
    run_open_ = false;
    WriteSnapshotDelta(newer, older, own_);
    used_ = 0;
    Put(own_.data(), own_.size());  // so that Finish and TakeDelta give it too
    return own_;
}

void SnapshotStack::SetLevels(std::size_t levels) {
    levels_ = levels;
    Clear();
}

void SnapshotStack::Push(UndoLevel level) { Push(level.snapshot, std::move(level.line)); }

void SnapshotStack::Push(Snapshot& snapshot, std::string line) {
    if (levels_ == 0) return;
    if (has_newest_) {
        OlderLevel& older = NextOlder();
        WriteSnapshotDelta(snapshot, newest_, older.delta);
        older.delta_size = older.delta.size();
        KeepOlder(older);
    }
    newest_.swap(snapshot);
    newest_line_.assign(line.begin(), line.end());
    has_newest_ = true;
}

void SnapshotStack::PushUpdate(void (*update)(Snapshot& newest, SnapshotDeltaWriter& back),
                               std::string_view line) {
    if (levels_ == 0) return;
    if (!has_newest_) newest_.clear();
    update(newest_, back_);
    OlderLevel& older = has_newest_ ? NextOlder() : unkept_;
    older.delta_size = back_.TakeDelta(older.delta);  // the forgotten level's buffer goes to the writer
    if (has_newest_) KeepOlder(older);
    newest_line_.assign(line.begin(), line.end());
    has_newest_ = true;
}

// The ring grows until it holds every older level there can be; then each
// new one takes the place of the oldest.
SnapshotStack::OlderLevel& SnapshotStack::NextOlder() {
    const std::size_t most = levels_ - 1;
    if (most == 0) return unkept_;
    if (older_ == most) {
        OlderLevel& forgotten = ring_[oldest_];
        oldest_ = (oldest_ + 1) % ring_.size();
        --older_;
        return forgotten;
    }
    if (older_ == ring_.size()) ring_.emplace_back();  // not yet full, so never turned round
    return Older(older_);
}

// `level` (from NextOlder) holds the delta to the newest, which it becomes
// the level of; a buffer left far larger than its delta, as after a whole
// snapshot's, is given back.
void SnapshotStack::KeepOlder(OlderLevel& level) {
    if (level.delta.capacity() > 2 * level.delta_size + 1024) {
        level.delta.resize(level.delta_size);
        level.delta.shrink_to_fit();
    }
    if (&level == &unkept_) return;
    level.line.swap(newest_line_);
    ++older_;
}

UndoLevel SnapshotStack::Pop() {
    UndoLevel popped{newest_, std::string(newest_line_.begin(), newest_line_.end())};
    if (older_ == 0) {
        has_newest_ = false;
        newest_.clear();
    } else {
        OlderLevel& older = Older(older_ - 1);
        ApplySnapshotDelta(newest_, older.delta.data(), older.delta_size);
        newest_line_.swap(older.line);
        --older_;
    }
    return popped;
}

void SnapshotStack::Clear() {
    newest_.clear();
    has_newest_ = false;
    ring_.clear();
    ring_.shrink_to_fit();
    oldest_ = older_ = 0;
}

std::size_t SnapshotStack::HeldBytes() const {
    std::size_t held = newest_.capacity() + newest_line_.capacity() + back_.HeldBytes() +
                       unkept_.delta.capacity() + ring_.capacity() * sizeof(OlderLevel);
    for (const OlderLevel& level : ring_) held += level.delta.capacity() + level.line.capacity();
    return held;
}
