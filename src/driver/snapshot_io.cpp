// The rare case of a snapshot brought up to date in place: a text that changed.
#include <algorithm>

#include "driver/snapshot_io.h"

// The bytes past a text's length are zero in every snapshot, so past both
// lengths nothing changes.
void RewriteText(SnapshotDeltaWriter& back, uint8_t* at, std::string_view text, std::size_t capacity) {
    std::size_t used = 1 + std::max<std::size_t>(text.size(), std::min<std::size_t>(at[0], capacity));
    uint8_t written[256];
    written[0] = static_cast<uint8_t>(text.size());
    std::memcpy(written + 1, text.data(), text.size());
    std::memset(written + 1 + text.size(), 0, used - 1 - text.size());
    back.Rewrite(at, written, used);
}
