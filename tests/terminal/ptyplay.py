"""Runs taleplay under a pseudo-terminal for the terminal tests: compiles a
small game with talebuild, types keys, and follows the screen."""

import fcntl
import os
import pty
import select
import signal
import struct
import subprocess
import sys
import tempfile
import termios
import time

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
        self.pid, self.fd = pty.fork()
        if self.pid == 0:
            # Python ignores these two; a game started from a shell has them as usual.
            for number in (signal.SIGPIPE, signal.SIGXFSZ):
                signal.signal(number, signal.SIG_DFL)
            if ignore_hangup:
                signal.signal(signal.SIGHUP, signal.SIG_IGN)
            if stderr_path:
                os.dup2(os.open(stderr_path, os.O_WRONLY | os.O_CREAT | os.O_TRUNC), 2)
            os.environ["TERM"] = "xterm-256color"
            for name in ("LINES", "COLUMNS", "LANG", "LC_ALL", "LC_CTYPE", "NO_COLOR"):
                os.environ.pop(name, None)
            if locale is not None:
                os.environ["LANG"] = locale
            for name, value in (env or {}).items():
                if value is None:
                    os.environ.pop(name, None)
                else:
                    os.environ[name] = value
            # The size is set here too, so the game never starts with another one.
            fcntl.ioctl(0, termios.TIOCSWINSZ, struct.pack("HHHH", rows, columns, 0, 0))
            os.execv(taleplay, [taleplay, "--no-delay", *options, os.path.join(self.directory, "TWO")])
        fcntl.ioctl(self.fd, termios.TIOCSWINSZ, struct.pack("HHHH", rows, columns, 0, 0))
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
        fcntl.ioctl(self.fd, termios.TIOCSWINSZ, struct.pack("HHHH", rows, columns, 0, 0))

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
