"""A game file far larger than any game holds (a sparse main file of 32 GB,
a description file of 1 GB) is refused by its size, with one line naming it,
before anything reads it."""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from cliplay import Setup, fail  # noqa: E402


def main():
    setup = Setup(sys.argv)
    for extension, size in ((".DA1", 32 << 30), (".D$$", 1 << 30)):
        game = setup.game(directory="huge" + extension[1:].replace("$", "S"))
        with open(game + extension, "r+b") as f:
            f.truncate(size)
        run = setup.play([game], b"look\n")
        expected = "LOOP%s: %d bytes, far more than any game holds\n" % (extension, size)
        if run.returncode != 1 or run.stderr.decode() != expected:
            fail("%s of %d bytes: status %d, stderr %r" % (extension, size, run.returncode, run.stderr))
    print("ok")


main()
