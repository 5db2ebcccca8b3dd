"""A hang-up at any wait for a key: at the prompt, a RETURN pause, a yes/no
question, the save's name question, the key screen and the map. SIGHUP gives
the terminal back and ends the game by that signal; the terminal closed ends
it without a hang (by SIGHUP, or at the end of its input), and with SIGHUP
ignored (as under nohup) with status 1 and one line on standard error."""

import os
import signal
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from ptyplay import TWO_ROOMS, Game, fail  # noqa: E402

LONG_ROOM = TWO_ROOMS.replace('name = "Lamp Room"\n', 'name = "Lamp Room"\neast = "long"\n') + """
[[room]]
id = "long"
name = "Long Hall"
west = "lamp"
description = \"\"\"
""" + "".join("The hall goes on, line %d of it.\n" % n for n in range(1, 41)) + '"""\n'

# Where the game waits: the keys that lead there and what the screen shows then.
WAITS = [
    ("the prompt", b"", "What Now?"),
    ("a RETURN pause", b"east\r", "Hit <RETURN> to continue"),
    ("a yes/no question", b"quit\r", "(y/n)"),
    ("the save's name question", b"save\r", "Name to save under"),
    ("the key screen", b"?", "│  HELP   │"),
    ("the map", b"/map\r", "The map of the rooms visited"),
]
LEAVE_SCREEN = b"\x1b[?1049l"


def game_waiting(argv, keys, shown, **options):
    game = Game(argv, source=LONG_ROOM, **options)
    game.wait_for("What Now?")
    game.type(keys)
    game.wait_for(shown)
    game.read(0.3)
    return game


def exit_status(game, what):
    end = time.time() + 10
    while time.time() < end:
        pid, status = os.waitpid(game.pid, os.WNOHANG)
        if pid:
            return status
        time.sleep(0.05)
    os.kill(game.pid, signal.SIGKILL)
    os.waitpid(game.pid, 0)
    fail("%s: the game did not end" % what)


def hang_up_signal(argv, name, keys, shown):
    game = game_waiting(argv, keys, shown)
    os.kill(game.pid, signal.SIGHUP)
    status = game.wait_exit()
    if not (os.WIFSIGNALED(status) and os.WTERMSIG(status) == signal.SIGHUP):
        fail("SIGHUP at %s: status %r, expected the end by that signal" % (name, status))
    if not game.modes_given_back() or game.after_last(LEAVE_SCREEN) is None:
        fail("SIGHUP at %s: the terminal was not given back" % name)


def terminal_closed(argv, name, keys, shown):
    game = game_waiting(argv, keys, shown)
    os.close(game.fd)
    status = exit_status(game, "the terminal closed at " + name)
    # The kernel wakes the read before it sends SIGHUP, so the game may meet
    # the end of its input (and a terminal that takes no more) first.
    by_hang_up = os.WIFSIGNALED(status) and os.WTERMSIG(status) == signal.SIGHUP
    if not by_hang_up and not (os.WIFEXITED(status) and os.WEXITSTATUS(status) in (0, 1)):
        fail("the terminal closed at %s: status %r, expected the end by SIGHUP or an exit" % (name, status))


def terminal_closed_under_nohup(argv, name, keys, shown):
    errors = os.path.join(tempfile.mkdtemp(prefix="taleplay_hangup_"), "stderr")
    game = game_waiting(argv, keys, shown, ignore_hangup=True, stderr_path=errors)
    os.close(game.fd)
    status = exit_status(game, "the terminal closed under nohup at " + name)
    with open(errors) as f:
        lines = f.read().splitlines()
    if not (os.WIFEXITED(status) and os.WEXITSTATUS(status) == 1) or len(lines) != 1:
        fail("the terminal closed under nohup at %s: status %r, standard error %r, expected 1 and one line"
             % (name, status, lines))


for wait in WAITS:
    hang_up_signal(sys.argv, *wait)
    terminal_closed(sys.argv, *wait)
    terminal_closed_under_nohup(sys.argv, *wait)
print("ok")
