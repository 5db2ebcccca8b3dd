// The world's globals and checked access to its records.
#include "world/world.h"

WorldState world;

void ResetWorld() { world = WorldState{}; }

bool IsRoom(int n) { return n >= kFirstRoom && n <= world.max_room && n <= kRoomCapacity; }
bool IsNoun(int n) { return n >= kFirstNoun && n <= world.max_noun && n <= kNounCapacity; }
bool IsCreature(int n) {
    return n >= kFirstCreature && n <= world.max_creature && n <= kCreatureCapacity;
}
bool IsCommand(int n) { return n >= 1 && n <= world.command_count && n <= kCommandCapacity; }

namespace {

// Blank records handed out for numbers that name nothing; cleared on every
// hand-out so that a write to one is lost.
template <typename Record>
Record& Scratch() {
    static Record scratch;
    scratch = Record{};
    return scratch;
}

}  // namespace

RoomRecord& Room(int n) { return IsRoom(n) ? world.rooms[n] : Scratch<RoomRecord>(); }
NounRecord& Noun(int n) { return IsNoun(n) ? world.nouns[n - kFirstNoun] : Scratch<NounRecord>(); }
CreatureRecord& Creature(int n) {
    return IsCreature(n) ? world.creatures[n - kFirstCreature] : Scratch<CreatureRecord>();
}
const CommandRecord& Command(int n) { return IsCommand(n) ? world.commands[n] : Scratch<CommandRecord>(); }
RoomTexts& RoomTextsOf(int n) { return IsRoom(n) ? world.room_texts[n] : Scratch<RoomTexts>(); }
NounTexts& NounTextsOf(int n) { return IsNoun(n) ? world.noun_texts[n - kFirstNoun] : Scratch<NounTexts>(); }
DescriptionRef& CreatureTextOf(int n) {
    return IsCreature(n) ? world.creature_texts[n - kFirstCreature] : Scratch<DescriptionRef>();
}
