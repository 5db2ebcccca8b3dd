#!/usr/bin/env python3
"""Instructions per turn of the 10,000-line session, counted by callgrind, on
the largest game and on a small game of the same shape (24 rooms, 12 things,
12 creatures, 48 script commands, 30 messages), and their ratio; and the
start-up of each game: everything up to the first prompt, then QUIT.
Instruction counts are the same on every machine; the peak memory is
session_bench's.

Usage: turn_cost.py [--build DIR] [--work DIR] [--keep]
    --build  the build directory holding taleplay and talebuild (default: build)
    --work   where the games, the session and the callgrind files go
             (default: a new temporary directory, removed unless --keep)
"""
import argparse
import os
import subprocess
import sys

from callgrind_run import (add_build_option, add_work_options, callgrind, instructions, leave_work, programs,
                           work_directory)

HERE = os.path.dirname(os.path.abspath(__file__))
GAMES = {
    "MAXIMAL": [],
    "SMALL": ["--rooms", "24", "--things", "12", "--creatures", "12",
              "--commands", "48", "--messages", "30"],
}
# The session of bench/session_bench.cpp: RETURN for the introduction's pauses,
# then rounds of commands along the ring of rooms no hostile creature guards.
ROUND = ["look", "get all", "inventory", "drop all", "south", "examine thing0",
         "get plain thing0", "drop it", "l", "s"]
COMMANDS = 10000
PROMPT = b"What Now? "


def write_session(path):
    with open(path, "w") as f:
        f.write("\n" * 6)
        for k in range(COMMANDS):
            f.write(ROUND[k % len(ROUND)] + "\n")


def write_quit_session(path):
    with open(path, "w") as f:
        f.write("\n" * 6 + "quit\ny\n")


def build_game(work, talebuild, name, sizes):
    source = os.path.join(work, name.lower() + ".toml")
    subprocess.run([sys.executable, os.path.join(HERE, "make_maximal_game.py"), *sizes, source], check=True)
    subprocess.run([talebuild, source, os.path.join(work, name)], check=True, stdout=subprocess.DEVNULL)


def play(taleplay, work, name, session, wrapper=()):
    """Plays the session in plain mode; returns what it showed."""
    with open(session, "rb") as keys:
        run = subprocess.run([*wrapper, taleplay, "--plain", "--no-delay", "--seed=1", name],
                             cwd=work, stdin=keys, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
    if run.returncode != 0:
        sys.exit(f"taleplay did not end the session on {name} cleanly")
    return run.stdout


def main():
    parser = argparse.ArgumentParser(usage=__doc__)
    add_build_option(parser)
    add_work_options(parser)
    args = parser.parse_args()
    taleplay, talebuild = programs(args)
    work = work_directory(args, "turn_cost.")
    session = os.path.join(work, "session.txt")
    write_session(session)
    quit_session = os.path.join(work, "quit.txt")
    write_quit_session(quit_session)
    per_turn = {}
    start_up = {}
    for name, sizes in GAMES.items():
        build_game(work, talebuild, name, sizes)
        output = play(taleplay, work, name, session)
        # Every prompt but the last, which meets the end of the input, took a
        # command; the other lines of the session answered pauses.
        turns = output.count(PROMPT) - 1
        out_file = os.path.join(work, f"callgrind.{name}.out")
        play(taleplay, work, name, session, callgrind(out_file))
        total = instructions(out_file)
        per_turn[name] = total / turns
        print(f"{name:8} {turns:6} turns  {total:15,} instructions  "
              f"{per_turn[name]:9,.0f} per turn")
        quit_file = os.path.join(work, f"callgrind.{name}.start.out")
        play(taleplay, work, name, quit_session, callgrind(quit_file))
        start_up[name] = instructions(quit_file)
    print(f"largest/small per turn: {per_turn['MAXIMAL'] / per_turn['SMALL']:.2f}")
    for name, total in start_up.items():
        print(f"{name:8} start-up to the first prompt and QUIT: {total:13,} instructions")
    print(f"largest/small start-up: {start_up['MAXIMAL'] / start_up['SMALL']:.2f}")
    leave_work(args, work)


if __name__ == "__main__":
    main()
