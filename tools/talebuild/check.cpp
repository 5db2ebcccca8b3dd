// The checks of --check: rooms nobody reaches, things nobody places, exits
// and scripts that name what the game lacks, keys that fit nothing.
#include "check.h"

#include <algorithm>
#include <cstdio>
#include <set>

#include "tokens.h"

namespace talebuild {

namespace {

// One token of a command's program with its arguments.
struct TokenUse {
    int code;
    // One letter for each argument, in order. The arguments vector has the same length, so one
    // index serves both.
    std::string kinds;
    std::vector<int> arguments;
};

// Splits a program into tokens by walking the slots from 1. A token with one kind letter at slot 1
// takes slot 2 as its argument, and the walk goes on at slot 3.
std::vector<TokenUse> TokenUses(const CommandRecord& command) {
    // Zeros at the end are padding. A final argument of 0 is trimmed with them but not lost, since
    // arguments are read up to kTokenCount and not up to this mark.
    int last = kTokenCount;
    while (last > 0 && command.tokens[last] == 0) --last;
    std::vector<TokenUse> uses;
    for (int k = 1; k <= last;) {
        // The code is the low byte of the slot; arguments keep their whole value.
        int code = command.tokens[k] & 0xFF;
        const TokenInfo* token = TokenOfCode(code);
        // These slots yield no use and take no arguments, so the walk moves on by one slot and
        // reads the next as a code.
        if (!token || code == kNot || code == kOr) {
            ++k;
            continue;
        }
        TokenUse use{code, std::string(token->kinds), {}};
        // An argument that would lie past the last slot reads as 0, which keeps the count equal to
        // the number of kind letters.
        for (std::size_t a = 0; a < use.kinds.size(); ++a)
            use.arguments.push_back(k + 1 + static_cast<int>(a) <= kTokenCount ? command.tokens[k + 1 + a]
                                                                               : 0);
        uses.push_back(use);
        k += 1 + static_cast<int>(use.kinds.size());
    }
    return uses;
}

// Holds references to the game, so the game must outlive the checker. The checks share nothing but
// found_, to which each appends.
class Checker {
  public:
    explicit Checker(const CheckedGame& game) : g_(game), w_(*game.contents) {}
    std::vector<CheckFinding> Run();

  private:
    // The range test comes first because it guards the index. Rooms are indexed by their own
    // number, things and creatures by their distance from the first number of their kind.
    bool IsRoom(int n) const { return n >= kFirstRoom && n <= w_.max_room && w_.rooms[n].name != "none"; }
    bool IsThing(int n) const {
        return n >= kFirstNoun && n <= w_.max_noun && w_.nouns[n - kFirstNoun].name != "none";
    }
    bool IsCreature(int n) const {
        return n >= kFirstCreature && n <= w_.max_creature && w_.creatures[n - kFirstCreature].name != "none";
    }
    bool HasMessage(int m) const {
        return m >= 1 && m <= kMessageCount && w_.messages[m].first_line > 0 && w_.messages[m].line_count > 0;
    }
    void Note(const std::string& where, const std::string& message) { found_.push_back({where, message}); }
    void Reachability();
    void ThingsNowhere();
    void Exits();
    void Keys();
    void Scripts();
    void ScriptArgument(int p, const TokenInfo& token, char kind, int value);

