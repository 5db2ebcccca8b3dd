#!/usr/bin/env python3
"""Plays the same random sessions on two builds of the player and reports
every session where what they show differs: the screen, the exit status, the
error lines or the files left beside the game (saves, printer paper). For
work that must not change behaviour, such as making a turn cheaper.

The games: the demo, the test games and a small game of the benchmark's
shape, each compiled once by the reference build's talebuild. A session is
5 to 60 lines: commands built from the built-in verbs and the game's own
names, answers to questions and pauses, player commands (/undo, /redo),
SAVE, RESTORE and QUIT; a session is played with one of the options that
change what is shown (--undo=0, --no-pause, --status-lines) or none.

Usage: compare_players.py REFERENCE_BUILD NEW_BUILD [--runs N] [--seed S]
                          [--also OPTION]... [--first LINE]...
    e.g. compare_players.py /tmp/old/build build --runs 2000
    --also   an option every session is played with besides its own, such as
             --transcript=T.TXT or --record=R.TXT (a file left in the game's
             directory is compared too)
    --first  a line typed before every session's own, such as SCRIPT (the
             printer on from the start)
A differing session's lines are kept in the work directory, which is named.
"""
import argparse
import contextlib
import os
import random
import shutil
import subprocess
import sys
import tempfile
import tomllib

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)
BUILTIN = ("N S E W NE NW SE SW U D UP DOWN NORTH SOUTH EAST WEST ENTER EXIT IN OUT LOOK L INVENTORY I GET "
           "TAKE DROP PUT OPEN CLOSE LOCK UNLOCK EXAMINE X READ EAT DRINK WEAR REMOVE THROW FIRE SHOOT KILL "
           "ATTACK HIT ASK TELL SAY GIVE SCORE HELP AGAIN G WAIT Z PUSH PULL TURN PLAY LIGHT EXTINGUISH ON OFF "
           "ALL IT THEM HIM HER EXITS DOORS DOOR THE A AN WITH TO FROM AT INTO UNDER BEHIND OVER AND THEN , . "
           "! ? EVERYTHING NAME VERB").split()
VERBS = BUILTIN[:60]
PREPOSITIONS = ["IN", "ON", "WITH", "TO", "AT", "INTO", "FROM"]
ANSWERS = ["y", "n", "yes", "no", "1", "2", "3", "", "", "x"]
PLAYER_COMMANDS = ["/undo", "/redo", "/undo 2", "/redo 3"]
OPTIONS = [[], [], ["--undo=0"], ["--no-pause"], ["--status-lines"]]


def names_in(source):
    """The words a game's source names its rooms, things, creatures and verbs by."""
    found = set()

    def walk(value):
        if isinstance(value, dict):
            for key, item in value.items():
                if key in ("name", "adjective", "synonyms", "verb", "noun", "object", "answer", "local_verb") \
                        and isinstance(item, str):
                    found.update(word.upper() for word in item.split())
                walk(item)
        elif isinstance(value, list):
            for item in value:
                walk(item)

    with open(source, "rb") as f:
        walk(tomllib.load(f))
    return sorted(found) or ["LAMP"]


def command(rng, names):
    if rng.random() < 0.3:
        return " ".join(rng.choice(names) if rng.random() < 0.55 else rng.choice(BUILTIN)
                        for _ in range(rng.randint(1, 6)))
    words = [rng.choice(names) if rng.random() < 0.2 else rng.choice(VERBS)]
    if rng.random() < 0.8:
        words.append(rng.choice(names))
    if rng.random() < 0.3:
        words += [rng.choice(PREPOSITIONS), rng.choice(names)]
    if rng.random() < 0.15:
        words += [rng.choice(["AND", "THEN", ",", "."]), rng.choice(VERBS[:40]), rng.choice(names)]
    return " ".join(words)


def session(rng, names):
    lines = []
    for _ in range(rng.randint(5, 60)):
        pick = rng.random()
        if pick < 0.08:
            line = rng.choice(ANSWERS)
        elif pick < 0.11:
            line = rng.choice(PLAYER_COMMANDS)
        elif pick < 0.12:
            line = rng.choice(["save", "restore", "quit"])
        else:
            line = command(rng, names)
        lines.append((line.lower() if rng.random() < 0.3 else line)[:90])
    return "\n".join(lines) + "\n"


@contextlib.contextmanager
def copy_of_game(game_dir, work):
    """A fresh directory holding the game's files, removed afterwards."""
    run_dir = tempfile.mkdtemp(dir=work)
    for name in os.listdir(game_dir):
        shutil.copy(os.path.join(game_dir, name), run_dir)
    try:
        yield run_dir
    finally:
        shutil.rmtree(run_dir)


