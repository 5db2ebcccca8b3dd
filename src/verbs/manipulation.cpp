// TURN, PUSH, PULL, PLAY and the author's change-locations verb: a thing's own
// text for the verb, the room's special passage, and the magic word.
#include <string>

#include "console/console.h"
#include "parser/parser.h"
#include "text/text.h"
#include "verbs/verbs.h"

namespace {

// What a manipulation message needs to know about its thing.
struct Target {
    Turn& turn;
    ObjectNumber n = 0;
    std::string word;  // the noun word, lower case
    Word preposition;
};

using Answer = void (*)(const Target& target);

// How one manipulation verb differs from the others.
struct ManipulationVerb {
    bool NounRecord::*flag;      // nullptr: the verb needs no flag (and has no text)
    std::string_view text_kind;  // the thing's own text for the verb
    bool refuses_all_object;     // ALL as the object is refused as well
    bool falls_back_to_object;   // a noun that names nothing gives way to the object word
    Answer not_a_noun;
    Answer flagged_without_text;
    Answer unflagged;
};

bool HasText(std::string_view kind, int n) {
    DescriptionRef ref = DescriptionRefOf(kind, n);
    return ref.first_line >= 1 && ref.line_count >= 1;
}

// The thing opens the room's special passage: held or lying here (worn does
// not count), named as the room's trigger, and the passage leads to a room.
bool OpensPassage(ObjectNumber n) {
    const RoomRecord& room = Room(world.current_room);
    ObjectNumber where = ObjectLocation(n);
    return (where == kCarried || where == world.current_room) && room.special_trigger == n &&
           IsRoom(room.special_exit);
}

void Manipulate(Turn& turn, const ManipulationVerb& verb, const Word& noun_word, const Word& preposition,
                const Word& object) {
    if (noun_word == "ALL" || (verb.refuses_all_object && object == "ALL")) {
        GameWriteLine("Not everything at once - one at a time!");
        return;
    }
    Word noun = noun_word;
    ObjectNumber n = ResolveNoun(noun, turn.command);
    if (verb.falls_back_to_object && n == 0 && !turn.command.object_word.empty()) {
        noun = turn.command.object_word;
        n = ResolveNoun(noun, turn.command);
    }
    const Target target{turn, n, LowerCased(noun), preposition};
    if (!IsPresent(n)) {
        GameWriteLine("I see no " + target.word + " here.");
        return;
    }
    if (!IsNoun(n)) {
        verb.not_a_noun(target);
        return;
    }
    bool flagged = verb.flag != nullptr && Noun(n).*verb.flag;
    if ((flagged || verb.flag == nullptr) && OpensPassage(n)) {
        SpecialMove(turn, Room(world.current_room).special_exit);
        return;
    }
    if (!flagged) {
        verb.unflagged(target);
    } else if (HasText(verb.text_kind, n)) {
        Describe(verb.text_kind, n, turn.command);
        GameBlankLine();
    } else {
        verb.flagged_without_text(target);
    }
}

// PUSH on a creature: a pat or a snap, by its gender and temper.
void TouchCreature(const Target& t) {
    const bool hostile = Creature(t.n).hostile;
    const std::string o = GenderWords(kObject, t.n);
    if (Creature(t.n).gender == 0) {
        GameWriteLine(hostile
                          ? "The " + t.word + " growls and snaps at your hand as you reach toward it."
                          : "The " + t.word + " makes a pleasant sound as you pat it gently on the head.");
    } else {
        GameWriteLine(hostile ? "The " + t.word + " scowls and pushes your hand away as you reach toward " +
                                    o + "."
                              : "The " + t.word + " smiles as your hand touches " + o + ".");
    }
}

void PlayedWith(const Target& t) {
    GameWriteLine("You play with the " + t.word + " for a while. Nothing significant happens.");
}

const ManipulationVerb kTurn{
    &NounRecord::turnable,
    "TURN_DESCR",
    true,
    false,
    [](const Target& t) { GameWriteLine("I don't know how to turn the " + t.word); },
    [](const Target& t) { GameWriteLine("Turning the " + t.word + " doesn't seem to accomplish anything."); },
    [](const Target& t) {
        if (!Noun(t.n).light_source) GameWriteLine("You can't seem to turn the " + t.word + ".");
        else if (t.preposition == "ON") LightThing(t.turn, Word(t.word));
        else ExtinguishThing(t.turn, Word(t.word));
    }};

const ManipulationVerb kPush{
    &NounRecord::pushable,
    "PUSH_DESCR",
    true,
    false,
    [](const Target& t) {
        if (IsCreature(t.n)) TouchCreature(t);
        else GameWriteLine("Nothing happens when you touch the " + t.word);
    },
    [](const Target& t) { GameWriteLine("The " + t.word + " cleverly ignores your touch."); },
    [](const Target& t) { GameWriteLine("The " + t.word + " cleverly resists your touch."); }};

const ManipulationVerb kPull{
    &NounRecord::pullable,
    "PULL_DESCR",
    true,
    false,
    [](const Target& t) { GameWriteLine("Pulling the " + t.word + " doesn't seem possible."); },
    [](const Target& t) {
        GameWriteLine("Pulling the " + t.word + " doesn't seem to affect " + ItThem(t.n) + " any.");
    },
    [](const Target& t) { GameWriteLine("Pulling on the " + t.word + " doesn't seem to work."); }};

const ManipulationVerb kPlay{
    &NounRecord::playable,
    "PLAY_DESCR",
    false,
    true,
    [](const Target& t) { GameWriteLine("Playing with the " + t.word + " doesn't make much sense!"); },
    PlayedWith,
    PlayedWith};

// The game's own words for moving things about: quoted as the player typed them.
const ManipulationVerb kChangeLocations{
    nullptr,
    "",
    false,
    true,
    [](const Target& t) {
        GameWriteLine("To \"" + t.turn.command.typed_verb + "\" the " + t.word + " doesn't make much sense!");
    },
    nullptr,
    [](const Target& t) {
        GameWriteLine("You " + t.turn.command.typed_verb + " the " + t.word +
                      " for a while. Nothing significant happens.");
    }};

}  // namespace

void TurnThing(Turn& turn, const Word& noun, const Word& preposition, const Word& object) {
    Manipulate(turn, kTurn, noun, preposition, object);
}

void PushThing(Turn& turn, const Word& noun, const Word& preposition, const Word& object) {
    Manipulate(turn, kPush, noun, preposition, object);
}

void PullThing(Turn& turn, const Word& noun, const Word& preposition, const Word& object) {
    Manipulate(turn, kPull, noun, preposition, object);
}

void PlayWithThing(Turn& turn, const Word& noun) { Manipulate(turn, kPlay, noun, Word(), Word()); }

void ChangeLocationsVerb(Turn& turn, const Word& noun) {
    Manipulate(turn, kChangeLocations, noun, Word(), Word());
}

// A magic word opens the passage that no thing triggers; anywhere else it is
// praised and does nothing.
void SayMagicWord(Turn& turn) {
    turn.command.typed_verb = UpperCased(turn.command.typed_verb);
    const RoomRecord& room = Room(world.current_room);
    if (room.special_trigger == 0 && IsRoom(room.special_exit)) {
        SpecialMove(turn, room.special_exit);
        return;
    }
    GameWriteLine("\"" + turn.command.typed_verb +
                  "\" is a great word, but it doesn't seems to have any effect here.");
}
