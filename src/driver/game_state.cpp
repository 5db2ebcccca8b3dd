// The whole state of a game in play as one value: every subsystem's part is
// reached from here, reset by one call, and written to a snapshot and read
// back from one (the undo history's).
#include <algorithm>
#include <cstring>
#include <random>
#include <type_traits>

#include "console/console.h"
#include "driver/driver.h"
#include "parser/parser.h"
#include "script/tokens.h"
#include "text/text.h"
#include "verbs/verbs.h"
#include "world/world.h"

namespace {

// Counts the bytes of a snapshot, so that the writer fills one buffer.
struct SnapshotCounter {
    std::size_t size = 0;
    template <typename T>
    void Plain(const T& value) {
        size += sizeof value;
    }
    template <std::size_t N>
    void Text(const FixedString<N>&) {
        size += N + 1;
    }
};

// Writes the parts in the walk's order; a text as its length and its
// capacity of bytes, so that every snapshot of a game has the same layout.
struct SnapshotWriter {
    uint8_t* out;
    template <typename T>
    void Plain(const T& value) {
        static_assert(std::is_trivially_copyable_v<T>);
        std::memcpy(out, &value, sizeof value);
        out += sizeof value;
    }
    template <std::size_t N>
    void Text(const FixedString<N>& text) {
        out[0] = static_cast<uint8_t>(text.size());
        std::memcpy(out + 1, text.view().data(), text.size());
        std::memset(out + 1 + text.size(), 0, N - text.size());
        out += N + 1;
    }
};

// Reads them back in the same order.
struct SnapshotReader {
    const Snapshot& bytes;
    std::size_t at = 0;
    template <typename T>
    void Plain(T& value) {
        static_assert(std::is_trivially_copyable_v<T>);
        if (at + sizeof value > bytes.size()) return;
        std::memcpy(&value, bytes.data() + at, sizeof value);
        at += sizeof value;
    }
    template <std::size_t N>
    void Text(FixedString<N>& text) {
        if (at + N + 1 > bytes.size()) return;
        std::size_t length = std::min<std::size_t>(bytes[at], N);
        text = std::string_view(reinterpret_cast<const char*>(bytes.data() + at + 1), length);
        at += N + 1;
    }
};

// The fields of the records that play changes; the others come from the
// game files and stay as loaded (as the saved games assume too).
template <typename Io>
void WalkRecords(Io& io) {
    for (int n = kFirstRoom; n <= world.max_room && n <= kRoomCapacity; ++n) {
        RoomRecord& r = world.rooms[n];
        io.Plain(r.exits);
        io.Plain(r.visited);
        io.Plain(r.contents_count);
        io.Plain(r.ends_game);
        io.Plain(r.wins_game);
    }
    for (int n = kFirstNoun; n <= world.max_noun && n <= kNounCapacity; ++n) {
        NounRecord& r = world.nouns[n - kFirstNoun];
        io.Plain(r.location);
        io.Plain(r.contents_count);
        io.Plain(r.is_open);
        io.Plain(r.is_on);
        io.Plain(r.is_locked);
        io.Plain(r.can_shoot);
        io.Plain(r.shots);
        io.Text(r.position);
        io.Plain(r.has_positioned);
        io.Plain(r.position_ref);
    }
    for (int n = kFirstCreature; n <= world.max_creature && n <= kCreatureCapacity; ++n) {
        CreatureRecord& r = world.creatures[n - kFirstCreature];
        io.Plain(r.location);
        io.Plain(r.contents_count);
        io.Plain(r.provocations);
        io.Plain(r.anger);
        io.Plain(r.follows_player);
    }
}

template <typename Io>
void WalkGlobals(Io& io) {
    WorldState& w = world;
    for (int16_t* item : {&w.treasure_room, &w.resurrection_room, &w.max_lives, &w.max_score, &w.carried_count,
                          &w.worn_count})
        io.Plain(*item);
    for (int16_t* item : {&w.current_room, &w.described_room, &w.turn_count, &w.bonus_score, &w.lives_used,
                          &w.save_count, &w.restore_count})
        io.Plain(*item);
    for (bool* item : {&w.player_dead, &w.player_won, &w.game_ended, &w.verbose, &w.first_visit, &w.fresh_start,
                       &w.fresh_start_pending})
        io.Plain(*item);
    io.Plain(w.flags);
    io.Plain(w.counters);
    io.Plain(w.variables);
}

// The parser's memory between commands (the pronoun, the addressee, the
// candidates of a question) and its last parsed command.
template <typename Io>
void WalkCommand(Io& io, ParsedCommand& c) {
    for (Word* word : {&c.verb_word, &c.typed_verb, &c.noun_word, &c.preposition_word, &c.object_word,
                       &c.noun_adjective, &c.object_adjective, &c.name_word})
        io.Text(*word);
    for (ObjectNumber* number : {&c.noun_number, &c.object_number, &c.name_number}) io.Plain(*number);
    io.Plain(c.abort_rest_of_line);
}

template <typename Io>
void WalkParser(Io& io) {
    ParserState& p = parser;
    WalkCommand(io, p.command);
    for (Word* word : {&p.last_noun_word, &p.last_noun_adjective, &p.current_adjective}) io.Text(*word);
    io.Plain(p.ambiguous_match);
    for (Candidate& candidate : p.candidates) {
        io.Plain(candidate.number);
        io.Text(candidate.adjective);
        io.Text(candidate.name);
    }
    io.Plain(p.candidate_count);
}

// The turn loop's line (AGAIN repeats previous_line) and its flags, the
// verbs' and scripts' state, the page count, the colours, the random numbers.
template <typename Io>
void WalkTurnLoop(Io& io) {
    DriverState& d = driver;
    for (Line* line : {&d.input_line, &d.previous_line, &d.current_command}) io.Text(*line);
    io.Text(d.previous_verb);
    io.Text(d.addressee.name_word);
    io.Plain(d.addressee.name_number);
    io.Plain(d.more_commands);
    io.Plain(d.compound_line);
    io.Plain(d.quit_requested);
    io.Plain(script_state.saved_name_number);
    io.Plain(d.status_score);
    io.Plain(verbs.command_pending);
    io.Plain(script_state.typed_number);
    io.Plain(script_state.answer_correct);
    io.Plain(console.pager.lines);
    for (int16_t* colour : {&console.text_colour, &console.background_colour, &console.input_colour,
                            &console.status_colour, &console.status_background})
        io.Plain(*colour);
    io.Plain(RandomGenerator());
}

template <typename Io>
void WalkGameState(Io& io) {
    WalkRecords(io);
    WalkGlobals(io);
    WalkParser(io);
    WalkTurnLoop(io);
}

}  // namespace

void ResetProgram() {
    CloseDescriptionFile();
    text_state = TextState{};
    ResetWorld();
    ResetParser();
    ResetConsole();
    ResetDriver();
    verbs = VerbsState{};
    script_state = ScriptState{};
    SeedRandom(kFirstRandomSeed);
}

Snapshot TakeSnapshot() {
    SnapshotCounter counter;
    WalkGameState(counter);
    Snapshot bytes(counter.size);
    SnapshotWriter writer{bytes.data()};
    WalkGameState(writer);
    return bytes;
}

void RestoreSnapshot(const Snapshot& bytes) {
    SnapshotReader reader{bytes};
    WalkGameState(reader);
}
