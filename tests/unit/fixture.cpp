// The unit tests' world builder: the only test code that writes the world's
// tables and the parser's command.
#include "fixture.h"

#include <fstream>

#include "console/console.h"
#include "driver/driver.h"
#include "parser/parser.h"
#include "script/command_facts.h"
#include "text/text.h"
#include "verbs/verbs.h"
#include "world/word_index.h"

namespace fixture {

// Builds the world that a unit test plays in by writing records, commands and the parsed command
// straight into the global tables. A test starts with a fresh game, then sets the sizes, since the
// calls that fill every record run up to those limits, and then places its own records over them.
// Writes that bypass the world's own setters are followed by a change mark or a notice that
// commands changed, because the checks switched on here compare the derived data with the records.
void FreshGame(std::string keys) {
    ResetProgram();
    BuildVerbTable();
    InstallMemoryConsole(std::move(keys));
    TestTurn().outcome = TurnOutcome{};
    // The tests write records by hand: every word lookup is checked against a
    // scan, and every undo update from the change marks against a comparison of every record.
    CheckWordIndexAgainstScans(true);
    CheckCommandFactsAgainstRecords(true);
    CheckChangeMarks(true);
}

void Size(int last_room, int last_noun, int last_creature) {
    world.max_room = static_cast<int16_t>(last_room);
    world.max_noun = static_cast<int16_t>(last_noun);
    world.max_creature = static_cast<int16_t>(last_creature);
    // New limits change which records count as part of the world, so no single mark would do.
    MarkEveryRecordChanged();
}

void StartIn(int room) { world.current_room = static_cast<ObjectNumber>(room); }

void EveryNounNamed(const char* name) {
    for (int n = kFirstNoun; n <= world.max_noun; ++n) Named(n, name);
}

void EveryNounPositioned(const char* position) {
    for (int n = kFirstNoun; n <= world.max_noun; ++n) {
        Noun(n).position = position;
        // The position is written directly into the record, so the change has to be marked by
        // hand.
        MarkRecordChanged(n);
    }
}

void EveryCreatureNamed(const char* name) {
    for (int c = kFirstCreature; c <= world.max_creature; ++c) Named(c, name);
}

RoomRecord& Place(int room, const char* name) {
    Room(room).name = name;
    MarkRecordChanged(room);  // for the fields its caller writes
    return Room(room);
}

// Counts the noun in at its new holder without counting it out of an earlier one, so a noun should
// be put only once in a world.
NounRecord& Put(int noun, int where) {
    NounRecord& record = Noun(noun);
    record.location = static_cast<ObjectNumber>(where);
    MarkRecordChanged(noun);
    AdjustContentsCount(record.location, 1);
    return record;
}

NounRecord& Thing(int noun, const char* name, int where) {
    NounRecord& record = Put(noun, where);
    Named(noun, name);
    return record;
}

CreatureRecord& Being(int creature, const char* name, int where) {
    CreatureRecord& record = Creature(creature);
    Named(creature, name);
    // Unlike a noun, a creature is not added to the contents count of the place it stands in.
    record.location = static_cast<ObjectNumber>(where);
    MarkRecordChanged(creature);
    return record;
}

void Named(int n, std::string_view name) { SetRecordName(static_cast<ObjectNumber>(n), name); }

void Synonyms(int n, std::string_view synonyms, bool in_force) {
    SetRecordSynonyms(static_cast<ObjectNumber>(n), in_force, synonyms);
}

void VerbSynonyms(int verb, std::string_view synonyms) { SetVerbSynonyms(verb, synonyms); }

void NoCommands() {
    world.has_scripts = true;
    world.command_start.fill(0);
    // An end below zero marks a block as empty; Append looks for it to know when to set the
    // block's start.
    world.command_end.fill(-1);
}

namespace {

// A block is a range of command numbers from its start to its end. In an empty world, two commands
// for block 5 give 1 to 2 and one for block 7 gives 3 to 3. Going back to block 5 would stretch it
// to 1 to 4 and take in block 7's command, so each block must be finished before the next.
int Append(int block, const CommandRecord& command) {
    int n = ++world.command_count;
    world.commands[n] = command;
    CommandsChanged();
    if (world.command_end[block] < 0) world.command_start[block] = static_cast<int16_t>(n);
    world.command_end[block] = static_cast<int16_t>(n);
    return n;
}

CommandRecord Words(int verb_number, const char* verb, const char* noun, const char* object) {
    CommandRecord command;
    command.verb_number = static_cast<int16_t>(verb_number);
    command.verb = verb;
    command.noun = noun;
    command.object = object;
    return command;
}

}  // namespace

int Command(int block, const char* verb, const char* noun, const char* object,
            std::initializer_list<int16_t> tokens) {
    CommandRecord command = Words(block, verb, noun, object);
    // Tokens are stored from slot 1 on; slot 0 is left as it was.
    int k = 1;
    for (int16_t slot : tokens) command.tokens[k++] = slot;
    return Append(block, command);
}

CommandRecord& EditedCommand(int n) {
    // Announced before the caller writes, which is enough because the facts are rebuilt only when
    // the next scan needs them.
    CommandsChanged();
    return world.commands[n];
}

int Target(int block, int new_block, const char* verb, const char* noun, const char* object) {
    // The new block travels in the verb number: block 12 is written as 2012. The record still
    // belongs to the old block and moves its end on by one.
    return Append(block, Words(2000 + new_block, verb, noun, object));
}

void WriteDescriptionLines(const std::string& path, const std::vector<std::string>& lines) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    // The empty record in front takes place 0, so the first of the lines becomes record 1.
    std::vector<std::string> records = {""};
    records.insert(records.end(), lines.begin(), lines.end());
    for (const std::string& text : records) {
        // Cleared for each record, so nothing of a longer line before it remains, and written
        // whole, so records stay at equal distances.
        uint8_t bytes[kDescriptionLineSize] = {};
        EncodeString(text, 80, bytes);
        out.write(reinterpret_cast<const char*>(bytes), sizeof bytes);
    }
}

void Parsed(std::string_view verb, std::string_view typed, std::string_view noun,
            std::string_view preposition, std::string_view object) {
    parser.command.verb_word = verb;
    parser.command.typed_verb = typed;
    parser.command.noun_word = noun;
    parser.command.preposition_word = preposition;
    parser.command.object_word = object;
    // Both numbers are cleared first, since ResolveNoun is handed the command and must not meet
    // those of the command before.
    parser.command.noun_number = 0;
    parser.command.object_number = 0;
    parser.command.abort_rest_of_line = false;
    // In the parser's order: an object that repeats the noun is the same thing.
    parser.command.noun_number = ResolveNoun(noun, parser.command);
    parser.command.object_number = ResolveNoun(object, parser.command);
    TestTurn().outcome = TurnOutcome{};
}

void Typed(std::string_view typed) { parser.command.typed_verb = typed; }

Turn& TestTurn() {
    // One turn serves the whole test program, so its outcome would outlive a test if FreshGame and
    // Parsed did not reset it.
    static Turn turn{parser.command};
    return turn;
}

std::string RunCommand(std::string_view verb, std::string_view noun, std::string_view preposition,
                       std::string_view object) {
    Parsed(verb, LowerCased(verb), noun, preposition, object);
    RunBuiltInVerb(TestTurn());
    return TakeMemoryOutput();
}

}  // namespace fixture