def play(build, game_dir, game, keys, seed, options, work):
    """One session in a fresh copy of the game; what it showed and left."""
    with copy_of_game(game_dir, work) as run_dir:
        run = subprocess.run([os.path.join(build, "taleplay"), "--plain", "--no-delay", f"--seed={seed}",
                              *options, game], cwd=run_dir, input=keys.encode(), capture_output=True,
                             timeout=120)
        left = {}
        for name in sorted(os.listdir(run_dir)):
            with open(os.path.join(run_dir, name), "rb") as f:
                left[name] = f.read()
        return run.returncode, run.stdout, run.stderr, left


def first_difference(a, b):
    if a[1] != b[1]:
        for number, (x, y) in enumerate(zip(a[1].split(b"\n"), b[1].split(b"\n")), 1):
            if x != y:
                return f"screen line {number}:\n    reference: {x[:150]!r}\n    new:       {y[:150]!r}"
        return "the screen: one ends sooner"
    if a[0] != b[0]:
        return f"exit status {a[0]} and {b[0]}"
    if a[2] != b[2]:
        return f"error lines {a[2][:200]!r} and {b[2][:200]!r}"
    return f"the files left: {sorted(a[3])} and {sorted(b[3])}"


def compile_games(reference, work):
    sources = {"DEMO": os.path.join(ROOT, "games", "demo", "demo.toml")}
    tests = os.path.join(ROOT, "tests", "games")
    for name in sorted(os.listdir(tests)):
        if name.endswith(".toml"):
            sources[name[:-5].upper()[:8]] = os.path.join(tests, name)
    small = os.path.join(work, "small.toml")
    subprocess.run([sys.executable, os.path.join(HERE, "make_maximal_game.py"), "--rooms", "24", "--things", "12",
                    "--creatures", "12", "--commands", "48", "--messages", "30", small], check=True)
    sources["SMALL"] = small
    games = {}
    for game, source in sources.items():
        game_dir = os.path.join(work, "games", game)
        os.makedirs(game_dir)
        subprocess.run([os.path.join(reference, "talebuild"), source, os.path.join(game_dir, game)], check=True,
                       stdout=subprocess.DEVNULL)
        games[game] = (game_dir, names_in(source))
    return games


def comparison_arguments(usage, runs):
    """The command line both comparisons share."""
    parser = argparse.ArgumentParser(usage=usage)
    parser.add_argument("reference")
    parser.add_argument("new")
    parser.add_argument("--runs", type=int, default=runs)
    parser.add_argument("--seed", type=int, default=1)
    return parser


def compare_builds(args, prefix, draw_settings, play_one, difference):
    """Plays --runs random sessions on both builds, each with the settings
    `draw_settings(rng)` gives (after the session and its seed are drawn) and
    says of each (", --seed=S" and its settings); prints every differing
    session and keeps its lines; exits 1 if any differ."""
    args.reference, args.new = os.path.abspath(args.reference), os.path.abspath(args.new)
    work = tempfile.mkdtemp(prefix=prefix)
    games = compile_games(args.reference, work)
    rng = random.Random(args.seed)
    differing = 0
    for run in range(args.runs):
        game = rng.choice(sorted(games))
        game_dir, names = games[game]
        keys, seed = session(rng, names), rng.randint(1, 1000)
        settings, told = draw_settings(rng)
        a = play_one(args.reference, game_dir, game, keys, seed, settings, work)
        b = play_one(args.new, game_dir, game, keys, seed, settings, work)
        if a != b:
            differing += 1
            kept = os.path.join(work, f"session{run}.{game}.txt")
            with open(kept, "w") as f:
                f.write(keys)
            print(f"session {run} on {game}, --seed={seed}{told} ({kept}) differs in {difference(a, b)}")
    print(f"{args.runs} sessions, {differing} differ")
    if differing:
        print(f"the differing sessions are in {work}")
        sys.exit(1)
    shutil.rmtree(work)


def draw_options(rng):
    options = rng.choice(OPTIONS)
    return options, " " + " ".join(options)


def main():
    parser = comparison_arguments(__doc__, 500)
    parser.add_argument("--also", action="append", default=[])
    parser.add_argument("--first", action="append", default=[])
    args = parser.parse_args()
    first = "".join(line + "\n" for line in args.first)

    def play_with_also(build, game_dir, game, keys, seed, options, work):
        return play(build, game_dir, game, first + keys, seed, [*options, *args.also], work)

    compare_builds(args, "compare_players.", draw_options, play_with_also, first_difference)


if __name__ == "__main__":
    main()
