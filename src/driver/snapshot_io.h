// How the one walk of the game state meets a snapshot's bytes: counted,
// written whole, brought up to date in place, read back.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <string_view>
#include <type_traits>

#include "base/fixed_string.h"
#include "driver/undo_history.h"

// Fields of a record that lie side by side with no padding between, so that
// a snapshot takes them as one block of bytes of a constant size.
struct FieldBlock {
    std::size_t offset, size;
};

// The block from the first field to the end of the last; it does not
// compile unless each field begins where the one before it ends.
consteval FieldBlock Adjacent(std::initializer_list<FieldBlock> fields) {
    std::size_t end = fields.begin()->offset;
    for (FieldBlock field : fields) {
        if (field.offset != end) throw "a gap between the fields of a snapshot block";
        end += field.size;
    }
    return {fields.begin()->offset, end - fields.begin()->offset};
}

// Counts the bytes of a snapshot, so that the writer fills one buffer.
struct SnapshotCounter {
    std::size_t size = 0;
    template <typename T>
    void Plain(const T& value) {
        size += sizeof value;
    }
    template <std::size_t N>
    void Text(const FixedString<N>&) {
        size += N + 1;
    }
    template <typename Record>
    void Block(const Record&, FieldBlock block) {
        size += block.size;
    }
};

// Writes the parts in the walk's order; a text as its length and its
// capacity of bytes, zero past the length, so that every snapshot of a game
// has the same layout and equal states give equal bytes.
struct SnapshotWriter {
    uint8_t* out;
    template <typename T>
    void Plain(const T& value) {
        static_assert(std::is_trivially_copyable_v<T>);
        std::memcpy(out, &value, sizeof value);
        out += sizeof value;
    }
    template <std::size_t N>
    void Text(const FixedString<N>& text) {
        out[0] = static_cast<uint8_t>(text.size());
        std::memset(out + 1, 0, N);  // of a constant size: a few stores, no call
        if (!text.empty()) std::memcpy(out + 1, text.view().data(), text.size());
        out += N + 1;
    }
    template <typename Record>
    void Block(const Record& record, FieldBlock block) {
        std::memcpy(out, reinterpret_cast<const uint8_t*>(&record) + block.offset, block.size);
        out += block.size;
    }
};

// The part of a snapshot that changes with every line (the line, the
// parsed command) lies at its end packed: a text as its length and its
// letters only. A turn writes it whole, and the delta keeps its old bytes
// whole, so a short line costs a few bytes there rather than the capacity.
struct PackedWriter {
    uint8_t* out;
    template <typename T>
    void Plain(const T& value) {
        static_assert(std::is_trivially_copyable_v<T>);
        std::memcpy(out, &value, sizeof value);
        out += sizeof value;
    }
    // A text of up to 16 letters is copied as 16 bytes, whatever follows its
    // letters in the string (the room for a text's 16 bytes at least, held
    // within it), the next part written over what is not its own; the
    // buffer has room for every text full.
    template <std::size_t N>
    void Text(const FixedString<N>& text) {
        static_assert(N < 256 && N >= 16);
        const std::size_t length = text.size();
        out[0] = static_cast<uint8_t>(length);
        if (length <= 16) std::memcpy(out + 1, text.view().data(), 16);
        else std::memcpy(out + 1, text.view().data(), length);
        out += 1 + length;
    }
};

// Whether the `n` bytes at `a` and `b` are the same: up to 16 of them by two
// loads from each end that overlap (no library call for the short words of
// most texts), more by memcmp.
inline bool SameBytes(const uint8_t* a, const char* b, std::size_t n) {
    auto same = [&](std::size_t at, auto width) {
        decltype(width) x, y;
        std::memcpy(&x, a + at, sizeof x);
        std::memcpy(&y, b + at, sizeof y);
        return x == y;
    };
    if (n >= 8) return n <= 16 ? same(0, uint64_t{}) && same(n - 8, uint64_t{}) : std::memcmp(a, b, n) == 0;
    if (n >= 4) return same(0, uint32_t{}) && same(n - 4, uint32_t{});
    if (n >= 2) return same(0, uint16_t{}) && same(n - 2, uint16_t{});
    return n == 0 || a[0] == static_cast<uint8_t>(b[0]);
}

