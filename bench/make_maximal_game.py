#!/usr/bin/env python3
"""Writes the TOML source of the largest game taleplay loads: rooms 2 to 199,
100 things, 100 creatures, 400 command records and 20,000 lines of text; or,
with the sizes given, a game of the same shape, texts and session, smaller.

Usage: make_maximal_game.py [--rooms N] [--things N] [--creatures N]
                            [--commands N] [--messages N] OUTPUT.toml
The small game of the per-turn comparison:
    make_maximal_game.py --rooms 24 --things 12 --creatures 12 --commands 48 --messages 30
"""
import argparse

SIZES = argparse.Namespace(rooms=198, things=100, creatures=100, commands=400, messages=250)
DIRECTIONS = ["north", "south", "east", "west", "northeast", "northwest",
              "southeast", "southwest", "up", "down", "enter", "exit"]

# Lines per text, chosen so that the largest game's texts add up to 20,000 lines.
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
    for m in range(1, SIZES.messages + 1):
        out.write(f"{m} = {text(f'Message {m}', MESSAGE_LINES)}\n")


def rooms(out):
    count = SIZES.rooms
    for r in range(2, 2 + count):
        out.write(f'\n[[room]]\nid = "r{r}"\nname = "Room number {r}"\npoints = 1\n')
        for k, direction in enumerate(DIRECTIONS):
            target = 2 + (r - 2 + k + 1) % count
            out.write(f'{direction} = "r{target}"\n')
        for field in ("description", "help", "special"):
            out.write(f"{field} = {text(f'Room {r} {field}', ROOM_TEXT_LINES)}\n")


def things(out):
    for t in range(SIZES.things):
        location = f"t{t - 1}" if t % 10 else f"r{2 + t % SIZES.rooms}"
        out.write(f'\n[[thing]]\nid = "t{t}"\nname = "THING{t}"\nadjective = "PLAIN"\n'
                  f'synonyms = "ITEM{t} OBJECT{t}"\nlocation = "{location}"\nis_open = true\npoints = 2\n')
        for field in ("description", "push_descr", "pull_descr", "turn_descr", "play_descr", "text"):
            out.write(f"{field} = {text(f'Thing {t} {field}', THING_TEXT_LINES)}\n")


def creatures(out):
    for c in range(SIZES.creatures):
        out.write(f'\n[[creature]]\nid = "c{c}"\nname = "BEAST{c}"\nlocation = "r{2 + c % SIZES.rooms}"\n'
                  f'patience = 5\nhostile = {"true" if c % 2 else "false"}\n')
        out.write(f"description = {text(f'Creature {c}', CREATURE_TEXT_LINES)}\n")


def commands(out):
    # Of 400 records: 20 every-turn commands, 360 plain ones and 10 with a
    # redirection target (two records each); a smaller game in the same shares.
    every_turn, rerouted = SIZES.commands // 20, SIZES.commands // 40
    plain_end = SIZES.commands - 2 * rerouted
    rooms, things, messages = SIZES.rooms, SIZES.things, SIZES.messages
    for k in range(plain_end + rerouted):
        verb = "ANY" if k < every_turn else f"VERB{1 + k % 50}A"
        out.write(f'\n[[command]]\nverb = "{verb}"\n')
        if k >= plain_end:
            out.write('tokens = ["ShowMessage 1", "Reroute"]\nreroute = { verb = "GET" }\n')
            continue
        thing = k % things
        out.write(f'noun = "THING{thing}"\n' if verb != "ANY" else "")
        out.write(f'tokens = ["ThingHeld t{thing}", "Not PlayerInRoom r{2 + k % rooms}", "Or", '
                  f'"FlagSet {k % 256}", "CounterIs {k % 26} 3", "ShowMessage {1 + k % messages}", '
                  f'"PlaceAt t{thing} r{2 + k % rooms}", "AssignVariable {k % 26} {k}", '
                  f'"RaiseScore 1", "FinishTurn"]\n')


def main():
    parser = argparse.ArgumentParser(usage=__doc__)
    for size, default in vars(SIZES).items():
        parser.add_argument(f"--{size}", type=int, default=default)
    parser.add_argument("output")
    arguments = parser.parse_args()
    for size in vars(SIZES):
        setattr(SIZES, size, getattr(arguments, size))
    with open(arguments.output, "w", encoding="utf-8") as out:
        out.write("# A game of the largest one's shape taleplay loads, for the benchmarks.\n\n")
        game(out)
        rooms(out)
        things(out)
        creatures(out)
        commands(out)


if __name__ == "__main__":
    main()
