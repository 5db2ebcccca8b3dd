"""/map in the terminal: the rooms visited as boxes in the text window (the
current one drawn double), moved with the cursor keys when wider than the
window, any other key going back to the game with the room shown again; box
lines as ASCII look-alikes under a locale that is not UTF-8."""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from ptyplay import Game, check, quit_game  # noqa: E402

NAMES = ["Room One", "Room Two", "Room Three", "Room Four", "Room Five", "Room Six"]
ROOMS = '[game]\nstart_room = "r1"\n' + "".join(
    '\n[[room]]\nid = "r%d"\nname = "%s"\ndescription = "Room number %d."\n%s%s' % (
        n + 1, name, n + 1,
        'east = "r%d"\n' % (n + 2) if n + 1 < len(NAMES) else "",
        'west = "r%d"\n' % n if n > 0 else "")
    for n, name in enumerate(NAMES))


def shown(game):
    return "\n".join(game.screen.row_text(r) for r in range(2, game.rows + 1))


def walk_and_map(locale, double_corner, single_corner):
    game = Game(sys.argv, source=ROOMS, locale=locale)
    game.wait_for("What Now?")
    for _ in range(5):
        game.type(b"e\r")
    game.wait_for("Room number 6.")
    game.type(b"/map\r")
    game.wait_for("Cursor keys: move it")
    screen = shown(game)
    check("Room Six" in screen and double_corner in screen, "the current room is not drawn double", game)
    check(single_corner in screen, "the other rooms are not drawn in single lines", game)
    check("Room One" not in screen, "the map did not start at the current room", game)
    game.type(b"\x1b[D\x1b[D\x1b[D")  # cursor left, three times
    game.wait_for("Room One")
    check("Room Six" not in shown(game), "cursor left did not move the map", game)
    game.type(b"x")
    game.wait_for("What Now?")
    screen = shown(game)
    check("Room number 6." in screen and "Room One" not in screen, "the room is not shown again", game)
    game.type(b"/status\r")
    game.wait_for("Room Six. Score 0 of 0. Moves 5.")
    quit_game(game)


def main():
    walk_and_map("C.UTF-8", "╔", "┌")
    walk_and_map("C", "+======", "+------")
    print("ok")


main()
