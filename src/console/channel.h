// Inside the console: the typed keys' echo and the printer behind GameText.
#pragma once

#include <cstdio>
#include <string>

#include <string_view>

// One write operation of echoed typing: on the screen as the device shows
// typed keys, on the printer like any other text.
void GameEcho(std::string_view text);
// The printer receives one chunk of GameText.
void PrintChunk(std::string_view chunk);
// The transcript file receives one chunk of GameText; until its file is
// started the text is kept, so that the file still holds the game from its start.
void TranscribeChunk(std::string_view chunk);
// Whether the transcript file takes the text (or keeps it until it starts).
inline bool transcript_takes_text = false;
inline bool TranscriptTakesText() { return transcript_takes_text; }
void AwaitTranscriptFile();
// The transcript's file, emptied: what was kept goes to it, and it is closed
// with the transcript (a null file: it could not be emptied, and says so).
void StartTranscriptFile(std::FILE* file, const std::string& path);
void CloseTranscriptFile();
// Ends the transcript and forgets the paper (for a fresh start).
void ResetPrinter();