// The rare case of an update, out of the walk's way: a text that changed,
// written over the `capacity` + 1 bytes at `at` as the writer writes it.
void RewriteText(SnapshotDeltaWriter& back, uint8_t* at, std::string_view text, std::size_t capacity);

// Brings a snapshot of this game up to the state in place: each part is
// compared with the bytes the snapshot holds for it, and only where they
// differ is it written, the delta back told first.
struct SnapshotUpdater {
    uint8_t* at;
    SnapshotDeltaWriter& back;

    void Bytes(const uint8_t* now, std::size_t size) {
        if (std::memcmp(at, now, size) != 0) back.Rewrite(at, now, size);
        at += size;
    }
    template <typename T>
    void Plain(const T& value) {
        static_assert(std::is_trivially_copyable_v<T>);
        Bytes(reinterpret_cast<const uint8_t*>(&value), sizeof value);
    }
    template <std::size_t N>
    void Text(const FixedString<N>& text) {
        static_assert(N < 256);
        std::size_t length = text.size();
        if (at[0] != length || !SameBytes(at + 1, text.view().data(), length))
            RewriteText(back, at, text.view(), N);
        at += N + 1;
    }
    template <typename Record>
    void Block(const Record& record, FieldBlock block) {
        Bytes(reinterpret_cast<const uint8_t*>(&record) + block.offset, block.size);
    }
};

// Compares the state in place with a snapshot's bytes part by part, and
// keeps the number of the first part that differs (for the check of the
// change marks).
struct SnapshotComparer {
    const uint8_t* at;
    int part = 0, differing_part = -1;

    void Bytes(const uint8_t* now, std::size_t size) {
        if (differing_part < 0 && std::memcmp(at, now, size) != 0) differing_part = part;
        at += size;
        ++part;
    }
    template <typename T>
    void Plain(const T& value) {
        Bytes(reinterpret_cast<const uint8_t*>(&value), sizeof value);
    }
    template <std::size_t N>
    void Text(const FixedString<N>& text) {
        std::size_t length = text.size();
        if (differing_part < 0 && (at[0] != length || !SameBytes(at + 1, text.view().data(), length)))
            differing_part = part;
        at += N + 1;
        ++part;
    }
    template <typename Record>
    void Block(const Record& record, FieldBlock block) {
        Bytes(reinterpret_cast<const uint8_t*>(&record) + block.offset, block.size);
    }
};

// Reads them back in the same order.
struct SnapshotReader {
    const Snapshot& bytes;
    std::size_t at = 0;
    template <typename T>
    void Plain(T& value) {
        static_assert(std::is_trivially_copyable_v<T>);
        if (at + sizeof value > bytes.size()) return;
        std::memcpy(&value, bytes.data() + at, sizeof value);
        at += sizeof value;
    }
    template <std::size_t N>
    void Text(FixedString<N>& text) {
        if (at + N + 1 > bytes.size()) return;
        std::size_t length = std::min<std::size_t>(bytes[at], N);
        text = std::string_view(reinterpret_cast<const char*>(bytes.data() + at + 1), length);
        at += N + 1;
    }
    template <typename Record>
    void Block(Record& record, FieldBlock block) {
        if (at + block.size > bytes.size()) return;
        std::memcpy(reinterpret_cast<uint8_t*>(&record) + block.offset, bytes.data() + at, block.size);
        at += block.size;
    }
};

// Reads the packed part back, its texts as long as they are; a damaged one
// leaves what it cannot read as it was.
struct PackedReader : SnapshotReader {
    template <std::size_t N>
    void Text(FixedString<N>& text) {
        if (at >= bytes.size() || at + 1 + bytes[at] > bytes.size()) return;
        std::size_t length = bytes[at];
        text = std::string_view(reinterpret_cast<const char*>(bytes.data() + at + 1), std::min(length, N));
        at += 1 + length;
    }
};
