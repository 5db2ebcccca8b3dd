"""Starts a program under a new pseudo-terminal of a given size, with the
environment a player's shell would give it; shared by the terminal tests and
the terminal benchmarks."""

import fcntl
import os
import signal
import struct
import termios

# What a full-screen program writes to give the main screen back, and to take its own again.
LEAVE_SCREEN = b"\x1b[?1049l"
ENTER_SCREEN = b"\x1b[?1049h"


def set_size(fd, rows, columns):
    """Sets the size of the terminal `fd` belongs to."""
    fcntl.ioctl(fd, termios.TIOCSWINSZ, struct.pack("HHHH", rows, columns, 0, 0))


def child_environment(term, locale, env):
    """TERM and LANG as given, no size or colour variables left from ours;
    `env` then sets variables (None as a value removes one)."""
    os.environ["TERM"] = term
    for name in ("LINES", "COLUMNS", "LANG", "LC_ALL", "LC_CTYPE", "NO_COLOR"):
        os.environ.pop(name, None)
    if locale is not None:
        os.environ["LANG"] = locale
    for name, value in (env or {}).items():
        if value is None:
            os.environ.pop(name, None)
        else:
            os.environ[name] = value


def start_in_pty(argv, rows, columns, cwd=None, term="xterm-256color", locale="C.UTF-8", env=None,
                 ignore_hangup=False, stderr_path=None):
    """Runs `argv` (searched on PATH) as a session leader on a new terminal
    already `rows` x `columns`; returns its pid, the terminal's master side
    and its slave side (the caller closes the slave when it has no use for
    it). `locale` is LANG (None: no locale at all); `ignore_hangup` starts
    it with SIGHUP ignored, as nohup does; `stderr_path` takes its standard
    error."""
    master, slave = os.openpty()
    # The size is set before the start, so the program never sees another one.
    set_size(slave, rows, columns)
    pid = os.fork()
    if pid != 0:
        return pid, master, slave
    try:
        os.close(master)
        os.setsid()
        fcntl.ioctl(slave, termios.TIOCSCTTY, 0)
        for fd in (0, 1, 2):
            os.dup2(slave, fd)
        # Python ignores these two; a program started from a shell has them as usual.
        for number in (signal.SIGPIPE, signal.SIGXFSZ):
            signal.signal(number, signal.SIG_DFL)
        if ignore_hangup:
            signal.signal(signal.SIGHUP, signal.SIG_IGN)
        if stderr_path:
            os.dup2(os.open(stderr_path, os.O_WRONLY | os.O_CREAT | os.O_TRUNC), 2)
        if cwd is not None:
            os.chdir(cwd)
        child_environment(term, locale, env)
        os.execvp(argv[0], argv)
    finally:
        # Only reached when the program could not be started: the child must
        # not go on running its parent's code.
        os._exit(127)
