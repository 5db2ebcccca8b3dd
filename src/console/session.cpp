// Recorded sessions: the typed lines of a replay file fed in front of the
// keyboard, and every typed line written to a recording.
//
// A recorded line holds the keys that one read took, as the device gave them
// (extended keys as 27 and the scan code, Backspace as 8), without the Enter
// that ended it. A read that ends by itself (a command key, "-", "+", "?")
// ends its line too, and on replay such a line gets no Enter: so the replay
// hands every read exactly the keys it took when the session was recorded.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "console/channel.h"
#include "console/console.h"
#include "console/line_editing.h"

namespace {

struct Replay {
    std::vector<std::string> lines;
    std::size_t line = 0;  // the line being fed
    std::size_t next = 0;  // its next key

    bool HasKeys() const { return line < lines.size(); }
    // The line's keys, then its Enter.
    int NextKey() {
        const std::string& keys = lines[line];
        if (next < keys.size()) return static_cast<unsigned char>(keys[next++]);
        ++line;
        next = 0;
        return 13;
    }
    // A read ended: a line it took to its last key ended with it.
    void ReadEnded() {
        if (HasKeys() && next > 0 && next == lines[line].size()) {
            ++line;
            next = 0;
        }
    }
};

struct Recording {
    std::FILE* file = nullptr;
    std::string path;
    std::string keys;     // of the line being typed
    std::string failure;  // the warning still to be shown

    void Close() {
        if (file) std::fclose(file);
        file = nullptr;
    }
    void WriteLine(std::string_view line) {
        if (!file) return;
        bool written = std::fwrite(line.data(), 1, line.size(), file) == line.size() &&
                       std::fputc('\n', file) != EOF && std::fflush(file) == 0;
        if (written) return;
        failure = "*** Recording stopped: " + path + ": " + std::strerror(errno) + " ***";
        Close();
    }
    void Key(int key) {
        if (!file) return;
        if (key == 13) {
            WriteLine(keys);
            keys.clear();
        } else if (key < 0) {
            EndLine();
        } else {
            keys += static_cast<char>(key);
        }
    }
    void EndLine() {
        if (!keys.empty()) WriteLine(keys);
        keys.clear();
    }
};

Replay replay;
Recording recording;

// One warning line in the game when the recording could not be written.
void ShowRecordingFailure() {
    if (recording.failure.empty()) return;
    std::string warning;
    warning.swap(recording.failure);
    TextColours();
    GameWriteLine(warning);
}

// The device with the replay's keys in front of its own and the recording
// behind both. Keys from the replay are echoed as typed ones would be on a
// device that does not echo by itself.
class SessionConsole : public ConsoleDevice {
  public:
    explicit SessionConsole(std::unique_ptr<ConsoleDevice> inner) : inner_(std::move(inner)) {}

    void Write(std::string_view text) override { inner_->Write(text); }
    void WriteEcho(std::string_view text) override {
        if (replayed_) inner_->Write(text);
        else inner_->WriteEcho(text);
    }
    int ReadKey() override {
        replayed_ = replay.HasKeys();
        int key = replayed_ ? replay.NextKey() : inner_->ReadKey();
        recording.Key(key);
        return key;
    }
    bool ReadLine(std::string& line) override {
        bool read;
        if (replay.HasKeys()) {
            read = ReadEditedLine(*this, line);  // its keys are recorded one by one
        } else {
            read = inner_->ReadLine(line);
            recording.keys += line;
            if (read) recording.EndLine();
        }
        ShowRecordingFailure();
        return read;
    }
    void LineFinished() override {
        replay.ReadEnded();
        recording.EndLine();
        ShowRecordingFailure();
    }
    void SelectWindow(Window window) override { inner_->SelectWindow(window); }
    void ClearWindow() override { inner_->ClearWindow(); }
    void MoveTo(int column, int row) override { inner_->MoveTo(column, row); }
    int Column() override { return inner_->Column(); }
    int Row() override { return inner_->Row(); }
    void SetColours(int foreground, int background) override { inner_->SetColours(foreground, background); }
    void SetCursor(CursorShape shape) override { inner_->SetCursor(shape); }
    bool IsMonochrome() override { return inner_->IsMonochrome(); }
    void Delay(int milliseconds) override { inner_->Delay(milliseconds); }
    void Tone(int frequency, int milliseconds) override { inner_->Tone(frequency, milliseconds); }
    ConsoleDevice& Innermost() override { return inner_->Innermost(); }
    void Restore() override {
        recording.EndLine();
        inner_->Restore();
    }

  private:
    std::unique_ptr<ConsoleDevice> inner_;
    bool replayed_ = false;  // the last key came from the replay
};

std::string Reason() { return std::strerror(errno); }

}  // namespace

namespace {

// The whole of a file, read with the C library's own buffering (the player
// carries no C++ streams).
bool ReadWholeFile(const std::string& path, std::string& contents) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return false;
    char block[4096];
    std::size_t got;
    while ((got = std::fread(block, 1, sizeof block, file)) > 0) contents.append(block, got);
    bool read_all = !std::ferror(file);
    int error = errno;
    std::fclose(file);
    errno = error;
    return read_all;
}

}  // namespace

std::string OpenReplay(const std::string& path) {
    std::string contents;
    if (!ReadWholeFile(path, contents)) return Reason();
    replay = Replay{};
    std::size_t at = 0;
    while (at < contents.size()) {
        std::size_t end = contents.find('\n', at);
        if (end == std::string::npos) end = contents.size();
        std::string line = contents.substr(at, end - at);
        at = end + 1;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!line.starts_with("#")) replay.lines.push_back(line);
    }
    return "";
}

std::string OpenRecording(const std::string& path) {
    recording.Close();
    recording = Recording{};
    recording.file = std::fopen(path.c_str(), "w");
    if (!recording.file) return Reason();
    recording.path = path;
    return "";
}

void StartRecording(std::string_view first_line) {
    recording.WriteLine(first_line);
    ShowRecordingFailure();
}

std::unique_ptr<ConsoleDevice> WithRecordedSession(std::unique_ptr<ConsoleDevice> device) {
    if (!recording.file && !replay.HasKeys()) return device;
    return std::make_unique<SessionConsole>(std::move(device));
}

void CloseSessionFiles() {
    CloseTranscriptFile();
    recording.Close();
    recording = Recording{};
    replay = Replay{};
}
