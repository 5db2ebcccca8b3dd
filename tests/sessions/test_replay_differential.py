"""Record and replay, differentially: many random sessions on the demo and
on a game with deaths, saves, questions and pauses, each recorded and then
replayed, must show byte for byte the same. A recording made in terminal
mode (through a pseudo-terminal) replayed in plain mode must show what a
plain run of the same keys shows.

Usage: test_replay_differential.py TALEPLAY TALEBUILD SOURCE_DIR
"""
import os
import random
import subprocess
import sys
import tempfile

taleplay, talebuild, source = [os.path.abspath(arg) for arg in sys.argv[1:4]]
sys.path.insert(0, os.path.join(source, "tests", "terminal"))
import ptyplay  # noqa: E402

PLAIN_SESSIONS = 40  # for each game
TERMINAL_SESSIONS = 4
LINES = 40

# Lines a player might type in either game: moves, questions' answers, the
# save dialogues' names and answers, pauses' empty lines, keys that act at
# once, a Backspace, player commands.
COMMON = ["", "", "", "look", "i", "score", "save", "restore", "a", "b", "y", "n", "/undo", "/redo", "/undo 2",
          "?", "-", "+", "lookx\x7f", "quit", "e", "w", "n", "s"]
GAMES = {
    "REPLAY": ("tests/games/replay.toml", ["get lamp", "drop lamp", "dial", "7", "3", "riddle", "piano", "tuba",
                                            "get lamp and e"]),
    "DEMO": ("games/demo/demo.toml", ["nw", "se", "u", "d", "get jar", "get jug", "wear coat", "drop jug",
                                      "get trout", "feed heron", "read notebook", "get all", "drop all"]),
}

failures = []


def session_keys(rng, words, enter):
    lines = [rng.choice(words) for _ in range(LINES)]
    return "".join(line + enter for line in lines).encode()


def play(game, options, keys, save_dir):
    command = [taleplay, "--plain", "--no-delay", "--save-dir=" + save_dir] + options + [game]
    return subprocess.run(command, input=keys, capture_output=True, timeout=60)


def first_difference(a, b):
    a, b = a.decode(errors="replace").splitlines(), b.decode(errors="replace").splitlines()
    for k, (x, y) in enumerate(zip(a, b)):
        if x != y:
            return "line %d:\n  first:  %r\n  second: %r" % (k + 1, x, y)
    return "lengths %d and %d lines" % (len(a), len(b))


def compare(what, first, second):
    if first.stdout != second.stdout or first.returncode != second.returncode:
        failures.append("%s: status %d and %d, %s" % (what, first.returncode, second.returncode,
                                                       first_difference(first.stdout, second.stdout)))


def plain_sessions(tmp, base, game, words, rng):
    for k in range(PLAIN_SESSIONS):
        keys = session_keys(rng, words, "\n")
        record = os.path.join(tmp, "%s%d.rec" % (base, k))
        seed = "--seed=%d" % k
        live = play(game, [seed, "--record=" + record], keys, tempfile.mkdtemp(dir=tmp))
        replayed = play(game, [seed, "--replay=" + record], b"", tempfile.mkdtemp(dir=tmp))
        compare("%s plain session %d (keys %r)" % (base, k, keys), live, replayed)


def terminal_sessions(tmp, base, toml, words, rng):
    with open(os.path.join(source, toml), encoding="utf-8") as f:
        text = f.read()
    for k in range(TERMINAL_SESSIONS):
        # Enough QUITs at the end that the game ends whatever it was asking.
        keys = session_keys(rng, words, "\r") + b"quit\ry\r" * 4
        record = os.path.join(tmp, "%s_terminal%d.rec" % (base, k))
        seed = "--seed=%d" % k
        terminal = ptyplay.Game([None, taleplay, talebuild], source=text,
                                options=[seed, "--record=" + record, "--save-dir=" + tempfile.mkdtemp(dir=tmp)])
        terminal.type(keys)
        terminal.wait_exit(60)
        game = os.path.join(terminal.directory, "TWO")
        replayed = play(game, [seed, "--replay=" + record], b"", tempfile.mkdtemp(dir=tmp))
        typed = play(game, [seed], keys, tempfile.mkdtemp(dir=tmp))
        compare("%s terminal session %d (keys %r)" % (base, k, keys), typed, replayed)


with tempfile.TemporaryDirectory() as tmp:
    rng = random.Random(20)
    for base, (toml, own_words) in GAMES.items():
        game = os.path.join(tmp, base)
        subprocess.run([talebuild, os.path.join(source, toml), game], check=True, capture_output=True)
        words = COMMON + own_words
        plain_sessions(tmp, base, game, words, rng)
        terminal_sessions(tmp, base, toml, words, rng)

if failures:
    print("%d sessions replayed differently:\n\n%s" % (len(failures), "\n\n".join(failures[:5])))
    sys.exit(1)
print("ok")
