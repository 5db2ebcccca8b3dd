// The printer and the transcript: the printer's paper is a text file that
// gets what paper would show, line by line.
#include <cstdio>

#include "console/channel.h"
#include "console/console.h"
#include "console/screen_lines.h"

namespace {

struct Paper {
    std::FILE* file = nullptr;
    ScreenLines lines;  // the line being printed, with its Backspaces applied

    ~Paper() { Close(); }

    // An unfinished line is ended, so the file stays a text file.
    void Close() {
        if (!file) return;
        std::string rest = lines.Take(true);
        if (!rest.empty()) {
            std::fputs(rest.c_str(), file);
            std::fputc('\n', file);
        }
        std::fclose(file);
        file = nullptr;
        lines.Clear();
    }
};

Paper paper;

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
    std::FILE* file = std::fopen(console.printer_path.c_str(), "a");
    if (!file) return false;
    std::fclose(file);
    return true;
}

void StartTranscript() {
    if (!PrinterReady()) {
        GameWriteLine(kNotReady);
        return;
    }
    if (!paper.file) paper.file = std::fopen(console.printer_path.c_str(), "a");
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
    if (!paper.file) paper.file = std::fopen(console.printer_path.c_str(), "a");
    if (!paper.file) {
        PrinterFault();
        return;
    }
    paper.lines.Put(chunk);
    std::string lines = paper.lines.Take(false);
    if (lines.empty()) return;
    if (std::fputs(lines.c_str(), paper.file) < 0 || std::fflush(paper.file) != 0) PrinterFault();
}

void ResetPrinter() {
    paper.Close();
    console.transcript_on = false;
}
