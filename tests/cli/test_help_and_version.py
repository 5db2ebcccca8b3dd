"""-h, --help and --version of both programs go to standard output with exit
status 0; a wrong talebuild command line gives its usage on standard error
and status 2."""

import os
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from cliplay import fail  # noqa: E402


def main():
    taleplay, talebuild = sys.argv[1], sys.argv[2]
    cases = [
        ([talebuild, "--version"], 0, "talebuild ", False),
        ([talebuild, "-h"], 0, "Usage: talebuild SOURCE.toml OUTDIR/BASE\n", False),
        ([talebuild, "--help"], 0, "Usage: talebuild SOURCE.toml OUTDIR/BASE\n", False),
        ([talebuild], 2, "", True),
        ([taleplay, "--version"], 0, "taleplay ", False),
        ([taleplay, "-h"], 0, "Usage: taleplay [OPTION]... GAME [/L] [/B]\n", False),
    ]
    for argv, status, starts, complains in cases:
        run = subprocess.run(argv, capture_output=True, text=True, timeout=30)
        name = " ".join(os.path.basename(a) for a in argv)
        if run.returncode != status or not run.stdout.startswith(starts):
            fail("%s: status %d, stdout %r" % (name, run.returncode, run.stdout[:200]))
        if complains != bool(run.stderr):
            fail("%s: standard error %r" % (name, run.stderr))
    help_text = subprocess.run([talebuild, "--help"], capture_output=True, text=True).stdout
    if "--version" not in help_text or "Exit status" not in help_text:
        fail("talebuild --help lacks the options or the exit statuses:\n" + help_text)
    print("ok")


main()
