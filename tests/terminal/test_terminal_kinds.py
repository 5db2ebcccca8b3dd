"""The terminals people use and what they do to the game: 8-colour terminal
types get the game's colours (the light ones as bold), Ctrl-Z gives the
terminal back and takes it again with a repaint, a terminal with too few
rows shows the notice from the start and drops what is typed meanwhile, a
terminal type whose sequences carry padding (vt100's $<5>) gets them without
it, and a terminal that goes away ends the game with status 1 and one line
on standard error."""

import os
import signal
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from ptyplay import CYAN, ENTER_SCREEN, LEAVE_SCREEN, Game, fail, quit_game  # noqa: E402
from pty_start import set_size  # noqa: E402

NOTICE = "Please enlarge the window to at least 80 x 24."
YELLOW, LIGHT_YELLOW = 3, 11


def eight_colours(argv):
    for term in ("xterm", "screen", "linux"):
        game = Game(argv, env={"TERM": term})
        game.wait_for("What Now?")
        game.type(b"look")
        game.wait_for("What Now? LOOK")
        row = next(r for r in range(1, 26) if "What Now? LOOK" in game.screen.row_text(r))
        text, typed = game.screen.colours_at(1, row), game.screen.colours_at(11, row)
        if text != (CYAN, 0) or typed != (LIGHT_YELLOW, 0):
            fail("TERM=%s: the prompt in %r and the typed line in %r, expected cyan and bold yellow\n%s"
                 % (term, text, typed, game.dump()))
        game.type(b"\r")
        quit_game(game)


def padding(argv):
    # The delays in a terminfo entry are for old terminals, never text to show.
    game = Game(argv, env={"TERM": "vt100"})
    game.wait_for("What Now?")
    game.type(b"north\r")
    game.wait_for("The top of a stair.")
    game.type(b"south\r")
    game.wait_for("A room full of lamps.")
    game.read(0.3)
    if b"$<" in game.raw or "$<" in game.dump():
        fail("TERM=vt100: padding sent as text: %r\n%s" % (game.raw[:300], game.dump()))
    quit_game(game)
    if b"$<" in game.raw:
        fail("TERM=vt100: padding sent as text as the terminal was given back: %r" % game.raw[-200:])


def ctrl_z(argv):
    # The game runs as a session leader here, whose stop the kernel skips;
    # the giving back and taking again show all the same.
    game = Game(argv)
    game.wait_for("What Now?")
    game.read(0.3)
    start = len(game.raw)
    game.type(b"\x1a")
    end = time.time() + 5
    while time.time() < end and b"What Now?" not in game.raw[start:].split(ENTER_SCREEN)[-1]:
        game.read(0.1)
    after = game.raw[start:]
    if LEAVE_SCREEN not in after or ENTER_SCREEN not in after.split(LEAVE_SCREEN, 1)[1]:
        fail("Ctrl-Z: the terminal was not given back and taken again: %r" % after[:200])
    if b"What Now?" not in after.split(ENTER_SCREEN)[-1] or "\u2192" in game.dump():
        fail("Ctrl-Z: the screen was not drawn again, or a glyph was typed:\n%s" % game.dump())
    game.type(b"north\r")
    game.wait_for("The top of a stair.")
    quit_game(game)


def too_few_rows(argv):
    game = Game(argv, rows=20)
    game.wait_for(NOTICE)
    game.type(b"north\r")  # typed blind: dropped
    game.read(0.5)
    game.resize(25, 80)
    game.wait_for("What Now?")
    game.read(0.3)
    if "Stair Head" in game.dump() or "NORTH" in game.dump():
        fail("what was typed under the notice was carried out:\n%s" % game.dump())
    game.type(b"north\r")
    game.wait_for("The top of a stair.")
    quit_game(game)
    # Too few rows and too few columns at start: once the window is large
    # enough the screen is the one a large window would have shown.
    wanted = Game(argv)
    wanted.wait_for("What Now?")
    small = Game(argv, rows=20, columns=70)
    small.wait_for(NOTICE)
    small.resize(25, 80)
    small.wait_for("What Now?")
    small.read(0.3)
    if small.dump() != wanted.dump():
        fail("grown from 70 x 20:\n%s\nexpected:\n%s" % (small.dump(), wanted.dump()))
    quit_game(small)
    quit_game(wanted)


def terminal_gone(argv):
    # With SIGHUP ignored (as under nohup) the game meets a terminal that
    # takes no more output.
    errors = os.path.join(tempfile.mkdtemp(prefix="taleplay_gone_"), "stderr")
    game = Game(argv, ignore_hangup=True, stderr_path=errors)
    game.wait_for("What Now?")
    os.close(game.fd)
    end = time.time() + 10
    while time.time() < end:
        pid, status = os.waitpid(game.pid, os.WNOHANG)
        if pid:
            break
        time.sleep(0.05)
    else:
        os.kill(game.pid, signal.SIGKILL)
        fail("the game did not end when its terminal went away")
    with open(errors) as f:
        lines = f.read().splitlines()
    if not (os.WIFEXITED(status) and os.WEXITSTATUS(status) == 1):
        fail("a terminal gone: status %r, expected 1 (standard error: %r)" % (status, lines))
    if len(lines) != 1 or "cannot write" not in lines[0]:
        fail("a terminal gone: standard error %r, expected one line" % lines)


def resize_storm(argv):
    # 2,000 resizes while a replay types 300 lines: the game ends the replay
    # where it should, at the size the terminal has then, and plays on.
    replay = os.path.join(tempfile.mkdtemp(prefix="taleplay_storm_"), "lines.txt")
    with open(replay, "w") as f:
        f.write("north\nsouth\nlook\n" * 100)
    game = Game(argv, options=("--replay=" + replay,))
    sizes = [(25, 80), (30, 100), (24, 80), (40, 120)]
    for n in range(2000):
        rows, columns = sizes[n % len(sizes)]
        set_size(game.fd, rows, columns)
        os.kill(game.pid, signal.SIGWINCH)
        if n % 50 == 0:
            game.read(0.01)
    game.resize(25, 80)
    os.kill(game.pid, signal.SIGWINCH)
    game.wait_for("MOVE: 300", seconds=30)
    game.wait_for("What Now?")
    game.read(0.5)
    game.type(b"north\r")
    game.wait_for("MOVE: 301")
    if game.screen.row_text(1)[1:11] != "Stair Head":
        fail("after the resizes the status line is %r\n%s" % (game.screen.row_text(1), game.dump()))
    quit_game(game)


def main():
    eight_colours(sys.argv)
    padding(sys.argv)
    ctrl_z(sys.argv)
    too_few_rows(sys.argv)
    terminal_gone(sys.argv)
    resize_storm(sys.argv)
    print("ok")


main()
