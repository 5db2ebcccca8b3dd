// GameText: the one channel of all game text, to the screen and, while the
// transcript runs, to the printer.
#include <algorithm>
#include <charconv>
#include <cstring>
#include <string>

#include "console/channel.h"
#include "console/console.h"

namespace {

constexpr std::size_t kBufferSize = 128;

// Screen: a chunk that begins with a blank line shows only its line end, so
// the printer's blank lines are empty lines on the screen. Whatever follows
// the blank line in the same chunk is still shown.
bool BeginsWithBlankLine(std::string_view chunk) {
    return chunk.size() >= 3 && chunk[0] == ' ' && chunk[1] == '\r' && chunk[2] == '\n';
}

void Show(ConsoleDevice& device, std::string_view shown, bool echo) {
    if (echo) device.WriteEcho(shown);
    else device.Write(shown);
}

void ShowAfterBlankLine(ConsoleDevice& device, std::string_view chunk, bool echo) {
    char with_line_end[kBufferSize] = {'\r', '\n'};
    chunk.substr(3).copy(with_line_end + 2, chunk.size() - 3);
    Show(device, std::string_view(with_line_end, chunk.size() - 1), echo);
}

// Whether the printer or the transcript file takes the text besides the screen.
bool PaperTakesText() { return console.transcript_on || TranscriptTakesText(); }

// What the screen shows of one chunk.
void ShowChunk(std::string_view chunk, bool echo) {
    if (ConsoleDevice* device = console.device.get()) {
        if (chunk.size() == 3 && BeginsWithBlankLine(chunk)) Show(*device, "\r\n", echo);
        else if (BeginsWithBlankLine(chunk)) ShowAfterBlankLine(*device, chunk, echo);
        else Show(*device, chunk, echo);
    }
}

void HandOnChunk(std::string_view chunk, bool echo) {
    ShowChunk(chunk, echo);
    if (!PaperTakesText()) return;
    if (console.transcript_on) PrintChunk(chunk);
    TranscribeChunk(chunk);
}

// One write operation: its text, followed by `line_end`, in chunks of at most
// a full buffer. Only a chunk that holds the line end is put together.
void WriteOperation(std::string_view text, bool echo, std::string_view line_end = {}) {
    std::size_t total = text.size() + line_end.size();
    if (total <= kBufferSize) {
        if (line_end.empty()) {
            if (!text.empty()) HandOnChunk(text, echo);
            return;
        }
        char chunk[kBufferSize];
        std::memcpy(chunk, text.data(), text.size());
        std::memcpy(chunk + text.size(), line_end.data(), line_end.size());
        HandOnChunk(std::string_view(chunk, total), echo);
        return;
    }
    for (std::size_t at = 0; at < total; at += kBufferSize) {
        std::size_t size = std::min(kBufferSize, total - at);
        if (at + size <= text.size()) {
            HandOnChunk(text.substr(at, size), echo);
            continue;
        }
        char chunk[kBufferSize];
        // The last chunk may hold nothing but (the rest of) the line end.
        std::size_t from_text = text.size() > at ? text.size() - at : 0;
        if (from_text > 0) text.substr(at, from_text).copy(chunk, from_text);
        line_end.substr(at + from_text - text.size()).copy(chunk + from_text, size - from_text);
        HandOnChunk(std::string_view(chunk, size), echo);
    }
}

// A short text for the screen alone is one chunk, shown as it is.
void WriteShort(std::string_view text, bool echo) {
    if (text.size() > kBufferSize || PaperTakesText()) return WriteOperation(text, echo);
    if (!text.empty()) ShowChunk(text, echo);
}

}  // namespace

void ConsoleDevice::WriteLine(std::string_view text) {
    if (text.size() + 2 > kBufferSize) return Write(std::string(text) + "\r\n");
    char line[kBufferSize];
    std::memcpy(line, text.data(), text.size());
    std::memcpy(line + text.size(), "\r\n", 2);
    Write(std::string_view(line, text.size() + 2));
}

void GameWrite(std::string_view text) { WriteShort(text, false); }

// A line for the screen alone, one chunk that shows as it stands, goes to the
// device as it is: the device puts the line end after it.
void GameWriteLine(std::string_view text) {
    bool one_chunk = text.size() + 2 <= kBufferSize && (text.empty() || text[0] != ' ');
    if (!one_chunk || PaperTakesText()) return WriteOperation(text, false, "\r\n");
    if (ConsoleDevice* device = console.device.get()) device->WriteLine(text);
}

// The paper keeps the blank; the screen shows the line end alone.
void GameBlankLine() {
    if (PaperTakesText()) return WriteOperation(" \r\n", false);
    if (ConsoleDevice* device = console.device.get()) device->Write("\r\n");
}

void GameWriteNumber(int value) {
    char digits[12];
    std::size_t size =
        static_cast<std::size_t>(std::to_chars(digits, digits + sizeof digits, value).ptr - digits);
    WriteShort(std::string_view(digits, size), false);
}

void GameEcho(std::string_view text) { WriteShort(text, true); }

// Gathered only where it is one chunk that goes to the screen alone.
void GameTextLines::WriteLine(std::string_view text) {
    if (text.size() + 2 > kBufferSize || !ScreenOnly()) {
        HandOn();
        return GameWriteLine(text);
    }
    Show(text, "\r\n");
}

void GameTextLines::WriteThenBlank(std::string_view text) {
    if (text.size() > kBufferSize || !ScreenOnly()) {
        HandOn();
        GameWrite(text);
        return GameBlankLine();
    }
    Show(text, {});
    Append("\r\n");
}

bool GameTextLines::ScreenOnly() { return !PaperTakesText(); }

bool GameTextLines::AppendShownLine(std::string& shown, std::string_view text) {
    if (text.size() + 2 > kBufferSize) return false;
    shown.append(ShownPart(text, "\r\n")).append("\r\n");
    return true;
}

bool GameTextLines::AppendShownThenBlank(std::string& shown, std::string_view text) {
    if (text.size() > kBufferSize) return false;
    shown.append(ShownPart(text, {})).append("\r\n");
    return true;
}

// What the screen shows of a chunk (not echo) of the text before `line_end`.
std::string_view GameTextLines::ShownPart(std::string_view text, std::string_view line_end) {
    if (text == " " && line_end == "\r\n") return {};  // a blank line
    return text.starts_with(" \r\n") ? text.substr(1) : text;
}

// What the screen shows of a chunk (not echo) of the text and then `line_end`.
void GameTextLines::Show(std::string_view text, std::string_view line_end) {
    Append(ShownPart(text, line_end));
    Append(line_end);
}

void GameTextLines::Append(std::string_view text) {
    if (text.empty()) return;  // an empty view may hold no pointer at all
    if (size_ + text.size() > sizeof shown_) HandOn();
    if (text.size() > sizeof shown_) {  // more than the whole buffer: straight to the screen
        if (ConsoleDevice* device = console.device.get()) device->Write(text);
        return;
    }
    std::memcpy(shown_ + size_, text.data(), text.size());
    size_ += text.size();
}

void GameTextLines::HandOn() {
    if (size_ == 0) return;
    if (ConsoleDevice* device = console.device.get()) device->Write(std::string_view(shown_, size_));
    size_ = 0;
}

void ScreenWrite(std::string_view text) {
    if (console.device) console.device->Write(text);
}

void ScreenWriteLine(std::string_view text) {
    if (console.device) console.device->WriteLine(text);
}
