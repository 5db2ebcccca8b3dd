"""Runs taleplay through pipes for the command-line tests: compiles a fixture
game with talebuild into a directory of its own and plays typed lines."""

import os
import subprocess
import sys
import tempfile

NOBODY = 65534


def fail(message):
    print("FAIL:", message)
    sys.exit(1)


class Setup:
    def __init__(self, argv):
        self.taleplay, self.talebuild, self.source = argv[1], argv[2], argv[3]
        self.root = tempfile.mkdtemp(prefix="taleplay_cli_")
        os.chmod(self.root, 0o755)

    def game(self, toml="tests/games/loop.toml", directory="game", base="LOOP"):
        """Compiles a fixture game; returns the path of its base name."""
        where = os.path.join(self.root, directory)
        os.makedirs(where, exist_ok=True)
        os.chmod(where, 0o755)
        subprocess.run([self.talebuild, os.path.join(self.source, toml), os.path.join(where, base)],
                       check=True, capture_output=True)
        return os.path.join(where, base)

    def play(self, words, keys=b"", env=None, as_nobody=False):
        """Runs taleplay with `words` after the plain-mode options."""
        environment = dict(os.environ)
        environment.update(env or {})

        def demote():
            os.setgid(NOBODY)
            os.setuid(NOBODY)

        return subprocess.run([self.taleplay, "--plain", "--no-delay", "--seed=1", *words], input=keys,
                              capture_output=True, env=environment, timeout=30,
                              preexec_fn=demote if as_nobody else None)

    def directory(self, name, mode=0o755):
        path = os.path.join(self.root, name)
        os.makedirs(path, exist_ok=True)
        os.chmod(path, mode)
        if os.getuid() == 0:
            os.chown(path, NOBODY, NOBODY)
        return path


def read_only(path):
    """Makes a game directory the player cannot write: as root the game is
    played as nobody, since root writes everywhere."""
    os.chmod(path, 0o555)
    return os.getuid() == 0
