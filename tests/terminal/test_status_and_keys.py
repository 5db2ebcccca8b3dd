"""The status line on row 1 in its colours, a cursor key giving NORTH, and
the terminal given back after the game with its closing lines readable."""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from ptyplay import BLACK, CYAN, LEAVE_SCREEN, RED, WHITE, Game, check, fail, quit_game  # noqa: E402


def main():
    game = Game(sys.argv)
    game.wait_for("What Now?")
    row1 = game.screen.row_text(1)
    check(row1[1:10] == "Lamp Room", "room name not at column 2: %r" % row1, game)
    check(row1[50:56] == "SCORE:" and row1[57] == "0", "score not at 51/58: %r" % row1, game)
    check(row1[65:70] == "MOVE:" and row1[71] == "0", "moves not at 66/72: %r" % row1, game)
    for column in (2, 51, 72):
        colours = game.screen.colours_at(column, 1)
        check(colours == (RED, WHITE), "status colours at column %d: %r, expected red on light gray"
              % (column, colours), game)
    for column in (1, 40, 80):
        check(game.screen.colours_at(column, 1)[1] == WHITE, "status row not light gray at %d" % column, game)
    check(game.screen.colours_at(1, 3) == (CYAN, BLACK), "text not cyan on black: %r"
          % (game.screen.colours_at(1, 3),), game)
    check("A room full of lamps." in "".join(game.screen.row_text(r) for r in range(2, 26)),
          "the room is not described in the text window", game)

    game.type(b"\x1bOA")  # cursor up
    game.wait_for("The top of a stair.")
    game.wait_for("Stair Head")
    check(any(game.screen.row_text(r).startswith("What Now? NORTH") for r in range(2, 26)),
          "cursor up did not show NORTH", game)
    check(game.screen.row_text(1)[1:11] == "Stair Head" and game.screen.row_text(1)[71] == "1",
          "status line not redrawn: %r" % game.screen.row_text(1), game)

    game.type(b"?")  # the key screen, in box lines
    game.wait_for("    ┌─────────┬─────────┐     ┌─────────┬─────────┬─────────┬─────────┐")
    game.type(b"\r")
    game.wait_for("The top of a stair.")

    game.type(b"\x03")  # Ctrl-C is a key here, not the end of the game
    game.type(b"\x7f")
    quit_game(game)
    if not game.modes_given_back():
        fail("terminal modes not given back")
    after = game.after_last(LEAVE_SCREEN)
    if after is None:
        fail("the main screen was not given back")
    if b"You have seen 2 locations" not in after:
        fail("closing summary not readable after the game: %r" % after)
    print("ok")


main()
