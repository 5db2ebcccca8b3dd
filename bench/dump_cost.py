#!/usr/bin/env python3
"""What talebuild --dump of the largest game the player accepts
(make_maximal_game.py) costs: the time and peak memory of the best of a few
runs, and the instructions callgrind counts (when valgrind is there). The goal
is under 50 ms and 20 MB.

    bench/dump_cost.py --build build [--runs 5]"""

import argparse
import os
import re
import resource
import shutil
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--build", default="build")
    parser.add_argument("--runs", type=int, default=5)
    args = parser.parse_args()
    talebuild = os.path.abspath(os.path.join(args.build, "talebuild"))
    work = tempfile.mkdtemp(prefix="dump_cost_")
    try:
        source = os.path.join(work, "max.toml")
        subprocess.run([sys.executable, os.path.join(HERE, "make_maximal_game.py"), source], check=True)
        subprocess.run([talebuild, source, os.path.join(work, "game", "MAX")], check=True)
        dump = [talebuild, "--dump", os.path.join(work, "game", "MAX"), os.path.join(work, "dump.toml")]
        best = None
        for _ in range(args.runs):
            start = time.perf_counter()
            subprocess.run(dump, check=True)
            elapsed = time.perf_counter() - start
            best = elapsed if best is None else min(best, elapsed)
        peak_kb = resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss
        print("talebuild --dump of the largest game: %.1f ms (best of %d), peak %.1f MB, source %d bytes"
              % (best * 1000, args.runs, peak_kb / 1024, os.path.getsize(os.path.join(work, "dump.toml"))))
        if shutil.which("valgrind"):
            out = os.path.join(work, "callgrind.out")
            run = subprocess.run(["valgrind", "--tool=callgrind", "--callgrind-out-file=" + out] + dump,
                                 capture_output=True, text=True)
            found = re.search(r"Collected : (\d+)", run.stderr)
            if found:
                print("instructions: %s" % format(int(found.group(1)), ","))
    finally:
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()
