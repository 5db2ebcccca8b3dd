"""The files of a recorded session are safe to name: --record and --transcript
are emptied only once the game has loaded, never name one of the game's own
files, the replay file or each other, and a replay is read a line at a time
with each line kept to its bound.

Usage: test_session_files.py TALEPLAY TALEBUILD SOURCE_DIR
"""
import os
import subprocess
import sys
import tempfile

taleplay, talebuild, source = [os.path.abspath(arg) for arg in sys.argv[1:4]]
failures = []


def check(ok, what, detail=""):
    if not ok:
        failures.append(what + ("\n" + detail if detail else ""))


def play(options, game, keys=b""):
    return subprocess.run([taleplay, "--plain", "--no-delay", "--seed=1"] + options + [game], input=keys,
                          capture_output=True, timeout=60)


def contents(path):
    with open(path, "rb") as f:
        return f.read()


with tempfile.TemporaryDirectory() as tmp:
    game = os.path.join(tmp, "LOOP")
    subprocess.run([talebuild, os.path.join(source, "tests", "games", "loop.toml"), game], check=True,
                   capture_output=True)
    kept = os.path.join(tmp, "kept.txt")

    # A game that is not there leaves the files as they were, and makes none.
    for option in ["--record=", "--transcript="]:
        with open(kept, "wb") as f:
            f.write(b"an earlier walkthrough\n")
        new = os.path.join(tmp, "new.txt")
        missing = play([option + kept], os.path.join(tmp, "LOOPX"), b"look\n")
        check(missing.returncode == 1 and contents(kept) == b"an earlier walkthrough\n",
              option + " of a game that is not there leaves the file alone", repr(contents(kept)))
        play([option + new], os.path.join(tmp, "LOOPX"), b"look\n")
        check(not os.path.exists(new), option + " of a game that is not there makes no file")

    # Refused with one line and status 2, before the game: one of the game's
    # own files (named from the game's directory or from anywhere), the
    # replay file, the other one of the two.
    da1 = contents(game + ".DA1")
    with open(os.path.join(tmp, "walk.rec"), "wb") as f:
        f.write(b"look\n")
    cases = [
        (["--record=" + game + ".DA1"], tmp),
        (["--record=LOOP.DA1"], tmp),
        (["--transcript=LOOP.D$$"], tmp),
        (["--record=walk.rec", "--replay=walk.rec"], tmp),
        (["--replay=walk.rec", "--transcript=walk.rec"], tmp),
        (["--record=both.txt", "--transcript=both.txt"], tmp),
    ]
    for options, where in cases:
        refused = subprocess.run([taleplay, "--plain", "--no-delay"] + options + ["LOOP"], input=b"look\n",
                                 capture_output=True, timeout=60, cwd=where)
        error = refused.stderr.decode()
        check(refused.returncode == 2 and error.count("\n") == 1 and b"What Now?" not in refused.stdout,
              "%s is refused with one line and status 2" % options,
              "status %d, stderr %r" % (refused.returncode, error))
    check(contents(game + ".DA1") == da1 and contents(os.path.join(tmp, "walk.rec")) == b"look\n",
          "a refused file is left as it was")
    check(not os.path.exists(os.path.join(tmp, "both.txt")), "a refused file made by the run goes again")

    # A replay line longer than its bound is cut, with one warning line, and
    # the replay goes on with the next line.
    long_line = os.path.join(tmp, "long.rec")
    with open(long_line, "wb") as f:
        f.write(b"x" * 100000 + b"\n" + b"y" * 5000 + b"\nlook\n")
    cut = play(["--replay=" + long_line], game)
    out = cut.stdout.decode()
    check(cut.returncode == 0 and out.count("*** Replay: a line of") == 1 and "What Now? LOOK" in out
          and "X" * 4096 in out and "X" * 4097 not in out,
          "a long replay line is cut with one warning", out[-600:])

    # A replay that no session could have recorded ends the program with one
    # line on standard error, whether met before the game or during it: a
    # line without an end for megabytes, a NUL byte, and /dev/zero, which
    # would otherwise be read for ever (the run's timeout only guards it).
    endless = [("/dev/zero", None, "line 1 holds a NUL byte"),
               ("endless.rec", b"x" * (3 << 20), "line 1 has no end within"),
               ("late_endless.rec", b"look\n" + b"x" * (3 << 20), "line 2 has no end within"),
               ("nul.rec", b"look\n# a comment\nlo\0ok\nlook\n", "line 3 holds a NUL byte")]
    for name, data, reason in endless:
        path = name if data is None else os.path.join(tmp, name)
        if data is not None:
            with open(path, "wb") as f:
                f.write(data)
        ended = play(["--replay=" + path], game)
        error = ended.stderr.decode()
        check(ended.returncode != 0 and error.count("\n") == 1 and path + ": " + reason in error,
              "a replay of %s ends with one line on standard error" % name,
              "status %d, stderr %r" % (ended.returncode, error))

if failures:
    print("\n\n".join(failures))
    sys.exit(1)
print("ok")
