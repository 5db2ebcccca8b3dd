"""What the terminal shows after the program sent only what changed (scrolls,
rows lined up with those shown before, the cheapest cursor moves) is, cell
for cell, what it shows once Ctrl-L has drawn the whole screen anew: random
sessions on the demo game and two test games, on terminals that move the
cursor and scroll in different ways."""

import os
import random
import signal
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
sys.path.insert(0, os.path.join(ROOT, "bench"))
sys.path.insert(0, HERE)
from compare_players import names_in, session  # noqa: E402
from ptyplay import fail  # noqa: E402
from pty_session import PtySession  # noqa: E402

GAMES = [os.path.join(ROOT, "games", "demo", "demo.toml"), os.path.join(ROOT, "tests", "games", "pauses.toml"),
         os.path.join(ROOT, "tests", "games", "map.toml")]
TERMINALS = [("xterm-256color", 25), ("linux", 24), ("screen", 30), ("vt100", 24)]
REPAINT = b"\x0c"  # Ctrl-L


def first_difference(drawn, repainted):
    for row, (a, b) in enumerate(zip(drawn, repainted), 1):
        if a != b:
            column = next(c for c in range(len(a)) if a[c] != b[c])
            return "row %d column %d: drawn %r, repainted %r\n    drawn:     %r\n    repainted: %r" % (
                row, column + 1, a[column], b[column], "".join(c[0] for c in a), "".join(c[0] for c in b))
    return None


def play(taleplay, game_dir, term, rows, seed, lines, rng):
    game = PtySession([taleplay, "--no-delay", "--seed=%d" % seed, "GAME"], game_dir, rows=rows, term=term)
    try:
        for number, line in enumerate(lines, 1):
            if not game.wait_until_waiting(120):
                return
            game.type(line.encode() + b"\r")
            if rng.random() < 0.5:
                continue  # a few lines drawn one over the other before the next comparison
            if not game.wait_until_waiting(120):
                return
            drawn = game.cells()
            game.type(REPAINT)
            if not game.wait_until_waiting(120):
                return
            difference = first_difference(drawn, game.cells())
            if difference:
                fail("TERM=%s, %d rows, seed %d, after line %d (%r): %s" % (term, rows, seed, number, line,
                                                                             difference))
    finally:
        if game.status is None:
            os.kill(game.pid, signal.SIGTERM)
        game.finish(60)


def main():
    taleplay, talebuild = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
    rng = random.Random(19)
    for source in GAMES:
        game_dir = tempfile.mkdtemp(prefix="taleplay_drawn_")
        subprocess.run([talebuild, source, os.path.join(game_dir, "GAME")], check=True, capture_output=True)
        names = names_in(source)
        for term, rows in TERMINALS:
            lines = session(rng, names).splitlines()[:30]
            play(taleplay, game_dir, term, rows, rng.randint(1, 1000), lines, rng)
    print("ok")


main()
