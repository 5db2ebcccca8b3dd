// Inside the console: the typed keys' echo and the printer behind GameText.
#pragma once

#include <string_view>

// One write operation of echoed typing: on the screen as the device shows
// typed keys, on the printer like any other text.
void GameEcho(std::string_view text);
// The printer receives one chunk of GameText.
void PrintChunk(std::string_view chunk);
// The transcript file receives one chunk of GameText.
void TranscribeChunk(std::string_view chunk);
void CloseTranscriptFile();
// Ends the transcript and forgets the paper (for a fresh start).
void ResetPrinter();
