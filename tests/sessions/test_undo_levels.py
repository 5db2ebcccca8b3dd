"""Undo keeps 100 command lines by default (--undo=N changes it): /undo N
takes back at most that many, and then there is nothing left to undo.

Usage: test_undo_levels.py TALEPLAY TALEBUILD SOURCE_DIR
"""
import os
import subprocess
import sys
import tempfile

taleplay, talebuild, source = sys.argv[1:4]
failures = []

with tempfile.TemporaryDirectory() as tmp:
    game = os.path.join(tmp, "LOOP")
    subprocess.run([talebuild, os.path.join(source, "tests", "games", "loop.toml"), game], check=True)
    for options, lines, kept in [([], 105, 100), (["--undo=3"], 5, 3), (["--undo=0"], 2, 0)]:
        keys = b"".join(b"get lamp\n" if k % 2 == 0 else b"drop lamp\n" for k in range(lines))
        keys += b"/undo 500\n/undo\nscore\n"
        run = subprocess.run([taleplay, "--plain", "--no-delay", "--seed=1"] + options + [game], input=keys,
                             capture_output=True, timeout=60)
        out = run.stdout.decode()
        undone = "Undone %d lines, back to before: " % kept if kept > 1 else "There is nothing to undo."
        turns = "in %d turns." % (lines - kept + 1)  # SCORE is a turn too
        if run.returncode != 0 or undone not in out or turns not in out or out.count("There is nothing to undo.") != 1 + (kept == 0):
            failures.append("%s, %d lines: expected %r, %r and then nothing to undo; got the end:\n%s"
                            % (options, lines, undone, turns, out[-700:]))

if failures:
    print("\n\n".join(failures))
    sys.exit(1)
print("ok")
