// Temporary weak stand-ins while the subsystems are being built in parallel;
// every real definition overrides its stand-in. Removed when all have landed.
#include <cstdlib>

#include "console/console.h"
#include "driver/driver.h"
#include "parser/parser.h"
#include "text/text.h"
#include "verbs/verbs.h"
#include "world/world.h"

// Gives console, text, parser, verb and driver functions a neutral body that the linker uses when
// no ordinary definition of the same function is linked in. The match is made on the full
// signature, because C++ encodes parameter types in the symbol name: a body whose parameters
// differ from the real function's is a separate overload and is not replaced. Nearly all bodies
// ignore their arguments and return a fixed or empty value; InstallConsole and FatalError are the
// two that act.
#define WEAK __attribute__((weak))

// console
WEAK std::unique_ptr<ConsoleDevice> MakeTerminalConsole() { return nullptr; }
WEAK std::unique_ptr<ConsoleDevice> MakePlainConsole() { return nullptr; }
// Ownership moves into the shared console, and the device held before is destroyed. A null
// pointer, as MakePlainConsole returns here, leaves the console without a device.
WEAK void InstallConsole(std::unique_ptr<ConsoleDevice> device) { console.device = std::move(device); }
WEAK void ResetConsole() {}
WEAK void InstallMemoryConsole(std::string) {}
WEAK std::string TakeMemoryOutput() { return ""; }
WEAK void GameWrite(std::string_view) {}
WEAK void GameWriteLine(std::string_view) {}
WEAK void GameBlankLine() {}
WEAK void GameWriteNumber(int) {}
WEAK void ScreenWrite(std::string_view) {}
WEAK void ScreenWriteLine(std::string_view) {}
WEAK bool PrinterReady() { return false; }
WEAK void StartTranscript() {}
WEAK void StopTranscript() {}
WEAK void UseFullScreen() {}
WEAK void UseTextWindow() {}
WEAK void ClearScreen() {}
WEAK void TextColours() {}
WEAK void InputColours() {}
WEAK void StatusColours() {}
WEAK void HideCursor() {}
WEAK void ShowBlockCursor() {}
WEAK void RestoreCursor() {}
WEAK void DrawStatusLine(std::string_view, int, int) {}
// -1 can't be mistaken for a colour numbered from 0 up.
WEAK int16_t ColourNumber(std::string_view) { return -1; }
WEAK void SetColours(std::string_view) {}
WEAK void WriteCentred(std::string_view) {}
WEAK void Delay(int) {}
WEAK void Tone(int, int) {}
WEAK Line ReadCommandLine() { return Line(); }
WEAK void WaitForReturn() {}
WEAK void ExplainKeys() {}

// text
WEAK bool OpenDescriptionFile(const std::string&) { return false; }
WEAK void CloseDescriptionFile() {}
WEAK DescriptionRef DescriptionRefOf(std::string_view, int) { return {}; }
WEAK void Describe(std::string_view, int) {}
WEAK void PauseIfPageFull() {}
// Answers lit for whatever room the player is in, without looking at the world.
WEAK bool RoomIsLit() { return true; }
WEAK void DescribeRoom() {}
WEAK void ListContents(ObjectNumber, int) {}
WEAK void ListCreatures(ObjectNumber) {}

// parser
WEAK void ResetParser() {}
WEAK void CleanInput(Line&) {}
WEAK void FindAddressedCreature(Line&) {}
WEAK void ParseSentence(std::string_view) {}
WEAK bool IsDirectionWord(std::string_view) { return false; }
WEAK bool IsNounWord(std::string_view) { return false; }
WEAK bool IsCreatureWord(std::string_view) { return false; }
// 0 is the number that stands for nothing, so no word resolves to a thing.
WEAK ObjectNumber ResolveNoun(std::string_view) { return 0; }
WEAK ObjectNumber ResolveCreature(std::string_view) { return 0; }

// verbs
WEAK std::string IsAre(int) { return "is"; }
WEAK std::string ItThem(int) { return "it"; }
WEAK std::string GenderWords(GenderRow, int) { return "it"; }
WEAK void CheckThingsPresent(const Word&, const Word&) {}
WEAK void RunBuiltInVerb(const Word&, const Word&, const Word&, const Word&) {}
WEAK void ClearPosition(ObjectNumber) {}
WEAK void GiveHelp() {}
WEAK void ShowInventory() {}
WEAK void ConfirmQuit() {}
WEAK void WaitTurn() {}
WEAK void Yell() {}

// driver
WEAK StartupResult ParseOptions(int, char**) { return {}; }
WEAK StartupResult ProcessCommandLine() { return {}; }
WEAK void WriteUsage() {}
WEAK void ShowTitleAndCredits() {}
WEAK void OfferInstructions() {}
// Must not return to its caller, so it ends the process with the given status; the message is not
// printed.
WEAK void FatalError(const std::string&, int status) { std::exit(status); }

// world
