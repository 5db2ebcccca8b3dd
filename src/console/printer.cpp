// The printer and the transcript: the printer's paper is a text file that
// gets what paper would show, line by line.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "base/cp437.h"
#include "base/files.h"
#include "base/writing.h"
#include "console/channel.h"
#include "console/console.h"
#include "console/screen_lines.h"

namespace {

// The line on the paper: a carriage return goes back to the first column,
// where a blank prints over what is there without erasing it (so the blank
// line after a typed Enter leaves the typed line as it was); a Backspace takes
// the last character back, as the typist meant.
class PaperLines {
  public:
    void Put(std::string_view text) {
        if (line_.empty() && AppendWholePlainLines(done_, text)) return;
        while (!text.empty()) {
            // Characters that only join the end of the line go on in one run.
            bool plain = true;
            std::size_t run = column_ == line_.size() ? JoiningRun(text, plain) : 0;
            line_.append(text.data(), run);
            column_ += run;
            line_is_plain_ = line_is_plain_ && plain;
            if (run == text.size()) return;
            PutOne(text[run]);
            text.remove_prefix(run + 1);
        }
    }
    // The finished lines not yet written out.
    std::string_view Finished() const { return done_; }
    void ForgetFinished() { done_.clear(); }
    void EndPending() {
        if (!line_.empty()) EndLine();
    }
    void Clear() {
        done_.clear();
        line_.clear();
        column_ = 0;
        line_is_plain_ = true;
    }

  private:
    void PutOne(char c) {
        if (c == '\r') column_ = 0;
        else if (c == '\n') EndLine();
        else if (c == '\b') Backspace();
        else if (c != '\a') Print(c);
    }
    void EndLine() {
        if (line_is_plain_) done_.append(line_);
        else AppendUtf8FromCp437(done_, line_);
        done_ += '\n';
        line_.clear();
        column_ = 0;
        line_is_plain_ = true;
    }
    void Backspace() {
        if (!line_.empty()) line_.pop_back();
        column_ = line_.size();
    }
    void Print(char c) {
        if (PlainAsciiRun(std::string_view(&c, 1)) == 0) line_is_plain_ = false;
        if (column_ < line_.size()) {
            if (c != ' ') line_[column_] = c;
        } else {
            line_ += c;
        }
        ++column_;
    }

    std::string done_;
    std::string line_;  // PC bytes
    std::size_t column_ = 0;
    bool line_is_plain_ = true;  // no byte of the line needs converting
};

struct Paper {
    std::FILE* file = nullptr;
    PaperLines lines;

    // The lines the chunk finished go to the file at once; false on a write error.
    bool Write(std::string_view chunk) {
        lines.Put(chunk);
        return lines.Finished().empty() || WriteFinished();
    }
    // Straight to the file's descriptor: the stream never buffers anything.
    bool WriteFinished() {
        bool written = WriteAll(fileno(file), lines.Finished());
        lines.ForgetFinished();
        return written;
    }

    ~Paper() { Close(); }

    // An unfinished line is ended, so the file stays a text file.
    void Close() {
        if (!file) return;
        lines.EndPending();
        WriteFinished();
        std::fclose(file);
        file = nullptr;
        lines.Clear();
    }
};

Paper paper;
// The transcript file of --transcript: the paper of the whole session.
Paper transcript;
std::string transcript_path;

// The paper beside the game is taken only as a regular file that is not a
// symlink: a game's directory may come from anyone, and a link there could
// make the transcript write into any file of the player's. A --printer file
// is the player's own choice and may be anything they can write.
std::FILE* OpenPaper() {
    const char* path = console.printer_path.c_str();
    if (!console.printer_directory.empty()) MakeDirectories(console.printer_directory, 0700);
    if (!console.printer_beside_game) return std::fopen(path, "a");
    int fd = OpenRegularFile(path, O_WRONLY | O_APPEND | O_CREAT, 0666);
    if (fd < 0) return nullptr;
    std::FILE* file = fdopen(fd, "a");
    if (!file) close(fd);
    return file;
}

constexpr const char* kNotReady = " *** Printer is not ready to Print ***";

// A fault while printing ends the transcript; the game goes on.
void PrinterFault() {
    console.transcript_on = false;
    if (paper.file) std::fclose(paper.file);
    paper.file = nullptr;
    paper.lines.Clear();
    if (!console.printer_failed) {
        console.printer_failed = true;
        GameWriteLine(kNotReady);
    }
}

}  // namespace

bool PrinterReady() {
    if (console.printer_path.empty()) return false;
    std::FILE* file = OpenPaper();
    if (!file) return false;
    std::fclose(file);
    return true;
}

void StartTranscript() {
    if (!PrinterReady()) {
        GameWriteLine(kNotReady);
        return;
    }
    if (!paper.file) paper.file = OpenPaper();
    if (!paper.file) {
        GameWriteLine(kNotReady);
        return;
    }
    console.transcript_on = true;
    console.printer_failed = false;
}

void StopTranscript() {
    console.transcript_on = false;
    paper.Close();
}

void PrintChunk(std::string_view chunk) {
    if (!paper.file) paper.file = OpenPaper();
    if (!paper.file) {
        PrinterFault();
        return;
    }
    if (!paper.Write(chunk)) PrinterFault();
}

void ResetPrinter() {
    paper.Close();
    console.transcript_on = false;
}

namespace {

bool awaiting_transcript = false;  // --transcript given, its file not yet started

void NoteWhetherTranscriptTakesText() { transcript_takes_text = awaiting_transcript || transcript.file; }

// A write error ends the transcript file with one line; the game goes on.
void TranscriptFailed() {
    std::string warning = "*** Transcript stopped: " + transcript_path + ": " + std::strerror(errno) + " ***";
    if (transcript.file) std::fclose(transcript.file);
    transcript.file = nullptr;
    transcript.lines.Clear();
    NoteWhetherTranscriptTakesText();
    GameWriteLine(warning);
}

}  // namespace

void AwaitTranscriptFile() {
    transcript.Close();
    awaiting_transcript = true;
    NoteWhetherTranscriptTakesText();
}

void StartTranscriptFile(std::FILE* file, const std::string& path) {
    awaiting_transcript = false;
    transcript_path = path;
    transcript.file = file;
    NoteWhetherTranscriptTakesText();
    if (!file || !transcript.WriteFinished()) TranscriptFailed();
}

void TranscribeChunk(std::string_view chunk) {
    if (awaiting_transcript) transcript.lines.Put(chunk);
    if (!transcript.file) return;
    if (!transcript.Write(chunk)) TranscriptFailed();
}

void CloseTranscriptFile() {
    awaiting_transcript = false;
    transcript.Close();
    transcript.lines.Clear();
    NoteWhetherTranscriptTakesText();
}
