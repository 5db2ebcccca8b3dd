// The one builder of the unit tests' worlds: a fresh game in one call, then
// rooms, things, creatures, commands, texts and the parsed command, each
// written through one function here, so that the tests never touch the
// world's tables or the parser's words themselves.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "verbs/verbs.h"
#include "world/world.h"

namespace fixture {

// Everything a game in play holds is reset, the verb and token tables are
// built, and the memory console is installed with these keys to be typed.
void FreshGame(std::string keys = "");

// The last room, noun and creature of the world.
void Size(int last_room, int last_noun, int last_creature);
// The room the player stands in.
void StartIn(int room);

// Fields given to every noun or creature of the world before the fixture's
// own are placed: a name or a position of "none" marks a noun as unused.
void EveryNounNamed(const char* name);
void EveryNounPositioned(const char* position);
void EveryCreatureNamed(const char* name);

// A named room; its record for more fields. These records are marked as
// changed (world/change_marks.h), so the tests may write their fields.
RoomRecord& Place(int room, const char* name);
// A noun put at `where`, counted by its holder; its record for more fields.
NounRecord& Put(int noun, int where);
// A named noun put at `where`.
NounRecord& Thing(int noun, const char* name, int where);
// A named creature at `where`; its record for more fields.
CreatureRecord& Being(int creature, const char* name, int where);

// What a noun or creature answers to, and the words a verb position stands
// for: written here only, so that the word lookups see every change.
void Named(int n, std::string_view name);
void Synonyms(int n, std::string_view synonyms, bool in_force = true);
void VerbSynonyms(int verb, std::string_view synonyms);

// The world has scripts and no commands in any block yet.
void NoCommands();
// Appends a command with these tokens to `block`; blocks are filled one after
// the other. Returns the command's number.
int Command(int block, const char* verb, const char* noun, const char* object,
            std::initializer_list<int16_t> tokens);
// A command's record for a test that writes its slots itself; the scan's
// facts of the commands are rebuilt before the next scan reads them.
CommandRecord& EditedCommand(int n);
// Appends the redirection target of the command just before, in the same block.
int Target(int block, int new_block, const char* verb, const char* noun, const char* object);

// Writes the lines as records 1.. of a description file, after a record 0
// that never begins a text.
void WriteDescriptionLines(const std::string& path, const std::vector<std::string>& lines);

// The command as the parser leaves it: the canonical verb, the verb as
// typed, the three other words and the noun and object resolved in the room.
void Parsed(std::string_view verb, std::string_view typed, std::string_view noun,
            std::string_view preposition, std::string_view object);
// Only the verb as the player typed it.
void Typed(std::string_view typed);
// The turn of the command in play (parser.command, as Parsed leaves it): what
// a test hands to the scripts and the verbs, and whose outcome it reads after.
// A fresh game and Parsed start its outcome afresh.
Turn& TestTurn();

// One command handed to the built-in verbs as the parser leaves it (the verb
// as typed in lower case), without the presence check; what was shown.
std::string RunCommand(std::string_view verb, std::string_view noun, std::string_view preposition = "",
                       std::string_view object = "");

}  // namespace fixture
