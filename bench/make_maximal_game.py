#!/usr/bin/env python3
"""Writes the TOML source of the largest game taleplay loads: rooms 2 to 199,
100 things, 100 creatures, 400 command records and 20,000 lines of text.

Usage: make_maximal_game.py OUTPUT.toml
"""
import sys

ROOMS = range(2, 200)
THINGS = range(100)
CREATURES = range(100)
DIRECTIONS = ["north", "south", "east", "west", "northeast", "northwest",
              "southeast", "southwest", "up", "down", "enter", "exit"]

# Lines per text, chosen so that the texts add up to 20,000 lines.
ROOM_TEXT_LINES = 15       # three texts per room: 198 * 3 * 15 = 8,910
THING_TEXT_LINES = 10      # six texts per thing:  100 * 6 * 10 = 6,000
CREATURE_TEXT_LINES = 25   # 100 * 25 = 2,500
MESSAGE_LINES = 10         # 250 * 10 = 2,500
INTRO_LINES = 90


def text(label, lines):
    body = "\n".join(f"{label}, line {k + 1}: the quick brown fox jumps over the lazy dog."
                     for k in range(lines))
    return f'"""\n{body}\n"""'


def game(out):
    out.write("[game]\n")
    out.write('start_room = "r2"\ntreasure_room = "r3"\nmax_lives = 3\n')
    out.write(f"intro = {text('Introduction', INTRO_LINES)}\n\n")
    out.write("[game.synonyms]\n")
    for k in range(1, 51):
        out.write(f'DUMMY_VERB{k} = "VERB{k}A VERB{k}B VERB{k}C"\n')
    out.write("\n[game.questions]\n")
    for q in range(1, 26):
        out.write(f'{q} = {{ question = "Question {q}? ", answer = "ANSWER{q}" }}\n')
    out.write("\n[game.messages]\n")
    for m in range(1, 251):
        out.write(f"{m} = {text(f'Message {m}', MESSAGE_LINES)}\n")


def rooms(out):
    for r in ROOMS:
        out.write(f'\n[[room]]\nid = "r{r}"\nname = "Room number {r}"\npoints = 1\n')
        for k, direction in enumerate(DIRECTIONS):
            target = 2 + (r - 2 + k + 1) % len(ROOMS)
            out.write(f'{direction} = "r{target}"\n')
        for field in ("description", "help", "special"):
            out.write(f"{field} = {text(f'Room {r} {field}', ROOM_TEXT_LINES)}\n")


def things(out):
    for t in THINGS:
        location = f"t{t - 1}" if t % 10 else f"r{2 + t}"
        out.write(f'\n[[thing]]\nid = "t{t}"\nname = "THING{t}"\nadjective = "PLAIN"\n'
                  f'synonyms = "ITEM{t} OBJECT{t}"\nlocation = "{location}"\nis_open = true\npoints = 2\n')
        for field in ("description", "push_descr", "pull_descr", "turn_descr", "play_descr", "text"):
            out.write(f"{field} = {text(f'Thing {t} {field}', THING_TEXT_LINES)}\n")


def creatures(out):
    for c in CREATURES:
        out.write(f'\n[[creature]]\nid = "c{c}"\nname = "BEAST{c}"\nlocation = "r{2 + c}"\n'
                  f'patience = 5\nhostile = {"true" if c % 2 else "false"}\n')
        out.write(f"description = {text(f'Creature {c}', CREATURE_TEXT_LINES)}\n")


def commands(out):
    # 380 plain commands and 10 with a redirection target: 400 records.
    for k in range(390):
        verb = "ANY" if k < 20 else f"VERB{1 + k % 50}A"
        out.write(f'\n[[command]]\nverb = "{verb}"\n')
        if k >= 380:
            out.write('tokens = ["ShowMessage 1", "Reroute"]\nreroute = { verb = "GET" }\n')
            continue
        thing = k % 100
        out.write(f'noun = "THING{thing}"\n' if verb != "ANY" else "")
        out.write(f'tokens = ["ThingHeld t{thing}", "Not PlayerInRoom r{2 + k % 198}", "Or", '
                  f'"FlagSet {k % 256}", "CounterIs {k % 26} 3", "ShowMessage {1 + k % 250}", '
                  f'"PlaceAt t{thing} r{2 + k % 198}", "AssignVariable {k % 26} {k}", '
                  f'"RaiseScore 1", "FinishTurn"]\n')


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    with open(sys.argv[1], "w", encoding="utf-8") as out:
        out.write("# The largest game taleplay loads, for the load benchmark.\n\n")
        game(out)
        rooms(out)
        things(out)
        creatures(out)
        commands(out)


if __name__ == "__main__":
    main()
