"""Installs the build into a temporary prefix and plays the installed demo
from there through a pipe; each installed manual page renders without a
warning (groff -ww)."""

import os
import shutil
import subprocess
import sys
import tempfile


def fail(message):
    print("FAIL:", message)
    sys.exit(1)


def main():
    build = sys.argv[1]
    prefix = tempfile.mkdtemp(prefix="taleplay_install_")
    try:
        installed = subprocess.run(["cmake", "--install", build, "--prefix", prefix], capture_output=True, text=True)
        if installed.returncode != 0:
            fail("cmake --install failed:\n" + installed.stdout + installed.stderr)
        for path in ("bin/taleplay", "bin/talebuild", "share/man/man6/taleplay.6", "share/man/man1/talebuild.1",
                     "share/doc/taleplay/README.md", "share/doc/taleplay/authoring.md",
                     "share/games/taleplay/demo/DEMO.DA1", "share/games/taleplay/demo/DEMO.D$$"):
            if not os.path.isfile(os.path.join(prefix, path)):
                fail("%s is not installed" % path)
        for page in ("share/man/man6/taleplay.6", "share/man/man1/talebuild.1"):
            shown = subprocess.run(["groff", "-man", "-ww", "-z", os.path.join(prefix, page)],
                                   capture_output=True, text=True)
            if shown.returncode != 0 or shown.stderr:
                fail("%s does not render cleanly:\n%s" % (page, shown.stderr))
        # Played from a copy elsewhere too, so nothing of the build is used.
        play = subprocess.run([os.path.join(prefix, "bin/taleplay"), "--no-pause", "--no-delay", "--seed=1",
                               os.path.join(prefix, "share/games/taleplay/demo")],
                              input=b"n\nn\nlook\nquit\ny\n", capture_output=True, timeout=30, cwd=prefix)
        out = play.stdout.decode("utf-8", "replace")
        if play.returncode != 0 or "The Silent Mill" not in out or "OK - quitting game." not in out:
            fail("the installed demo did not play (status %d):\n%s%s"
                 % (play.returncode, out, play.stderr.decode()))
        version = subprocess.run([os.path.join(prefix, "bin/talebuild"), "--version"], capture_output=True, text=True)
        if version.returncode != 0 or not version.stdout.startswith("talebuild "):
            fail("installed talebuild --version: %r" % version.stdout)
    finally:
        shutil.rmtree(prefix, ignore_errors=True)
    print("ok")


main()
