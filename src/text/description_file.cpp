// The description file B.D$$: opened for the whole game, its records read a
// block at a time into a bounded cache, so that a text shown again reads
// nothing and the largest file costs no more memory than its blocks in use.
#include "text/description_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "console/console.h"
#include "text/text.h"

TextState text_state;

namespace {

// A block is a few texts' worth of records; the cache keeps at most
// kMostBlocks of them (some 330 KB), which is every block a long session
// shows of the largest game, and the whole file of most games. Its memory is
// taken at the first read and its pages only as blocks are read into them.
constexpr long kBlockRecords = 16;
constexpr std::size_t kBlockBytes = kBlockRecords * kDescriptionLineSize;
constexpr long kMostBlocks = 256;
// No text reference reaches past two 16-bit numbers: the records beyond are
// neither indexed nor kept known to hold no placeholder.
constexpr long kMostIndexedRecords = 65536;

// The kept texts: a place for each first record by a hash of its number,
// enough for the room descriptions of the largest game; each a text that
// fits a screenful, so at most some 440 KB and mostly far less.
constexpr std::size_t kKeptTexts = 256;

std::size_t KeptPlaceOf(long first) {
    return static_cast<std::size_t>((static_cast<uint32_t>(first) * 2654435761u) >> 24) % kKeptTexts;
}

struct KeptText {
    long first = -1;
    long count = 0;
    std::string shown;
};

struct DescriptionCache {
    std::string path;  // for the report of a read error
    long slot_count = 0;
    std::unique_ptr<char[]> bytes;      // slot_count blocks, not cleared
    std::vector<int16_t> slot_of;       // each indexed block's slot, or -1
    std::vector<long> block_in;         // each slot's block, or -1
    std::vector<long> records_in;       // the records read into each slot
    long next_slot = 0;                 // the slot the next read takes, round the cache
    std::vector<uint64_t> known_plain;  // a bit for every indexed record
    std::vector<KeptText> kept;         // kKeptTexts places, made at the first keep
};

DescriptionCache cache;

[[noreturn]] void DescriptionFileFault(const std::string& what) { FatalError(cache.path + ": " + what); }

long IndexedBlocks() { return static_cast<long>(cache.slot_of.size()); }

// The slot holding record `record`, or -1.
long SlotHolding(long record) {
    long block = record / kBlockRecords;
    long slot = block < IndexedBlocks() ? cache.slot_of[static_cast<std::size_t>(block)] : -1;
    if (slot < 0) {
        if (block < IndexedBlocks()) return -1;
        auto found = std::find(cache.block_in.begin(), cache.block_in.end(), block);
        if (found == cache.block_in.end()) return -1;
        slot = found - cache.block_in.begin();
    }
    return record - block * kBlockRecords < cache.records_in[static_cast<std::size_t>(slot)] ? slot : -1;
}

// Reads up to `size` bytes at `offset`: how many it got, or -1 with errno.
long ReadAt(char* into, std::size_t size, off_t offset) {
    std::size_t got = 0;
    while (got < size) {
        ssize_t part =
            pread(text_state.description_fd, into + got, size - got, offset + static_cast<off_t>(got));
        if (part < 0 && errno == EINTR) continue;
        if (part < 0) return -1;
        if (part == 0) break;
        got += static_cast<std::size_t>(part);
    }
    return static_cast<long>(got);
}

// Gives `slot` to `block`, taking it from the block it held.
void AssignSlot(long slot, long block) {
    auto s = static_cast<std::size_t>(slot);
    long old = cache.block_in[s];
    if (old >= 0 && old < IndexedBlocks() && cache.slot_of[static_cast<std::size_t>(old)] == slot)
        cache.slot_of[static_cast<std::size_t>(old)] = -1;
    cache.block_in[s] = block;
    cache.records_in[s] = 0;
    if (block < IndexedBlocks()) cache.slot_of[static_cast<std::size_t>(block)] = static_cast<int16_t>(slot);
}

// Reads the block of `record` into the next slot round the cache; a record
// it cannot read whole (a file that shrank under the game, a read error)
// ends the game.
long ReadBlockOf(long record) {
    if (!cache.bytes) cache.bytes.reset(new char[static_cast<std::size_t>(cache.slot_count) * kBlockBytes]);
    long block = record / kBlockRecords;
    long slot = cache.next_slot;
    cache.next_slot = (slot + 1) % cache.slot_count;
    AssignSlot(slot, block);
    long wanted = std::min(kBlockRecords, world.description_records - block * kBlockRecords);
    char* into = cache.bytes.get() + static_cast<std::size_t>(slot) * kBlockBytes;
    long got = ReadAt(into, static_cast<std::size_t>(wanted) * kDescriptionLineSize,
                      static_cast<off_t>(block) * static_cast<off_t>(kBlockBytes));
    int error = errno;
    cache.records_in[static_cast<std::size_t>(slot)] =
        std::max(got, 0L) / static_cast<long>(kDescriptionLineSize);
    if (SlotHolding(record) == slot) return slot;
    if (got < 0)
        DescriptionFileFault("cannot read line " + std::to_string(record) + " (I/O error " +
                             std::to_string(error) + ": " + std::strerror(error) + ")");
    DescriptionFileFault("cannot read line " + std::to_string(record) + " (the file has become shorter)");
}

}  // namespace

