#!/usr/bin/env python3
"""Plays the same random sessions on two builds of the player in terminal
mode, under a pseudo-terminal followed by the pty tests' terminal emulator,
and reports every session where the screens differ, cell for cell (character
and colours), after any typed line. For work on the terminal console that
must not change what it shows.

The games and sessions are those of compare_players.py; each line is typed
once the program waits for a key, sometimes as one write and sometimes key
by key; the terminal is 80x24, 80x25 or 80x30.

Usage: compare_screens.py REFERENCE_BUILD NEW_BUILD [--runs N] [--seed S] [--term T]
    e.g. compare_screens.py /tmp/old/build build --runs 200
"""
import os
import signal

from compare_players import comparison_arguments, compare_builds, copy_of_game
from pty_session import LEAVE_SCREEN, PtySession


def play(build, game_dir, game, keys, seed, settings, work):
    """One session in a fresh copy of the game: the screen after each line, and the exit status."""
    rows, term, key_by_key = settings
    with copy_of_game(game_dir, work) as run_dir:
        game_session = PtySession([os.path.join(build, "taleplay"), "--no-delay", f"--seed={seed}", game],
                                  run_dir, rows=rows, term=term)
        screens = []
        lines = keys.splitlines()
        while game_session.wait_until_waiting():
            screens.append(game_session.cells())
            if not lines:
                os.kill(game_session.pid, signal.SIGTERM)
                break
            typed = lines.pop(0).encode() + b"\r"
            for key in [typed[k:k + 1] for k in range(len(typed))] if key_by_key else [typed]:
                game_session.type(key)
                if key_by_key and key != b"\r" and not game_session.wait_until_waiting():
                    break
        status = game_session.finish()
        # The copy of the last screenful left in the terminal, after its own screen is given back;
        # a terminal without a screen of the program's own (TERM=linux) shows it where the game was.
        if LEAVE_SCREEN not in game_session.raw:
            return screens, status, game_session.cells()
        return screens, status, game_session.raw.rsplit(LEAVE_SCREEN, 1)[-1]


def first_difference(a, b):
    for number, (x, y) in enumerate(zip(a[0], b[0])):
        if x != y:
            for row, (p, q) in enumerate(zip(x, y), 1):
                if p != q:
                    column = next(c for c in range(len(p)) if p[c] != q[c]) + 1
                    return (f"the screen after line {number}, row {row} column {column}:\n"
                            f"    reference: {''.join(c[0] for c in p)!r} {p[column - 1]}\n"
                            f"    new:       {''.join(c[0] for c in q)!r} {q[column - 1]}")
    if a[2] != b[2]:
        return f"what is left in the terminal: {a[2][:300]!r} and {b[2][:300]!r}"
    if len(a[0]) != len(b[0]):
        return f"the number of lines played: {len(a[0])} and {len(b[0])}"
    return f"the exit status: {a[1]} and {b[1]}"


def main():
    parser = comparison_arguments(__doc__, 100)
    parser.add_argument("--term", default="xterm-256color")
    args = parser.parse_args()

    def draw_screen(rng):
        rows, key_by_key = rng.choice([24, 25, 30]), rng.random() < 0.3
        return (rows, args.term, key_by_key), f", {rows} rows{', key by key' if key_by_key else ''}"

    compare_builds(args, "compare_screens.", draw_screen, play, first_difference)


if __name__ == "__main__":
    main()
