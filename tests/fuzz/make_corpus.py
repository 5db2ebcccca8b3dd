#!/usr/bin/env python3
"""Builds the seed corpora of the fuzz targets from the demo, the fixture games
and the transcripts' typing. Run it again when a game's format changes:

  tests/fuzz/make_corpus.py BUILD_DIR

BUILD_DIR is a build with taleplay and talebuild in it (the usual build)."""

import os
import re
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
# The order of the games is the order of FUZZ_TURN_SOURCES in CMakeLists.txt.
GAMES = [("DEMO", "games/demo/demo.toml"), ("LOOP", "tests/games/loop.toml"),
         ("SCRIPTS", "tests/games/scripts.toml"), ("ACTIONS", "tests/games/actions.toml"),
         ("CREATURES", "tests/games/creatures.toml"), ("PARSE", "tests/games/parse.toml")]
EXTENSIONS = [".DA1", ".DA2", ".DA3", ".DA4", ".DA5", ".D$$", ".TTL", ".INS"]
SEPARATOR = b"\n=====\n"
MOST_KEYS = 400  # seeds stay small


def read(path):
    with open(path, "rb") as f:
        return f.read()


def write(directory, name, data):
    os.makedirs(directory, exist_ok=True)
    with open(os.path.join(directory, name), "wb") as f:
        f.write(data)


def transcript_inputs():
    """(game name, keys) of every transcript."""
    found = []
    folder = os.path.join(ROOT, "tests", "transcripts")
    for name in sorted(os.listdir(folder)):
        text = read(os.path.join(folder, name)).decode("utf-8")
        game = re.search(r"^== game: (\S+)", text, re.M).group(1)
        keys = re.search(r"^== input(?:_noeol)?\n(.*?)(?=^== )", text, re.M | re.S)
        if keys:
            data = re.sub(r"\\x([0-9a-fA-F]{2})", lambda m: chr(int(m.group(1), 16)), keys.group(1))
            found.append((game, data.encode("latin-1")[:MOST_KEYS]))
    return found


def main():
    build = os.path.abspath(sys.argv[1])
    talebuild = os.path.join(build, "talebuild")
    taleplay = os.path.join(build, "taleplay")
    games = tempfile.mkdtemp(prefix="taleplay_corpus_")
    for name, source in GAMES:
        subprocess.run([talebuild, os.path.join(ROOT, source), os.path.join(games, name)], check=True)
    corpus = os.path.join(HERE, "corpus")
    shutil.rmtree(corpus, ignore_errors=True)

    # fuzz_talebuild: the sources themselves, and their dumps, which use the
    # forms of a game read back (ids for numbers, counts, stored texts).
    for name, source in GAMES:
        write(os.path.join(corpus, "fuzz_talebuild"), name.lower() + ".toml", read(os.path.join(ROOT, source)))
        dump = subprocess.run([talebuild, "--dump", os.path.join(games, name)], check=True, capture_output=True)
        write(os.path.join(corpus, "fuzz_talebuild"), name.lower() + "_dump.toml", dump.stdout)
    # A dump of the demo damaged where only the forms for what the files alone
    # say can keep it: a name in lower case, the unused end of a field, a true
    # stored as 7, a verb word with a blank, every byte in a text.
    damaged = os.path.join(games, "damaged")
    os.makedirs(damaged)
    for extension in EXTENSIONS:
        if os.path.exists(os.path.join(games, "DEMO" + extension)):
            shutil.copy(os.path.join(games, "DEMO" + extension), os.path.join(damaged, "DEMO" + extension))
    with open(os.path.join(damaged, "DEMO.DA3"), "r+b") as f:
        f.write(b"\x04none")
        f.seek(20)
        f.write(b"Z")
        f.seek(249)
        f.write(b"\x07")
    with open(os.path.join(damaged, "DEMO.DA5"), "r+b") as f:
        f.seek(2)
        f.write(b"\x06GET UP")
    with open(os.path.join(damaged, "DEMO.D$$"), "ab") as f:
        f.write(bytes([80]) + bytes(range(80)) + bytes([80]) + bytes(range(128, 208)))
    dump = subprocess.run([talebuild, "--dump", os.path.join(damaged, "DEMO")], check=True, capture_output=True)
    write(os.path.join(corpus, "fuzz_talebuild"), "demo_damaged_dump.toml", dump.stdout)

    # fuzz_load: each game's files and a few keys.
    for name, _ in GAMES:
        parts = []
        for extension in EXTENSIONS:
            path = os.path.join(games, name + extension)
            parts.append(read(path) if os.path.exists(path) else b"")
        parts.append(b"LOOK\nINVENTORY\nNORTH\nGET ALL\n")
        write(os.path.join(corpus, "fuzz_load"), name.lower(), SEPARATOR.join(parts))

    # fuzz_turn: the transcripts' typing, each for its game (first byte).
    index = {source.split("/")[-1]: k for k, (_, source) in enumerate(GAMES)}
    index["demo"] = 0
    for k, (game, keys) in enumerate(transcript_inputs()):
        if game in index:
            write(os.path.join(corpus, "fuzz_turn"), "transcript%02d" % k, bytes([index[game]]) + keys)

    # fuzz_restore: saves of the demo, at the start and after some play.
    with tempfile.TemporaryDirectory() as scratch:
        for extension in EXTENSIONS:
            path = os.path.join(games, "DEMO" + extension)
            if os.path.exists(path):
                shutil.copy(path, scratch)
        demo_keys = dict(transcript_inputs()).get("demo", b"")
        played = b"\n".join(demo_keys.split(b"\n")[:12]) + b"\n"  # the opening screens and some moves
        for label, keys in (("start", b"\nN\n"), ("played", played)):
            typed = keys + b"SAVE\n" + label.upper().encode() + b"\nQUIT\nY\n"
            subprocess.run([taleplay, "--plain", "--no-delay", "--seed=1", "--printer=/dev/null",
                            os.path.join(scratch, "DEMO")], input=typed, stdout=subprocess.DEVNULL)
            saved = os.path.join(scratch, label.upper() + ".$AV")
            if os.path.exists(saved):
                write(os.path.join(corpus, "fuzz_restore"), label, read(saved))
    shutil.rmtree(games)


main()
