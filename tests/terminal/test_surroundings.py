"""How the game meets the terminal it is given: a terminal type that cannot
move the cursor gets plain text, NO_COLOR and --no-color give no colours, a
locale that is not UTF-8 gets ASCII look-alikes of the box lines, and a
window resized too small shows a notice until it is large enough again."""

import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from ptyplay import Game, fail, quit_game  # noqa: E402

SGR = re.compile(rb"\x1b\[([0-9;]*)m")


def colour_changes(raw):
    changes = []
    for m in SGR.finditer(raw):
        for p in m.group(1).split(b";"):
            if p and (30 <= int(p) <= 49 or 90 <= int(p) <= 107):
                changes.append(m.group(0))
    return changes


def plain_terminals(argv):
    for term in ("dumb", "no-such-terminal", None):
        game = Game(argv, env={"TERM": term})
        game.wait_for("What Now?")
        quit_game(game)
        if b"\x1b" in game.raw:
            fail("TERM=%s: escape sequences in plain mode: %r" % (term, game.raw[:300]))
        if b"A room full of lamps." not in game.raw or b"You have seen 1 location" not in game.raw:
            fail("TERM=%s: the game was not played in plain text: %r" % (term, game.raw))


def no_colours(argv):
    for env, options in (({"NO_COLOR": "1"}, ()), ({}, ("--no-color",))):
        game = Game(argv, env=env, options=options)
        game.wait_for("What Now?")
        if game.screen.row_text(1)[1:10] != "Lamp Room":
            fail("%r %r: no status line\n%s" % (env, options, game.dump()))
        quit_game(game)
        if colour_changes(game.raw):
            fail("%r %r: colour changes %r" % (env, options, colour_changes(game.raw)[:5]))
    game = Game(argv, env={"NO_COLOR": ""})  # empty: colours as usual
    game.wait_for("What Now?")
    quit_game(game)
    if not colour_changes(game.raw):
        fail("an empty NO_COLOR took the colours away")


def ascii_locale(argv):
    game = Game(argv, locale="C")
    game.wait_for("What Now?")
    game.type(b"?")
    game.wait_for("    +---------+---------+     +---------+---------+---------+---------+")
    game.wait_for("    |    F1   |   F2    |     |  Home   |    ^    |  Pg Up  |    -    |")
    game.type(b"\r")
    game.wait_for("A room full of lamps.")
    quit_game(game)
    high = [b for b in game.raw if b > 127]
    if high:
        fail("a C locale got bytes above 127: %r" % bytes(high[:20]))


def resizes(argv):
    game = Game(argv, rows=24)
    game.wait_for("What Now?")
    game.type(b"north\r")
    game.wait_for("The top of a stair.")
    before = [game.screen.row_text(r) for r in range(1, 25)]
    game.resize(20, 60)
    game.wait_for("Please enlarge the window to at least 80 x 24.")
    if any(game.screen.row_text(r).strip() for r in range(2, 21)):
        fail("more than the notice on a small window:\n%s" % game.dump())
    game.resize(24, 80)
    game.wait_for("Stair Head")
    after = [game.screen.row_text(r) for r in range(1, 25)]
    if after != before:
        fail("not repainted as it was:\n%s\nexpected:\n%s" % (game.dump(), "\n".join(before)))
    # Ctrl-L draws it all again, on a screen gone wrong.
    game.screen.resize(24, 80)
    game.screen.cells = [[(" ", 7, 0)] * 80 for _ in range(24)]
    game.type(b"\x0c")
    game.wait_for("The top of a stair.")
    if [game.screen.row_text(r) for r in range(1, 25)] != before:
        fail("Ctrl-L did not repaint the screen:\n%s" % game.dump())
    game.type(b"south\r")
    game.wait_for("A room full of lamps.")
    quit_game(game)


def main():
    plain_terminals(sys.argv)
    no_colours(sys.argv)
    ascii_locale(sys.argv)
    resizes(sys.argv)
    print("ok")


main()
