// The in-memory console of the tests: types the keys it was given and keeps
// what the plain stream would have shown.
#include "console/stream_console.h"

namespace {

class MemoryStream : public StreamConsole {
  public:
    explicit MemoryStream(std::string keys) : keys_(std::move(keys)) {}
    void Restore() override {}
    std::string TakeOutput() { return lines_.Take(true); }

  protected:
    bool ByteWaiting() const override { return next_ < keys_.size(); }
    int NextByte() override {
        if (next_ >= keys_.size()) return -1;
        // Through unsigned char, so a byte such as 0xE0 comes back as 224 and not as a negative
        // number like the -1 of the end.
        return static_cast<unsigned char>(keys_[next_++]);
    }
    std::string_view WaitingBytes() const override { return std::string_view(keys_).substr(next_); }
    // `count` may be at most the length WaitingBytes gave: with next_ past the end of keys_, its
    // substr would throw.
    void SkipBytes(std::size_t count) override { next_ += count; }

  private:
    std::string keys_;
    std::size_t next_ = 0;
};

MemoryStream* CurrentMemoryStream() {
    // Innermost is asked because the installed device may wrap the stream; null without a device
    // or with another kind innermost.
    return console.device ? dynamic_cast<MemoryStream*>(&console.device->Innermost()) : nullptr;
}

}  // namespace

void InstallMemoryConsole(std::string keys) {
    InstallConsole(std::make_unique<MemoryStream>(std::move(keys)));
}

std::string TakeMemoryOutput() {
    MemoryStream* memory = CurrentMemoryStream();
    return memory ? memory->TakeOutput() : "";
}

StreamConsole* MemoryConsole() { return CurrentMemoryStream(); }
