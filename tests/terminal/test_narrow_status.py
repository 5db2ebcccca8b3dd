"""On a terminal narrower than 80 columns the status line stays on row 1:
what does not fit is cut off instead of spilling into the text window."""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from ptyplay import Game, fail  # noqa: E402


def main():
    game = Game(sys.argv, columns=60)
    game.wait_for("What Now?")
    row1, row2 = game.screen.row_text(1), game.screen.row_text(2)
    if row1 != " Lamp Room" + " " * 40 + "SCORE: 0  ":
        fail("status row 1 is %r, expected the name and the score cut at column 60\n%s" % (row1, game.dump()))
    if "MOVE" in row2 or "SCORE" in row2:
        fail("the status line spilled into row 2: %r\n%s" % (row2, game.dump()))
    game.type(b"quit\r")
    game.wait_for("(y/n)")
    game.type(b"y\r")
    game.wait_exit()
    print("ok")


main()
