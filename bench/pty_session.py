"""Plays taleplay in its terminal mode under a pseudo-terminal as a person
would: each line is typed only once the program waits in its read for a key
and everything it wrote before has been taken, so nothing is typed ahead of a
prompt. Follows the screen with the pty tests' terminal emulator and counts
the bytes the program wrote."""

import fcntl
import os
import select
import signal
import struct
import sys
import termios
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "tests", "terminal"))
from pty_start import LEAVE_SCREEN, start_in_pty  # noqa: E402,F401
from vt import Screen  # noqa: E402

# read, poll, select, pselect6, ppoll: the system calls a wait for a key is made in
WAITING_CALLS = {0, 7, 23, 270, 271}


class PtySession:
    def __init__(self, argv, cwd, rows=25, columns=80, term="xterm-256color", env=None, keep_raw=True):
        self.screen = Screen(rows, columns)
        self.written = 0
        self.raw = b""
        self.keep_raw = keep_raw
        self.pid, self.fd, self.slave = start_in_pty(argv, rows, columns, cwd=cwd, term=term, env=env)
        self.status = None
        self.reads_before = -1

    def reads(self):
        """How many reading system calls the program has made."""
        try:
            with open(f"/proc/{self.pid}/io") as f:
                return int(next(line for line in f if line.startswith("syscr:")).split()[1])
        except (OSError, StopIteration):
            return -1

    def unread_keys(self):
        return struct.unpack("i", fcntl.ioctl(self.slave, termios.FIONREAD, b"\0\0\0\0"))[0]

    def waiting_for_key(self):
        """Whether the program sleeps in a read or poll of its standard input."""
        try:
            with open(f"/proc/{self.pid}/stat") as f:
                state = f.read().rsplit(")", 1)[1].split()[0]
            with open(f"/proc/{self.pid}/syscall") as f:
                call = f.read().split()
        except OSError:
            return False
        if state != "S" or not call or not call[0].isdigit() or int(call[0]) not in WAITING_CALLS:
            return False
        return int(call[0]) != 0 or int(call[1], 16) == 0

    def drain(self):
        """Takes what the program has written so far; False once it has ended."""
        while True:
            ready, _, _ = select.select([self.fd], [], [], 0)
            if not ready:
                return True
            try:
                data = os.read(self.fd, 65536)
            except OSError:
                return False
            if not data:
                return False
            self.written += len(data)
            if self.keep_raw:
                self.raw += data
            self.screen.feed(data)

    def wait_until_waiting(self, seconds=600):
        """Until the program waits for a key with all its output taken; False if it ended."""
        end = time.time() + seconds
        while time.time() < end:
            if not self.drain():
                return False
            if self.reads() > self.reads_before and self.unread_keys() == 0 and self.waiting_for_key():
                # What it wrote just before its read is in the pty by now.
                return self.drain()
            pid, status = os.waitpid(self.pid, os.WNOHANG)
            if pid:
                self.status = status
                self.drain()
                return False
            select.select([self.fd], [], [], 0.0005)
        raise RuntimeError("the program neither waited for a key nor ended")

    def type(self, keys):
        self.reads_before = self.reads()
        os.write(self.fd, keys)

    def finish(self, seconds=600):
        """Waits for the end of the program; its exit status."""
        end = time.time() + seconds
        while self.status is None and time.time() < end:
            self.drain()
            pid, status = os.waitpid(self.pid, os.WNOHANG)
            if pid:
                self.status = status
                break
            time.sleep(0.01)
        if self.status is None:
            os.kill(self.pid, signal.SIGKILL)
            _, self.status = os.waitpid(self.pid, 0)
        try:
            self.drain()
        except OSError:
            pass
        os.close(self.fd)
        os.close(self.slave)
        return self.status

    def cells(self):
        """What the screen shows: each cell's character and colours, a blank's
        foreground left out (it shows nothing)."""
        return [[(c, None if c == " " else fg, bg) for c, fg, bg in row] for row in self.screen.cells]
