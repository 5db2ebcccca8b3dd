#!/usr/bin/env python3
"""The cost of the terminal mode per typed line, on the largest game and the
session of turn_cost.py: instructions counted by callgrind in terminal mode
(an 80x25 pseudo-terminal, each line typed once the program waits for a key)
and in plain mode (the same lines through a pipe), their ratio, and the bytes
written to the terminal per typed line.

Usage: terminal_cost.py [--build DIR] [--lines N] [--term T] [--work DIR] [--keep]
    --build  the build directory holding taleplay and talebuild (default: build)
    --lines  commands of the session after the introduction (default: 2000)
    --term   the terminal type (default: xterm-256color)
    --work   where the game and the callgrind files go (default: a temporary directory)
"""
import argparse
import os
import subprocess
import sys

from callgrind_run import (add_build_option, add_work_options, callgrind, instructions, leave_work, programs,
                           work_directory)
from pty_session import PtySession
from turn_cost import ROUND, build_game

ENDING = ["quit", "y"]


def session_lines(commands):
    return [""] * 6 + [ROUND[k % len(ROUND)] for k in range(commands)] + ENDING


def plain_cost(taleplay, work, lines):
    out_file = os.path.join(work, "callgrind.plain.out")
    keys = "".join(line + "\n" for line in lines).encode()
    run = subprocess.run([*callgrind(out_file), taleplay, "--plain", "--no-delay", "--seed=1", "MAXIMAL"],
                         cwd=work, input=keys, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    if run.returncode != 0:
        sys.exit("taleplay did not end the plain session cleanly")
    return instructions(out_file)


def terminal_cost(taleplay, work, lines, term):
    """Instructions and bytes written, the session typed line by line."""
    out_file = os.path.join(work, "callgrind.terminal.out")
    game = PtySession([*callgrind(out_file), taleplay, "--no-delay", "--seed=1", "MAXIMAL"], work, term=term, keep_raw=False)
    typed = 0
    for line in lines:
        if not game.wait_until_waiting():
            break
        game.type(line.encode() + b"\r")
        typed += 1
    # The closing summary may end in RETURN pauses.
    while game.wait_until_waiting():
        game.type(b"\r")
    status = game.finish()
    if typed < len(lines) or not os.WIFEXITED(status) or os.WEXITSTATUS(status) != 0:
        sys.exit(f"the terminal session ended after {typed} of {len(lines)} lines with status {status}")
    return instructions(out_file), game.written


def main():
    parser = argparse.ArgumentParser(usage=__doc__)
    add_build_option(parser)
    parser.add_argument("--lines", type=int, default=2000)
    parser.add_argument("--term", default="xterm-256color")
    add_work_options(parser)
    args = parser.parse_args()
    taleplay, talebuild = programs(args)
    work = work_directory(args, "terminal_cost.")
    build_game(work, talebuild, "MAXIMAL", [])
    lines = session_lines(args.lines)
    plain = plain_cost(taleplay, work, lines)
    terminal, written = terminal_cost(taleplay, work, lines, args.term)
    count = len(lines)
    print(f"{count} typed lines, TERM={args.term}")
    print(f"plain     {plain:15,} instructions  {plain / count:11,.0f} per typed line")
    print(f"terminal  {terminal:15,} instructions  {terminal / count:11,.0f} per typed line  "
          f"{written / count:7.1f} bytes written per typed line")
    print(f"terminal/plain per typed line: {terminal / plain:.2f}")
    leave_work(args, work)


if __name__ == "__main__":
    main()
