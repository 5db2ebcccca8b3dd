// The message actions: numbered messages, descriptions, blank lines, pauses
// and tones.
#include <cstdint>

#include "console/console.h"
#include "script/actions.h"
#include "text/text.h"

// A number without a message text gets the description file's own fallback line.
void ShowMessage(int message, const ParsedCommand& command) { Describe("MESSAGE", Wrap16(message), command); }

// One of the messages first..last; with last before first, the first.
void ShowRandomMessage(int16_t first, int16_t last, const ParsedCommand& command) {
    int span = static_cast<int>(last) - first + 1;
    ShowMessage(first + RandomBelow(span), command);
}

void ShowDescription(ObjectNumber n, const ParsedCommand& command) {
    if (IsRoom(n)) Describe("ROOM_DESCR", n, command);
    else if (IsNoun(n)) Describe("NOUN_DESCR", n, command);
    else if (IsCreature(n)) Describe("CREATURE_DESCR", n, command);
}

// The description step then gives the room in full, as on a first visit.
void ForceRoomDescription() {
    ForgetVisit(world.current_room);
    world.described_room = -1;
}

void EmptyLine() {
    GameBlankLine();
    console.pager.Count(1);
}

// The wait is kept to 16 bits without sign, as the game's clock counts it.
void PauseSeconds(int16_t seconds) { Delay(static_cast<uint16_t>(static_cast<int>(seconds) * 1000)); }

void SoundTone(int16_t frequency, int16_t milliseconds) {
    Tone(frequency, milliseconds > 0 ? milliseconds : 0);
}
