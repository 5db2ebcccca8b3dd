"""talebuild --dump to an output that is no regular file (a pipe, as
/dev/stdout or /dev/null are devices) writes into it and leaves it what it
was: renaming a temporary file over it would put a plain file in its place."""

import os
import stat
import subprocess
import sys
import tempfile
import threading

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from cliplay import fail  # noqa: E402


def main():
    talebuild, source = sys.argv[2], sys.argv[3]
    with tempfile.TemporaryDirectory() as work:
        base = os.path.join(work, "DEMO")
        subprocess.run([talebuild, os.path.join(source, "games/demo/demo.toml"), base], check=True,
                       capture_output=True, timeout=60)
        pipe = os.path.join(work, "pipe")
        os.mkfifo(pipe)
        received = []
        reader = threading.Thread(target=lambda: received.append(open(pipe, "rb").read()), daemon=True)
        reader.start()
        run = subprocess.run([talebuild, "--dump", base, pipe], capture_output=True, text=True, timeout=60)
        reader.join(timeout=60)
        if run.returncode != 0:
            fail("status %d: %s" % (run.returncode, run.stderr))
        if not stat.S_ISFIFO(os.lstat(pipe).st_mode):
            fail("the pipe was replaced by a file")
        if not received or not received[0].startswith(b"# Read back"):
            fail("the pipe's reader got %r" % (received[0][:80] if received else None))
        leftovers = [name for name in os.listdir(work) if name.startswith("pipe.")]
        if leftovers:
            fail("temporary files left: %s" % leftovers)
    print("a dump into a pipe reaches its reader and the pipe stays a pipe")


if __name__ == "__main__":
    main()
