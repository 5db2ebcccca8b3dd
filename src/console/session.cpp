// Recorded sessions: the typed lines of a replay file fed in front of the
// keyboard, and every typed line written to a recording.
//
// A recorded line holds the keys that one read took, as the device gave them
// (extended keys as 27 and the scan code, Backspace as 8), without the Enter
// that ended it. A read that ends by itself (a command key, "-", "+", "?")
// ends its line too, and on replay such a line gets no Enter: so the replay
// hands every read exactly the keys it took when the session was recorded.
// A RETURN pause takes a line like any other read, an empty one included.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "base/files.h"
#include "console/channel.h"
#include "console/console.h"
#include "console/line_editing.h"

namespace {

std::string Reason() { return std::strerror(errno); }

// The warning still to be shown in the game, one line after the read that
// met it: a recording that could not be written, a replay line that was cut.
std::string session_warning;

// What ended the replay's file before its end: "" or the fault.
std::string ReplayFault(const TextFileReader& reader) {
    std::string line = "line " + std::to_string(reader.line_number() + 1);
    switch (reader.fault()) {
        case LineFault::kNone:
            return "";
        case LineFault::kTooLong:
            return line + " has no end within " + std::to_string(TextFileReader::kMostPlainLineBytes) +
                   " bytes";
        case LineFault::kNulByte:
            return line + " holds a NUL byte";
    }
    return "";
}

// The replay's lines, read one ahead of the one being fed, so that memory
// stays bounded whatever the file holds. A long line is cut with a warning;
// a line no session could have recorded (one without an end for megabytes,
// a NUL byte) ends the program: the rest of such a file is no session
// either, and /dev/zero would otherwise be read for ever.
struct Replay {
    std::unique_ptr<TextFileReader> reader;
    std::string path;
    std::string keys;  // the line being fed
    bool has_line = false;
    bool warned = false;   // about a line cut to its bound
    bool started = false;  // the game is being played: a fault ends it
    std::string fault;     // what ended the file before the game began
    std::size_t next = 0;  // its next key

    bool HasKeys() const { return has_line; }
    // The line's keys, then its Enter.
    int NextKey() {
        if (next < keys.size()) return static_cast<unsigned char>(keys[next++]);
        Advance();
        return 13;
    }
    // A read ended: a line it took to its last key ended with it.
    void ReadEnded() {
        if (HasKeys() && next > 0 && next == keys.size()) Advance();
    }
    // The next line that is no comment.
    void Advance() {
        has_line = false;
        next = 0;
        keys.clear();
        while (reader && reader->ReadLine(keys)) {
            if (reader->line_cut() && !warned) {
                warned = true;
                session_warning = "*** Replay: a line of " + path + " longer than " +
                                  std::to_string(TextFileReader::kMostLineBytes) + " bytes was cut ***";
            }
            if (keys.starts_with("#")) continue;
            has_line = true;
            return;
        }
        keys.clear();
        if (reader) fault = ReplayFault(*reader);
        reader.reset();
        if (started && !fault.empty()) FatalError(path + ": " + fault);
    }
};

struct FileId {
    dev_t device = 0;
    ino_t inode = 0;
    bool operator==(const FileId&) const = default;
};

bool IdOfDescriptor(int fd, FileId& id) {
    struct stat info {};
    if (fd < 0 || fstat(fd, &info) != 0) return false;
    id = {info.st_dev, info.st_ino};
    return true;
}

// A file of the session that the game writes (--record, --transcript). It is
// opened while the options are read, so that a file that cannot be used
// ends the program before the game, but emptied only once the game has
// loaded: a mistyped game leaves it as it was, and one this run made goes again.
struct WrittenFile {
    std::FILE* file = nullptr;
    std::string path;      // as given, for the warnings
    std::string absolute;  // from where the program was started
    bool created = false;  // made by this run
    bool started = false;  // emptied, and written from then on

    std::string Claim(const std::string& given) {
        path = given;
        absolute = AbsolutePath(given);
        int fd = open(absolute.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        created = fd >= 0;
        if (fd < 0 && errno == EEXIST) fd = open(absolute.c_str(), O_WRONLY | O_CLOEXEC);
        if (fd < 0) return Reason();
        struct stat info {};
        if (fstat(fd, &info) == 0 && S_ISDIR(info.st_mode)) errno = EISDIR;
        file = S_ISDIR(info.st_mode) ? nullptr : fdopen(fd, "w");
        if (!file) {
            std::string why = Reason();
            close(fd);
            return why;
        }
        return "";
    }
    // Empties a regular file and writes from then on: false (with errno)
    // when it cannot be emptied.
    bool Start() {
        if (!file || started) return true;
        started = true;
        struct stat info {};
        return fstat(fileno(file), &info) != 0 || !S_ISREG(info.st_mode) || ftruncate(fileno(file), 0) == 0;
    }
    // Closes the file; one this run made and never wrote goes again.
    void Close() {
        if (!file) return;
        std::fclose(file);
        file = nullptr;
        if (created && !started) unlink(absolute.c_str());
    }
    bool Is(const FileId& id) const {
        FileId mine;
        return file && IdOfDescriptor(fileno(file), mine) && mine == id;
    }

    static std::string AbsolutePath(const std::string& path) {
        if (path.empty() || path[0] == '/') return path;
        char here[4096];
        return getcwd(here, sizeof here) ? std::string(here) + "/" + path : path;
    }
};

struct Recording {
    WrittenFile out;
    std::string keys;  // of the line being typed

