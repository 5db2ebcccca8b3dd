"""SIGTERM in the middle of a game gives the terminal back."""

import os
import signal
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from ptyplay import Game, fail  # noqa: E402


def main():
    game = Game(sys.argv)
    game.wait_for("What Now?")
    if game.modes_given_back():
        fail("the game should have the terminal in raw mode while it plays")
    os.kill(game.pid, signal.SIGTERM)
    status = game.wait_exit()
    if not (os.WIFSIGNALED(status) and os.WTERMSIG(status) == signal.SIGTERM):
        fail("status %r, expected the end by SIGTERM" % status)
    if not game.modes_given_back():
        fail("terminal modes not given back after SIGTERM")
    if game.after_last(b"\x1b[?1049l") is None:
        fail("the main screen was not given back after SIGTERM")
    print("ok")


main()
