#!/usr/bin/env python3
"""Loads the same randomly damaged games with two builds of the player and
reports every game whose verdict differs: the fault line, the exit status
and what was shown up to QUIT. For work on the loader that must not change
what it accepts or how it refuses. The damages are the round-trip test's
(tests/cli/test_dump_damaged.py): bytes flipped, inserted or deleted, files
cut or emptied, number lines of the main file set to extreme values; the
games are the demo and one of the benchmark's largest shape.

Usage: compare_loaders.py REFERENCE_BUILD NEW_BUILD [--runs N] [--seed S]
"""
import argparse
import os
import random
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)
sys.path.insert(0, os.path.join(ROOT, "tests", "cli"))
from test_dump_damaged import damage  # noqa: E402

KEYS = b"\n" * 6 + b"quit\ny\n"


def compiled_games(talebuild, work):
    """The games' files: a dict of extension to bytes for each game."""
    sources = {"DEMO": os.path.join(ROOT, "games", "demo", "demo.toml")}
    maximal = os.path.join(work, "maximal.toml")
    subprocess.run([sys.executable, os.path.join(HERE, "make_maximal_game.py"), maximal], check=True)
    sources["MAXIMAL"] = maximal
    games = {}
    for name, source in sources.items():
        out = os.path.join(work, "compiled", name)
        subprocess.run([talebuild, source, os.path.join(out, name)], check=True, stdout=subprocess.DEVNULL)
        games[name] = {os.path.splitext(f)[1]: open(os.path.join(out, f), "rb").read() for f in os.listdir(out)}
    return games


def verdict(taleplay, directory, name):
    run = subprocess.run([taleplay, "--plain", "--no-delay", "--seed=1", name], cwd=directory, input=KEYS,
                         capture_output=True, timeout=60)
    return run.returncode, run.stdout, run.stderr


def main():
    parser = argparse.ArgumentParser(usage=__doc__)
    parser.add_argument("reference")
    parser.add_argument("new")
    parser.add_argument("--runs", type=int, default=300)
    parser.add_argument("--seed", type=int, default=1)
    args = parser.parse_args()
    old = os.path.abspath(os.path.join(args.reference, "taleplay"))
    new = os.path.abspath(os.path.join(args.new, "taleplay"))
    work = tempfile.mkdtemp(prefix="compare_loaders.")
    games = compiled_games(os.path.abspath(os.path.join(args.reference, "talebuild")), work)
    differ = refused = 0
    for run in range(args.runs):
        rng = random.Random(args.seed * 1000003 + run)
        name = rng.choice(sorted(games))
        files = dict(games[name])
        damage(files, rng)
        directory = os.path.join(work, "case%d" % run)
        os.makedirs(directory)
        for ext, data in files.items():
            with open(os.path.join(directory, name + ext), "wb") as f:
                f.write(data)
        first, second = verdict(old, directory, name), verdict(new, directory, name)
        refused += first[0] != 0
        if first != second:
            differ += 1
            print("case %d (%s): the builds differ\n  old: %r\n  new: %r" % (run, name, first[::2], second[::2]))
            continue
        shutil.rmtree(directory)
    print("%d damaged games, %d refused, %d differ" % (args.runs, refused, differ))
    if differ == 0:
        shutil.rmtree(work)
    else:
        print("the differing games are kept in", work)
    sys.exit(1 if differ else 0)


if __name__ == "__main__":
    main()
