// GameText: the one channel of all game text, to the screen and, while the
// transcript runs, to the printer.
#include <string>

#include "console/channel.h"
#include "console/console.h"

namespace {

constexpr std::size_t kBufferSize = 128;

// Screen: a chunk that begins with a blank line shows only its line end, so
// the printer's blank lines are empty lines on the screen. Whatever follows
// the blank line in the same chunk is still shown.
void HandOnChunk(std::string_view chunk, bool echo) {
    if (ConsoleDevice* device = console.device.get()) {
        std::string_view shown = chunk;
        std::string with_line_end;
        if (chunk.substr(0, 3) == " \r\n") {
            with_line_end = "\r\n";
            with_line_end += chunk.substr(3);
            shown = with_line_end;
        }
        if (echo) {
            device->WriteEcho(shown);
        } else {
            device->Write(shown);
        }
    }
    if (console.transcript_on) PrintChunk(chunk);
}

// One write operation: its text in chunks of at most a full buffer.
void WriteOperation(std::string_view text, bool echo) {
    for (std::size_t at = 0; at < text.size(); at += kBufferSize)
        HandOnChunk(text.substr(at, kBufferSize), echo);
}

}  // namespace

void GameWrite(std::string_view text) { WriteOperation(text, false); }

void GameWriteLine(std::string_view text) {
    std::string line(text);
    line += "\r\n";
    WriteOperation(line, false);
}

void GameBlankLine() { WriteOperation(" \r\n", false); }

void GameWriteNumber(int value) { WriteOperation(std::to_string(value), false); }

void GameEcho(std::string_view text) { WriteOperation(text, true); }

void ScreenWrite(std::string_view text) {
    if (console.device) console.device->Write(text);
}

void ScreenWriteLine(std::string_view text) {
    std::string line(text);
    line += "\r\n";
    ScreenWrite(line);
}
