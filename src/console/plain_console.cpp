// Plain mode: the screen as UTF-8 lines on standard output, the keys as the
// bytes of standard input; for scripts, screen readers and pipes.
#include <unistd.h>

#include <cerrno>

#include "base/cp437.h"
#include "base/writing.h"
#include "console/failure.h"
#include "console/stream_console.h"

namespace {

class PlainConsole final : public StreamConsole {
  public:
    PlainConsole() {
        echoes_ = !isatty(STDIN_FILENO);
        // A terminal shows what its locale can; files and pipes always get UTF-8.
        if (isatty(STDOUT_FILENO) && !EnvironmentLocaleIsUtf8()) lines_.UseAscii(true);
    }
    ~PlainConsole() override { Restore(); }

    void Write(std::string_view text) override {
        StreamConsole::Write(text);
        Wrote(text.size());
    }
    void WriteLine(std::string_view text) override {
        StreamConsole::WriteLine(text);
        Wrote(text.size() + 2);
    }
    void WriteEcho(std::string_view text) override {
        if (echoes_) Write(text);
    }
    void Restore() override { Flush(true); }

  protected:
    bool ByteWaiting() const override { return next_ < buffer_.size(); }
    int NextByte() override {
        if (next_ < buffer_.size()) {
            Flush(false);
            return static_cast<unsigned char>(buffer_[next_++]);
        }
        if (ended_) return -1;
        // The read will wait: the prompt must be visible to whoever types.
        Flush(true);
        buffer_.resize(4096);
        ssize_t got;
        do {
            got = read(STDIN_FILENO, buffer_.data(), buffer_.size());
        } while (got < 0 && errno == EINTR);
        if (got <= 0) {
            ended_ = true;
            buffer_.clear();
            return -1;
        }
        buffer_.resize(static_cast<std::size_t>(got));
        next_ = 1;
        return static_cast<unsigned char>(buffer_[0]);
    }
    std::string_view WaitingBytes() const override { return std::string_view(buffer_).substr(next_); }
    // As NextByte would do for each of them: what is finished goes out first.
    void SkipBytes(std::size_t count) override {
        Flush(false);
        next_ += count;
    }

  private:
    void Wrote(std::size_t bytes) {
        written_ += bytes;
        if (written_ > 4096) Flush(false);
    }
    // The unfinished line stays back (unless `pending`) so that echoed typing
    // still in the pipe can be backspaced away before anyone sees it.
    void Flush(bool pending) {
        if (output_failed_) return;
        written_ = 0;
        // Between the keys of a line there is mostly nothing finished to write.
        if (!pending && !lines_.HasFinished()) return;
        bool written = WriteAll(STDOUT_FILENO, lines_.Finished(pending));
        lines_.ForgetFinished();
        if (!written) {
            // A full disk or a reader gone: the game cannot be seen, so it ends.
            output_failed_ = true;
            OutputFailed(errno);
        }
    }

    std::string buffer_;
    std::size_t next_ = 0;
    bool ended_ = false;
    std::size_t written_ = 0;  // bytes written since the last flush
    bool output_failed_ = false;
};

}  // namespace

std::unique_ptr<ConsoleDevice> MakePlainConsole() { return std::make_unique<PlainConsole>(); }
