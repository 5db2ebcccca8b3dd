"""Scrollback in the terminal: Shift+Page Up / Shift+Page Down (and Ctrl-B /
Ctrl-F) page through the lines that scrolled out of the text window while
the status line stays; paging stops at the oldest line; any other key
brings back the live screen cell for cell and is not typed, and so does
paging forward past the newest line; it works at a RETURN pause and a
question too, Page Up alone stays NORTHEAST, and a resize while paged back
is safe."""

import os
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from ptyplay import Game, fail  # noqa: E402

KEYS = [("Shift+Page Up/Down", b"\x1b[5;2~", b"\x1b[6;2~"), ("Ctrl-B/Ctrl-F", b"\x02", b"\x06")]
HINT = "-- scrollback "


def check(condition, message, game):
    if not condition:
        fail("%s\nthe screen:\n%s" % (message, game.dump()))


def snapshot(game):
    game.read(0.3)  # until the game has drawn all it will
    return [list(row) for row in game.screen.cells], (game.screen.x, game.screen.y)


def wait_until(game, condition, what):
    end = time.time() + 10
    while time.time() < end:
        if condition():
            return
        game.read(0.1)
    fail("%s never happened; the screen:\n%s" % (what, game.dump()))


def window(game):
    return [game.screen.row_text(r) for r in range(2, game.rows + 1)]


def commands(rows):
    """The numbers of the commands X01..X30 echoed in `rows`."""
    return [int(row[11:13]) for row in rows if row.startswith("What Now? X")]


def hint(game):
    last = game.screen.row_text(game.rows)
    return last if last.startswith(HINT) else None


def first_line_shown(game):
    return int(hint(game)[len(HINT):].split("/")[0])


def filled_game(rows=25):
    game = Game(sys.argv, rows=rows)
    game.wait_for("What Now?")
    for n in range(1, 31):
        game.type(b"x%02d\r" % n)
    game.wait_for("What Now? X30")
    return game


def page_and_return(name, back, forward):
    game = filled_game()
    live = snapshot(game)
    game.type(back)
    wait_until(game, lambda: hint(game), name + ": the hint")
    shown = window(game)
    check(game.screen.row_text(1) == "".join(c[0] for c in live[0][0]), name + ": the status line changed", game)
    live_rows = ["".join(c[0] for c in row) for row in live[0][1:]]
    check(min(commands(shown)) < min(commands(live_rows)) and 30 not in commands(shown),
          name + ": the window does not show older lines", game)
    game.type(back * 40)
    wait_until(game, lambda: first_line_shown(game) == 1, name + ": paging back to the first line")
    top = snapshot(game)
    game.type(back)
    check(snapshot(game) == top, name + ": paging did not stop at the oldest line", game)
    game.type(forward)
    wait_until(game, lambda: first_line_shown(game) > 1, name + ": paging forward")
    game.type(b"z")
    wait_until(game, lambda: not hint(game), name + ": the live screen back")
    check(snapshot(game) == live, name + ": the live screen is not as it was", game)
    game.type(b"look\r")
    game.wait_for("What Now? LOOK")
    return game


def at_a_pause_a_question_and_page_up_alone(game):
    game.type(b"?")  # the key screen ends in a RETURN pause
    game.wait_for("-- Hit <RETURN> to continue --")
    game.type(b"\x1b[5;2~")
    wait_until(game, lambda: hint(game), "the hint at the RETURN pause")
    game.type(b"\x1b[6;2~" * 60)
    wait_until(game, lambda: not hint(game), "the pause back, paged forward past the newest line")
    game.type(b"\r")
    game.wait_for("A room full of lamps.")
    game.type(b"\x1b[5~")  # Page Up alone: the game's NORTHEAST
    game.wait_for("What Now? NORTHEAST")
    game.type(b"quit\r")
    game.wait_for("(y/n)")
    game.type(b"\x02")
    wait_until(game, lambda: hint(game), "the hint at the question")
    game.type(b"\r")  # returns only: the question still waits
    wait_until(game, lambda: not hint(game), "the question back")
    game.type(b"y\r")
    status = game.wait_exit()
    if not (os.WIFEXITED(status) and os.WEXITSTATUS(status) == 0):
        fail("exit status %r, expected 0" % status)


def resized_while_paged_back():
    game = filled_game()
    game.type(b"\x1b[5;2~")
    wait_until(game, lambda: hint(game), "the hint")
    for rows in (34, 24, 10, 25):
        game.resize(rows, 80)
        if rows >= 24:
            wait_until(game, lambda: hint(game) and game.screen.row_text(1)[1:10] == "Lamp Room",
                       "the hint and the status line at %d rows" % rows)
    game.type(b" ")
    wait_until(game, lambda: not hint(game), "the live screen after the resizes")
    game.type(b"look\r")
    game.wait_for("What Now? LOOK")
    game.wait_for("A room full of lamps.")
    game.type(b"quit\r")
    game.wait_for("(y/n)")
    game.type(b"y\r")
    game.wait_exit()


def main():
    for name, back, forward in KEYS:
        game = page_and_return(name, back, forward)
        if back == KEYS[0][1]:
            at_a_pause_a_question_and_page_up_alone(game)
        else:
            game.type(b"quit\ry\r")
            game.wait_exit()
    resized_while_paged_back()
    print("ok")


main()
