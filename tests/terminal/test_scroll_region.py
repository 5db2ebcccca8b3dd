"""The text window scrolls as a region of the terminal that stays set while
the game plays, and the terminal is given back with its whole screen as the
region again, at the end of the game and on a signal that ends it (a stop
gives it back the same way), on xterm and on the Linux console alike."""

import os
import re
import signal
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from ptyplay import Game, fail, quit_game  # noqa: E402

REGION = re.compile(rb"\x1b\[(\d+);(\d+)r")


def scrolled_game(term, rows):
    game = Game(sys.argv, rows=rows, env={"TERM": term})
    game.wait_for("What Now?")
    for _ in range(8):  # enough LOOKs to fill the window and scroll it
        game.type(b"LOOK\r")
        game.read(0.1)
    game.wait_for("What Now? LOOK")
    game.read(0.3)
    regions = REGION.findall(game.raw)
    if (b"2", b"%d" % rows) not in regions:
        fail("TERM=%s: the text window was never set as the scroll region: %r" % (term, regions))
    return game


def quit_at_prompt(game):
    quit_game(game)


def terminated(game):
    os.kill(game.pid, signal.SIGTERM)
    game.wait_exit()


ENDINGS = [("the end of the game", quit_at_prompt), ("SIGTERM", terminated)]


def main():
    for term in ("xterm-256color", "linux"):
        for rows in (25, 30):
            for name, end in ENDINGS:
                game = scrolled_game(term, rows)
                end(game)
                last = REGION.findall(game.raw)[-1]
                if last != (b"1", b"%d" % rows):
                    fail("TERM=%s, %d rows, %s: the last scroll region set is rows %s to %s, expected 1 to %d"
                         % (term, rows, name, last[0].decode(), last[1].decode(), rows))
    print("ok")


main()
