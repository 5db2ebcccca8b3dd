"""What the programs write, and the reasons when they cannot: --help and
--version to a full disk end with status 1 and a "write error" line (as
GNU programs do), for both programs; talebuild --dump into a directory says
"Is a directory"; a dump that replaces a file keeps the file's mode."""

import os
import stat
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from cliplay import Setup, fail  # noqa: E402


def main():
    setup = Setup(sys.argv)
    for program in (setup.taleplay, setup.talebuild):
        for option in ("--help", "--version"):
            with open("/dev/full", "wb") as full:
                run = subprocess.run([program, option], stdout=full, stderr=subprocess.PIPE, timeout=30)
            name = "%s %s" % (os.path.basename(program), option)
            error = run.stderr.decode()
            if run.returncode != 1 or "write error" not in error or error.count("\n") != 1:
                fail("%s > /dev/full: status %d, stderr %r" % (name, run.returncode, error))
    game = setup.game()
    into = os.path.join(setup.root, "dumps")
    os.makedirs(into)
    run = subprocess.run([setup.talebuild, "--dump", game, into + "/"], capture_output=True, timeout=30)
    if run.returncode != 1 or b"Is a directory" not in run.stderr:
        fail("--dump into a directory: status %d, %r" % (run.returncode, run.stderr))
    kept = os.path.join(into, "kept.toml")
    open(kept, "w").close()
    os.chmod(kept, 0o600)
    subprocess.run([setup.talebuild, "--dump", game, kept], check=True, capture_output=True, timeout=30)
    if stat.S_IMODE(os.stat(kept).st_mode) != 0o600 or os.path.getsize(kept) == 0:
        fail("a dump over a 0600 file left mode %o" % stat.S_IMODE(os.stat(kept).st_mode))
    print("ok")


main()
