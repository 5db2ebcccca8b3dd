"""Runs taleplay under a pseudo-terminal for the terminal tests: compiles a
small game with talebuild, types keys, and follows the screen."""

import os
import select
import signal
import subprocess
import sys
import tempfile
import termios
import time

from pty_start import ENTER_SCREEN, LEAVE_SCREEN, set_size, start_in_pty  # noqa: F401
from vt import Screen

TWO_ROOMS = """
[game]
start_room = "lamp"

[[room]]
id = "lamp"
name = "Lamp Room"
north = "stair"
description = "A room full of lamps."

[[room]]
id = "stair"
name = "Stair Head"
south = "lamp"
description = "The top of a stair."
"""

# curses colour numbers as xterm gives them
BLACK, RED, CYAN, WHITE = 0, 1, 6, 7


def fail(message):
    print("FAIL:", message)
    sys.exit(1)


def check(condition, message, game):
    """Fails with the message and the screen unless `condition` holds."""
    if not condition:
        fail("%s\nthe screen:\n%s" % (message, game.dump()))


def quit_game(game):
    """QUIT, answered yes; fails unless the game then ends with status 0."""
    game.type(b"quit\r")
    game.wait_for("(y/n)")
    game.type(b"y\r")
    status = game.wait_exit()
    if not (os.WIFEXITED(status) and os.WEXITSTATUS(status) == 0):
        fail("exit status %r, expected 0" % status)


class Game:
    def __init__(self, argv, source=TWO_ROOMS, rows=25, columns=80, env=None, options=(), locale="C.UTF-8",
                 ignore_hangup=False, stderr_path=None):
        """`env`: variables to set (None as a value removes one); `options`
        go in front of the game; `locale` is LANG (None: no locale at all);
        `ignore_hangup` starts it with SIGHUP ignored, as nohup does;
        `stderr_path` takes its standard error."""
        taleplay, talebuild = argv[1], argv[2]
        self.directory = tempfile.mkdtemp(prefix="taleplay_pty_")
        toml = os.path.join(self.directory, "two.toml")
        with open(toml, "w") as f:
            f.write(source)
        subprocess.run([talebuild, toml, os.path.join(self.directory, "TWO")], check=True)
        self.rows = rows
        self.screen = Screen(rows, columns)
        self.raw = b""
        command = [taleplay, "--no-delay", *options, os.path.join(self.directory, "TWO")]
        self.pid, self.fd, slave = start_in_pty(command, rows, columns, locale=locale, env=env,
                                                ignore_hangup=ignore_hangup, stderr_path=stderr_path)
        os.close(slave)
        self.status = None

    def read(self, seconds):
        end = time.time() + seconds
        while time.time() < end:
            ready, _, _ = select.select([self.fd], [], [], 0.05)
            if not ready:
                continue
            try:
                data = os.read(self.fd, 65536)
            except OSError:
                return
            if not data:
                return
            self.raw += data
            self.screen.feed(data)

    def wait_for(self, text, seconds=10):
        """Reads until `text` is on the screen; fails with the screen if not."""
        end = time.time() + seconds
        while time.time() < end:
            if any(text in self.screen.row_text(r) for r in range(1, self.rows + 1)):
                return
            self.read(0.1)
        fail("%r never appeared; the screen:\n%s" % (text, self.dump()))

    def resize(self, rows, columns):
        """Sets the terminal's size; the kernel tells the game with SIGWINCH."""
        self.read(0.2)  # what was drawn at the old size lands there
        self.rows = rows
        self.screen.resize(rows, columns)
        set_size(self.fd, rows, columns)

    def type(self, keys):
        os.write(self.fd, keys)

    def dump(self):
        return "\n".join("%2d|%s" % (r, self.screen.row_text(r)) for r in range(1, self.rows + 1))

    def wait_exit(self, seconds=10):
        end = time.time() + seconds
        while time.time() < end:
            self.read(0.1)
            pid, status = os.waitpid(self.pid, os.WNOHANG)
            if pid:
                self.status = status
                self.read(0.2)
                return status
        os.kill(self.pid, signal.SIGKILL)
        os.waitpid(self.pid, 0)
        fail("the game did not end")

    def modes_given_back(self):
        """The line discipline echoes and edits lines again."""
        attributes = termios.tcgetattr(self.fd)
        lflag = attributes[3]
        return bool(lflag & termios.ECHO) and bool(lflag & termios.ICANON) and bool(lflag & termios.ISIG)

    def after_last(self, sequence):
        at = self.raw.rfind(sequence)
        return None if at < 0 else self.raw[at + len(sequence):]