bool DescriptionLineCached(long record) { return text_state.description_fd >= 0 && SlotHolding(record) >= 0; }

std::string_view ReadDescriptionLine(long record) {
    if (text_state.description_fd < 0) DescriptionFileFault("the description file is not open");
    if (record < 0 || record >= world.description_records)
        DescriptionFileFault("line " + std::to_string(record) + " is past the end (" +
                             std::to_string(world.description_records) + " lines)");
    long slot = SlotHolding(record);
    if (slot < 0) slot = ReadBlockOf(record);
    const char* bytes = cache.bytes.get() + static_cast<std::size_t>(slot) * kBlockBytes +
                        static_cast<std::size_t>(record % kBlockRecords) * kDescriptionLineSize;
    std::size_t length = std::min<std::size_t>(static_cast<unsigned char>(bytes[0]), Line::capacity);
    return std::string_view(bytes + 1, length);
}

bool DescriptionLineKnownPlain(long record) {
    auto n = static_cast<std::size_t>(record);
    return n / 64 < cache.known_plain.size() && (cache.known_plain[n / 64] >> (n % 64) & 1);
}

void MarkDescriptionLinePlain(long record) {
    auto n = static_cast<std::size_t>(record);
    if (n / 64 < cache.known_plain.size()) cache.known_plain[n / 64] |= uint64_t{1} << (n % 64);
}

const std::string* KeptPlainText(long first, long count) {
    if (cache.kept.empty()) return nullptr;
    const KeptText& kept = cache.kept[KeptPlaceOf(first)];
    return kept.first == first && kept.count == count ? &kept.shown : nullptr;
}

void KeepPlainText(long first, long count, std::string shown) {
    if (cache.kept.empty()) cache.kept.resize(kKeptTexts);
    KeptText& kept = cache.kept[KeptPlaceOf(first)];
    kept.first = first;
    kept.count = count;
    kept.shown = std::move(shown);
    kept.shown.shrink_to_fit();
}

bool OpenDescriptionFile(const std::string& path) {
    CloseDescriptionFile();
    std::string found = FindFileIgnoringCase(path);
    if (found.empty()) return false;
    int fd = open(found.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat info {};
    if (fd < 0 || fstat(fd, &info) != 0) {
        if (fd >= 0) close(fd);
        return false;
    }
    text_state.description_fd = fd;
    world.description_records = static_cast<long>(info.st_size / static_cast<off_t>(kDescriptionLineSize));
    long indexed = std::min(world.description_records, kMostIndexedRecords);
    long blocks = (world.description_records + kBlockRecords - 1) / kBlockRecords;
    cache.path = found;
    cache.slot_count = std::max(1L, std::min(blocks, kMostBlocks));
    cache.slot_of.assign(static_cast<std::size_t>((indexed + kBlockRecords - 1) / kBlockRecords), -1);
    cache.block_in.assign(static_cast<std::size_t>(cache.slot_count), -1);
    cache.records_in.assign(static_cast<std::size_t>(cache.slot_count), 0);
    cache.known_plain.assign(static_cast<std::size_t>(indexed) / 64 + 1, 0);
    return true;
}

void CloseDescriptionFile() {
    if (text_state.description_fd >= 0) close(text_state.description_fd);
    text_state.description_fd = -1;
    world.description_records = 0;
    cache = DescriptionCache{};
}