    const CheckedGame& g_;
    const GameFileContents& w_;
    std::vector<CheckFinding> found_;
};

// Conditions in scripts are ignored: a move counts even if its command could never run. A room is
// therefore noted when nothing at all leads to it, not when the way is merely hard.
void Checker::Reachability() {
    // The player arrives by exits, special exits and the scripts that move
    // the player: to a room, to one of a range, through a passage opened, or
    // to a room held in a variable (any room a script assigns to one).
    std::set<int> reached;
    std::vector<int> todo = {w_.start_room, w_.resurrection_room};
    std::vector<int> assigned;
    bool moves_by_variable = false;
    for (const CommandRecord& command : g_.commands)
        for (const TokenUse& use : TokenUses(command)) {
            // The fixed indexes below need the token table to give 92 at least one argument, and
            // 93, 153 and 159 at least two.
            if (use.code == 92) todo.push_back(use.arguments[0]);  // MovePlayerTo
            // Both ends are clamped to the possible rooms, so a wild range adds no more than
            // kRoomCapacity entries.
            if (use.code == 93)                                    // MovePlayerRandomly
                for (int r = std::max(use.arguments[0], kFirstRoom);
                     r <= use.arguments[1] && r <= kRoomCapacity; ++r)
                    todo.push_back(r);
            if (use.code == 153) todo.push_back(use.arguments[1]);      // AlterExit
            if (use.code == 159) assigned.push_back(use.arguments[1]);  // AssignVariable
            moves_by_variable = moves_by_variable || use.code == 97;    // MovePlayerToVariable
        }
    // Done after the loop because the command that moves may stand before the one that assigns.
    // With no such move in the game, assigned values lead nowhere.
    if (moves_by_variable) todo.insert(todo.end(), assigned.begin(), assigned.end());
    while (!todo.empty()) {
        int r = todo.back();
        todo.pop_back();
        // The list takes numbers unchecked, and this line drops 0, message numbers and unused
        // rooms. A room passes once, so circular exits cannot keep the loop going.
        if (!IsRoom(r) || !reached.insert(r).second) continue;
        for (int exit : w_.rooms[r].exits) todo.push_back(exit);
        todo.push_back(w_.rooms[r].special_exit);
    }
    for (int r = kFirstRoom; r <= w_.max_room; ++r)
        if (IsRoom(r) && !reached.count(r))
            Note(g_.where(r), g_.name(r) + " cannot be reached: no exit, special exit or script leads there");
}

void Checker::ThingsNowhere() {
    std::set<int> placed;
    std::set<std::string> placed_nouns;
    // The first set names its thing in an argument; the second works on the noun of the command,
    // so there the word is remembered instead of a number.
    static const std::set<int> kPlacing = {98, 99, 101, 102, 103, 104, 112, 113, 121, 122};
    static const std::set<int> kPlacingNoun = {105, 106, 107, 108, 114, 115, 123};
    for (const CommandRecord& command : g_.commands)
        for (const TokenUse& use : TokenUses(command)) {
            // All arguments go in, whatever they stand for. Numbers outside the things' range do
            // no harm, as they are never looked up.
            if (kPlacing.count(use.code))
                for (int argument : use.arguments) placed.insert(argument);
            if (kPlacingNoun.count(use.code)) placed_nouns.insert(std::string(command.noun.view()));
        }
    for (int n = kFirstNoun; n <= w_.max_noun; ++n) {
        const NounRecord& noun = w_.nouns[n - kFirstNoun];
        // Words are matched by name alone: a script placing "LAMP" excuses each thing of that
        // name, and one whose noun is "ANY" excuses them all.
        if (IsThing(n) && noun.location == 0 && !placed.count(n) &&
            !placed_nouns.count(std::string(noun.name.view())) && !placed_nouns.count("ANY"))
            Note(g_.where(n), g_.name(n) + " is nowhere, and no script places it");
    }
}

void Checker::Exits() {
    for (int r = kFirstRoom; r <= w_.max_room; ++r) {
        if (!IsRoom(r)) continue;
        const RoomRecord& room = w_.rooms[r];
        // The extra round, where e equals kExitCount, stands for the special exit. With a last
        // room of 12, an exit of 40 is noted as too high, while 1003 asks for message 3. Zero and
        // negative values pass, and so does exactly 1000.
        for (int e = 0; e <= kExitCount; ++e) {
            int value = e < kExitCount ? room.exits[e] : room.special_exit;
            std::string exit = e < kExitCount ? std::string(kExitNames[e]) : "the special exit";
            if (value > w_.max_room && value < 1000)
                Note(g_.where(r), g_.name(r) + ": " + exit + " leads to " + std::to_string(value) +
                                      ", above the game's last room " + std::to_string(w_.max_room));
            else if (value >= kFirstRoom && value <= w_.max_room && !IsRoom(value))
                Note(g_.where(r), g_.name(r) + ": " + exit + " leads to room " + std::to_string(value) +
                                      ", which is unused");
            else if (value > 1000 && e < kExitCount && !HasMessage(value - 1000))
                Note(g_.where(r), g_.name(r) + ": " + exit + " shows message " +
                                      std::to_string(value - 1000) + ", which has no text");
        }
    }
    // A value of 0 is accepted as no treasure room.
    if (w_.treasure_room != 0 && !IsRoom(w_.treasure_room))
        Note(g_.where(0), "the treasure room " + std::to_string(w_.treasure_room) + " is no room");
}

// Two passes are needed, since a key may be numbered before or after the thing it fits.
void Checker::Keys() {
    std::set<int> fitting;
    for (int n = kFirstNoun; n <= w_.max_noun; ++n) {
        if (!IsThing(n)) continue;
        int key = w_.nouns[n - kFirstNoun].key;
        if (key == 0) continue;
        if (IsThing(key)) fitting.insert(key);
        else Note(g_.where(n), g_.name(n) + ": its key " + std::to_string(key) + " is no thing");
    }
    for (int n = kFirstNoun; n <= w_.max_noun; ++n) {
        const NounRecord& noun = w_.nouns[n - kFirstNoun];
        // The spaces around the word keep MONKEY from counting as a key. The first and last
        // synonyms match because the list itself begins and ends with a space.
        bool a_key = noun.name == "KEY" || noun.synonyms.view().find(" KEY ") != std::string::npos;
        if (IsThing(n) && a_key && !fitting.count(n))
            Note(g_.where(n), g_.name(n) + " is a key that fits nothing");
    }
}

void Checker::ScriptArgument(int p, const TokenInfo& token, char kind, int v) {
    // One format string, so that the words of the message stay whole in the program's text.
    char prefix[96];
    // The name is printed by its length, so it needs no zero at the end. A text longer than 95
    // characters is cut to fit.
    std::snprintf(prefix, sizeof prefix, "command %d: %.*s names ", p, static_cast<int>(token.name.size()),
                  token.name.data());
    std::string what = prefix;
    // The ranges run to the capacity and not to the game's own maximum, so a number above max_noun
    // still counts as a thing's number and can be reported missing.
    bool room_range = v >= kFirstRoom && v <= kRoomCapacity,
         thing_range = v >= kFirstNoun && v <= kNounCapacity,
         creature_range = v >= kFirstCreature && v <= kCreatureCapacity;
    auto missing = [&](const char* noun) {
        Note(g_.command_where(p), what + noun + " " + std::to_string(v) + ", which the game does not have");
    };
    switch (kind) {
        case 'r':
        case 'e':
            // 0 is let through for rooms and things, but not for creatures below.
            if (v != 0 && !IsRoom(v)) missing("room");
            break;
        case 't':
        case 'T':
            if (v != 0 && !IsThing(v)) missing("thing");
            break;
        case 'c':
            if (!IsCreature(v)) missing("creature");
            break;
        // The number itself tells which kind of record is meant. Kind 'o' takes things and
        // creatures, so a room's number is noted as a missing thing; for 'x' and 'l' a number
        // outside all three ranges passes.
        case 'o':
        case 'x':
        case 'l':
            if (room_range && !IsRoom(v) && kind != 'o') missing("room");
            if (thing_range && !IsThing(v)) missing("thing");
            if (creature_range && !IsCreature(v)) missing("creature");
            if (kind == 'o' && !thing_range && !creature_range) missing("thing");
            break;
        case 'm':
            if (!HasMessage(v))
                Note(g_.command_where(p), what + "message " + std::to_string(v) + ", which has no text");
            break;
        case 'q':
            // The bounds are tested before the index is used. An unused question is spelt "NONE"
            // in capitals, unlike the "none" of the records.
            if (v < 1 || v > kQuestionCount || w_.questions[v] == "NONE")
                Note(g_.command_where(p),
                     what + "question " + std::to_string(v) + ", which the game does not have");
            break;
        default:
            break;
    }
}

void Checker::Scripts() {
    for (std::size_t k = 0; k < g_.commands.size(); ++k) {
        // Commands are numbered from 1 in the findings, while the vector counts from 0.
        int p = static_cast<int>(k) + 1;
        if (g_.commands[k].verb_number >= 2000) continue;  // a redirection's target holds no program
        for (const TokenUse& use : TokenUses(g_.commands[k])) {
            // TokenUses keeps just the codes the table knows, so this lookup finds its entry.
            const TokenInfo& token = *TokenOfCode(use.code);
            if (use.code == kShowRandomMessage) {  // every message of the range
                // A range of 5 to 7 checks messages 5, 6 and 7; a reversed one checks nothing. The
                // upper bound stops at kMessageCount, so a huge second argument cannot flood the
                // findings.
                for (int m = use.arguments[0]; m <= use.arguments[1] && m <= kMessageCount; ++m)
                    ScriptArgument(p, token, 'm', m);
                continue;
            }
            for (std::size_t a = 0; a < use.kinds.size(); ++a)
                ScriptArgument(p, token, use.kinds[a], use.arguments[a]);
        }
    }
}

// Findings come out grouped in this order. The list is not cleared first, so a second run on the
// same checker would repeat them.
std::vector<CheckFinding> Checker::Run() {
    Reachability();
    ThingsNowhere();
    Exits();
    Keys();
    Scripts();
    return found_;
}

}  // namespace

std::vector<CheckFinding> CheckGame(const CheckedGame& game) { return Checker(game).Run(); }

}  // namespace talebuild
