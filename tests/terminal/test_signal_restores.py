"""Every signal whose default action ends the program gives the terminal back
first and then ends it as that signal would; SIGTSTP gives it back while the
game is stopped, and the game takes it again with a repaint on SIGCONT."""

import os
import signal
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from ptyplay import ENTER_SCREEN, LEAVE_SCREEN, Game, fail  # noqa: E402

ENDING = [signal.SIGTERM, signal.SIGHUP, signal.SIGQUIT, signal.SIGILL, signal.SIGUSR1, signal.SIGALRM,
          signal.SIGXCPU, signal.SIGXFSZ, signal.SIGPIPE]


def playing_game():
    game = Game(sys.argv)
    game.wait_for("What Now?")
    if game.modes_given_back():
        fail("the game should have the terminal in raw mode while it plays")
    return game


def ending_signals():
    for number in ENDING:
        name = signal.Signals(number).name
        game = playing_game()
        os.kill(game.pid, number)
        status = game.wait_exit()
        if not (os.WIFSIGNALED(status) and os.WTERMSIG(status) == number):
            fail("%s: status %r, expected the end by that signal" % (name, status))
        if not game.modes_given_back():
            fail("%s: terminal modes not given back" % name)
        if game.after_last(LEAVE_SCREEN) is None:
            fail("%s: the main screen was not given back" % name)


def stop_and_continue():
    # The game runs as a session leader here, whose stop the kernel skips
    # (an orphaned process group); the giving back and taking again show all
    # the same: the main screen, then the game's screen drawn anew.
    game = playing_game()
    game.type(b"LOOK\r")
    game.wait_for("A room full of lamps.")
    game.read(0.3)
    start = len(game.raw)
    os.kill(game.pid, signal.SIGTSTP)
    end = time.time() + 5
    while time.time() < end and LEAVE_SCREEN not in game.raw[start:]:
        game.read(0.1)
    os.kill(game.pid, signal.SIGCONT)  # sent at once, it would cancel the stop
    end = time.time() + 5
    while time.time() < end and b"What Now?" not in game.raw[start:].split(ENTER_SCREEN)[-1]:
        game.read(0.1)
    after = game.raw[start:]
    if LEAVE_SCREEN not in after or ENTER_SCREEN not in after.split(LEAVE_SCREEN, 1)[1]:
        fail("SIGTSTP: the terminal was not given back and taken again: %r" % after[:200])
    if b"What Now?" not in after.split(ENTER_SCREEN)[-1]:
        fail("SIGCONT: the screen was not drawn again: %r" % after[-300:])
    if game.modes_given_back():
        fail("SIGCONT: the game did not take the terminal's modes again")
    game.type(b"NORTH\r")
    game.wait_for("The top of a stair.")
    os.kill(game.pid, signal.SIGTERM)
    game.wait_exit()


ending_signals()
stop_and_continue()
print("ok")
