// What the scan needs to know of each command before it runs one: whether it
// can match at all, which of its words are ANY, and its first condition when
// that alone can end the program. Derived from the command records, which
// change only before play, and rebuilt whenever CommandsChanged moved on.
#pragma once

#include <cstdint>

#include "format/records.h"

struct CommandFacts {
    bool target = false;  // a redirection target: never matched
    bool verb_any = false, noun_any = false, object_any = false;
    bool matches_all = false;  // no target, and all three words ANY: it matches any words
    // The program's first token is a condition that only looks at the game
    // and no Or follows it: found false, it ends the program before anything ran.
    bool first_decides = false;
    bool negated = false;  // a Not stands before that condition
    uint8_t code = 0;
    int16_t a = 0, b = 0;
    // When it asks whether a noun of the game is held, worn, gone or here:
    // the noun's index among the nouns and the place asked, else -1.
    int16_t noun_index = -1;
    ObjectNumber place = 0;
    bool place_is_here = false;
    // When this command and the ones after it up to this number all match any
    // words and first ask where a noun is, deciding: the last of them, so that
    // a scan passes over the run in one tight loop. Else -1.
    int16_t where_run_end = -1;

    // Whether the first condition asks where a noun is, deciding, whatever the words.
    bool AsksWhereFirst() const { return matches_all && first_decides && noun_index >= 0; }

    bool operator==(const CommandFacts&) const = default;
};

// The facts of commands 0 .. the last one, indexed by command number; valid
// until the command records or the world's counts of nouns and creatures change.
// A command's where_run_end looks at the commands after it too.
const CommandFacts* CurrentCommandFacts();
// Counts the builds of the table: what was worked out from one build holds
// while the number stays.
uint64_t CommandFactsBuild();

// For the tests, whose worlds are built by hand: every call of
// CurrentCommandFacts compares the whole table with the records, and a
// difference stops the program naming the command.
void CheckCommandFactsAgainstRecords(bool on);
