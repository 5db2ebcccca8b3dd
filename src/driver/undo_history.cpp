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

std::size_t TakeCount(const std::vector<uint8_t>& in, std::size_t& at) {
    std::size_t n = 0;
    for (int shift = 0; at < in.size(); shift += 7) {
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
    std::size_t read = 0;
    snapshot.resize(TakeCount(delta, read));
    std::size_t at = 0;
    while (read < delta.size()) {
        at += TakeCount(delta, read);
        std::size_t count = TakeCount(delta, read);
        if (at > snapshot.size() || count > snapshot.size() - at || count > delta.size() - read) return;
        std::memcpy(snapshot.data() + at, delta.data() + read, count);
        read += count;
        at += count;
    }
}

void SnapshotDeltaWriter::Start(uint8_t* snapshot, std::size_t size) {
    snapshot_ = snapshot;
    run_size_ = 0;
    delta_.clear();
    PutCount(delta_, size);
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

// The bytes before `at` are written already, those after it not yet.
void SnapshotDeltaWriter::Changed(std::size_t at, const uint8_t* old, std::size_t count) {
    if (run_.size() < run_size_ + kGap + count)
        run_.resize(std::max(2 * run_.size(), run_size_ + kGap + count));
    if (run_size_ != 0 && at - run_end_ < kGap) {
        std::memcpy(run_.data() + run_size_, snapshot_ + run_end_,
                    at - run_end_);  // unchanged, so as they were
        run_size_ += at - run_end_;
    } else {
        CloseRun();
        run_start_ = at;
    }
    std::memcpy(run_.data() + run_size_, old, count);
    run_size_ += count;
    run_end_ = at + count;
}

void SnapshotDeltaWriter::CloseRun() {
    if (run_size_ == 0) return;
    PutCount(delta_, run_start_ - skipped_from_);
    PutCount(delta_, run_size_);
    delta_.insert(delta_.end(), run_.begin(), run_.begin() + static_cast<std::ptrdiff_t>(run_size_));
    skipped_from_ = run_end_;
    run_size_ = 0;
}

const std::vector<uint8_t>& SnapshotDeltaWriter::Finish() {
    CloseRun();
    return delta_;
}

const std::vector<uint8_t>& SnapshotDeltaWriter::Between(const Snapshot& newer, const Snapshot& older) {
    run_size_ = 0;
    WriteSnapshotDelta(newer, older, delta_);
    return delta_;
}

void SnapshotStack::SetLevels(std::size_t levels) {
    levels_ = levels;
    Clear();
}

void SnapshotStack::Push(UndoLevel level) { Push(level.snapshot, std::move(level.line)); }

void SnapshotStack::Push(Snapshot& snapshot, std::string line) {
    if (levels_ == 0) return;
    if (has_newest_) {
        WriteSnapshotDelta(snapshot, newest_, delta_);
        deltas_.emplace_back(delta_.begin(), delta_.end());  // kept at its size, not the scratch's
    }
    newest_.swap(snapshot);
    KeepNewest(std::move(line));
}

void SnapshotStack::PushUpdate(void (*update)(Snapshot& newest, SnapshotDeltaWriter& back),
                               std::string line) {
    if (levels_ == 0) return;
    if (!has_newest_) newest_.clear();
    update(newest_, back_);
    if (has_newest_) {
        const std::vector<uint8_t>& back = back_.Finish();
        // The buffer of the level forgotten last, unless it would hold the delta
        // at more than twice its size: no buffer made or freed turn by turn.
        if (spare_.capacity() > 2 * back.size()) spare_ = {};
        spare_.assign(back.begin(), back.end());
        deltas_.push_back(std::move(spare_));
        spare_ = {};
    }
    KeepNewest(std::move(line));
}

void SnapshotStack::KeepNewest(std::string line) {
    has_newest_ = true;
    lines_.push_back(std::move(line));
    while (size() > levels_) {
        spare_ = std::move(deltas_.front());
        deltas_.pop_front();
        lines_.pop_front();
    }
}

UndoLevel SnapshotStack::Pop() {
    UndoLevel popped{newest_, lines_.back()};
    lines_.pop_back();
    if (deltas_.empty()) {
        has_newest_ = false;
        newest_.clear();
    } else {
        ApplySnapshotDelta(newest_, deltas_.back());
        deltas_.pop_back();
    }
    return popped;
}

void SnapshotStack::Clear() {
    newest_.clear();
    spare_ = {};
    has_newest_ = false;
    deltas_.clear();
    lines_.clear();
}

std::size_t SnapshotStack::HeldBytes() const {
    std::size_t held = newest_.capacity() + back_.HeldBytes() + spare_.capacity();
    for (const std::vector<uint8_t>& delta : deltas_) held += delta.capacity();
    for (const std::string& line : lines_) held += line.capacity();
    return held;
}