    void Close() { out.Close(); }
    void WriteLine(std::string_view line) {
        std::FILE* file = out.file;
        if (!file || !out.started) return;
        bool written = std::fwrite(line.data(), 1, line.size(), file) == line.size() &&
                       std::fputc('\n', file) != EOF && std::fflush(file) == 0;
        if (!written) Stopped();
    }
    void Stopped() {
        session_warning = "*** Recording stopped: " + out.path + ": " + std::strerror(errno) + " ***";
        Close();
    }
    void Key(int key) {
        if (key == 13) {
            FinishLine();
        } else if (key < 0) {
            EndLine();
        } else {
            keys += static_cast<char>(key);
        }
    }
    void ReplaceLastKey(std::string_view with) {
        if (keys.empty()) return;
        keys.pop_back();
        keys += with;
    }
    // The line ended by Enter: written, also when empty.
    void FinishLine() {
        WriteLine(keys);
        keys.clear();
    }
    // A read ended by itself or by the end of the input: its keys, if any.
    void EndLine() {
        if (!keys.empty()) WriteLine(keys);
        keys.clear();
    }
};

Replay replay;
Recording recording;

}  // namespace

void RecordKeyAs(std::string_view keys) { recording.ReplaceLastKey(keys); }

namespace {

// One warning line in the game after the read that met it.
void ShowSessionWarning() {
    if (session_warning.empty()) return;
    std::string warning;
    warning.swap(session_warning);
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
    void WriteLine(std::string_view text) override { inner_->WriteLine(text); }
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
            if (read) recording.FinishLine();
            else recording.EndLine();
        }
        ShowSessionWarning();
        return read;
    }
    void LineFinished() override {
        replay.ReadEnded();
        recording.EndLine();
        ShowSessionWarning();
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

WrittenFile transcript_file;

// The file of another option of the session that is the same file as `id`.
const char* OptionOfFile(const FileId& id) {
    FileId replayed;
    if (replay.reader && IdOfDescriptor(replay.reader->descriptor(), replayed) && replayed == id)
        return "--replay";
    if (recording.out.Is(id)) return "--record";
    if (transcript_file.Is(id)) return "--transcript";
    return nullptr;
}

// Claims a written file of the session, refused when it is the file of
// another of its options.
std::string ClaimWrittenFile(WrittenFile& file, const std::string& path) {
    WrittenFile claimed;
    std::string failure = claimed.Claim(path);
    if (!failure.empty()) return failure;
    FileId id;
    const char* other = IdOfDescriptor(fileno(claimed.file), id) ? OptionOfFile(id) : nullptr;
    if (other) {
        claimed.Close();
        return std::string("the same file as the ") + other + " file";
    }
    file = claimed;
    return "";
}

}  // namespace

std::string OpenReplay(const std::string& path) {
    replay = Replay{};
    replay.path = path;
    replay.reader = std::make_unique<TextFileReader>(path, Links::kFollow, TextKind::kPlain);
    if (!replay.reader->is_open()) return Reason();
    struct stat info {};
    if (fstat(replay.reader->descriptor(), &info) == 0 && S_ISDIR(info.st_mode)) {
        replay = Replay{};
        return std::strerror(EISDIR);
    }
    replay.Advance();
    replay.started = replay.fault.empty();
    return replay.fault;
}

std::string OpenRecording(const std::string& path) {
    recording.Close();
    recording = Recording{};
    return ClaimWrittenFile(recording.out, path);
}

std::string OpenTranscriptFile(const std::string& path) {
    transcript_file.Close();
    transcript_file = WrittenFile{};
    std::string failure = ClaimWrittenFile(transcript_file, path);
    if (failure.empty()) AwaitTranscriptFile();
    return failure;
}

std::string WrittenSessionFileAt(const std::string& path) {
    struct stat info {};
    if (stat(path.c_str(), &info) != 0) return "";
    FileId id{info.st_dev, info.st_ino};
    if (recording.out.Is(id)) return recording.out.path;
    if (transcript_file.Is(id)) return transcript_file.path;
    return "";
}

void StartSessionFiles(std::string_view first_line) {
    if (recording.out.file) {
        if (recording.out.Start()) recording.WriteLine(first_line);
        else recording.Stopped();
    }
    if (transcript_file.file) {
        bool emptied = transcript_file.Start();
        // The paper of the transcript owns the stream from here on.
        StartTranscriptFile(emptied ? transcript_file.file : nullptr, transcript_file.path);
        if (!emptied) std::fclose(transcript_file.file);
        transcript_file.file = nullptr;
    }
    ShowSessionWarning();
}

std::unique_ptr<ConsoleDevice> WithRecordedSession(std::unique_ptr<ConsoleDevice> device) {
    if (!recording.out.file && !replay.HasKeys()) return device;
    return std::make_unique<SessionConsole>(std::move(device));
}

void CloseSessionFiles() {
    CloseTranscriptFile();
    // The transcript's stream is closed with its paper; only an unstarted one is left here.
    transcript_file.Close();
    transcript_file = WrittenFile{};
    recording.Close();
    recording = Recording{};
    replay = Replay{};
}
