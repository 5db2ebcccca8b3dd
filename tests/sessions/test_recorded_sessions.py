"""Recorded sessions in plain mode: --record writes every typed line, --replay
types them again (and then hands over to standard input), --transcript keeps
all the game's text; files that cannot be used, and a recording that cannot
be written.

Usage: test_recorded_sessions.py TALEPLAY TALEBUILD SOURCE_DIR
"""
import os
import re
import subprocess
import sys
import tempfile

taleplay, talebuild, source = sys.argv[1:4]
failures = []


def check(ok, what, detail=""):
    if not ok:
        failures.append(what + ("\n" + detail if detail else ""))


def build(source_file, base):
    out = os.path.join(tmp, base)
    subprocess.run([talebuild, source_file, out], check=True, capture_output=True)
    return out


def play(game, options, keys=b"", seed="--seed=5"):
    command = [taleplay, "--plain", "--no-delay", seed] + options + [game]
    return subprocess.run(command, input=keys, capture_output=True, timeout=60)


def walkthrough_keys():
    """The keys of the demo's walkthrough transcript: questions, pauses, a
    death or two and the end of the game."""
    with open(os.path.join(source, "tests", "transcripts", "demo_walkthrough.transcript"), encoding="utf-8") as f:
        text = f.read()
    keys = re.search(r"^== input\n(.*?)^== ", text, re.S | re.M).group(1)
    return keys.encode()


def diff(a, b):
    a, b = a.decode(errors="replace").splitlines(), b.decode(errors="replace").splitlines()
    for k, (x, y) in enumerate(zip(a, b)):
        if x != y:
            return "line %d:\n  recorded: %r\n  replayed: %r" % (k + 1, x, y)
    return "lengths %d and %d lines" % (len(a), len(b))


with tempfile.TemporaryDirectory() as tmp:
    demo = build(os.path.join(source, "games", "demo", "demo.toml"), "DEMO")
    loop = build(os.path.join(source, "tests", "games", "loop.toml"), "LOOP")
    record = os.path.join(tmp, "session.rec")

    # A whole game recorded, with the key screen ("?" and its pause), "-",
    # a Backspace, a player command and answers to questions among its lines,
    # then replayed.
    keys = b"n\n\n?\n\n-\nlookx\x7f\nget jar\n/undo\n" + walkthrough_keys()
    live = play(demo, ["--record=" + record], keys)
    check(live.returncode == 0, "the recorded game should end with status 0", live.stderr.decode())
    with open(record, "rb") as f:
        lines = f.read().split(b"\n")
    check(lines[0].startswith(b"# taleplay ") and b"DEMO.DAT" in lines[0] and b"--seed=5" in lines[0],
          "the recording's first line names the game and the seed", repr(lines[0]))
    check(lines[1:10] == [b"n", b"", b"?", b"", b"-", b"", b"lookx\x08", b"get jar", b"/undo"],
          "the recording holds the lines as typed", repr(lines[1:10]))
    replayed = play(demo, ["--replay=" + record], b"")
    check(replayed.stdout == live.stdout, "a replay of the recording shows the same", diff(live.stdout, replayed.stdout))
    again = play(demo, ["--replay=" + record], b"", seed="--seed=6")
    check(again.returncode == 0, "a replay with another seed still ends cleanly")

    # Without --seed the recording names the seed the clock gave; with it the
    # replay is the same again.
    clock = play(loop, ["--record=" + record], b"get lamp\nnorth\n", seed="--no-delay")
    with open(record, "rb") as f:
        first = f.readline().decode()
    seed = re.search(r"--seed=(\d+)", first)
    check(seed is not None, "a recording names the clock's seed", first)
    if seed:
        same = play(loop, ["--replay=" + record], b"", seed="--seed=" + seed.group(1))
        check(same.stdout == clock.stdout, "the clock's seed replays the same", diff(clock.stdout, same.stdout))

    # A replay that ends early goes on with standard input; comments are
    # skipped, DOS line ends and a last line without one are taken.
    with open(record, "wb") as f:
        f.write(b"# a comment\r\nget lamp\r\n#north\nnorth")
    both = play(loop, ["--replay=" + record], b"south\nlook\n")
    typed = play(loop, [], b"get lamp\nnorth\nsouth\nlook\n")
    check(both.stdout == typed.stdout, "replay, then standard input", diff(typed.stdout, both.stdout))

    # Lines that no longer fit the game are still just typed: a command as
    # the answer to QUIT's question, an answer as a command, a long line.
    with open(record, "wb") as f:
        f.write(b"quit\nget lamp\ny\n" + b"x" * 300 + b"\n-\n+\n?\n\x1bH\nquit\ny\nlook\n")
    odd = play(loop, ["--replay=" + record], b"")
    check(odd.returncode == 0 and b"OK - quitting game." in odd.stdout, "a replay out of step ends cleanly",
          odd.stdout.decode(errors="replace")[-400:])

    # Files that cannot be used: one line on standard error, status 2, no game.
    for option in ["--replay=" + os.path.join(tmp, "missing.rec"), "--record=" + os.path.join(tmp, "no", "x.rec"),
                   "--transcript=" + tmp]:
        refused = play(loop, [option], b"look\n")
        error = refused.stderr.decode()
        name = option.split("=", 1)[1]
        check(refused.returncode == 2 and refused.stdout == b"" and error.count("\n") == 1 and name in error,
              "%s: status 2 and one line naming the file" % option, "status %d, stderr %r" % (refused.returncode, error))

    # A recording that cannot be written: one warning line, the game goes on.
    full = play(loop, ["--record=/dev/full"], b"get lamp\nnorth\n")
    plain = play(loop, [], b"get lamp\nnorth\n")
    out = full.stdout.decode()
    warning = "*** Recording stopped: /dev/full: No space left on device ***\n"
    check(full.returncode == 0 and out.count("Recording stopped") == 1 and out.replace(warning, "", 1) == plain.stdout.decode(),
          "a recording that cannot be written warns once", out[:300])

    # The transcript file: the whole game's text as paper shows it, beside
    # the printer that SCRIPT and UNSCRIPT switch.
    transcript = os.path.join(tmp, "game.txt")
    paper = os.path.join(tmp, "paper.txt")
    play(loop, ["--transcript=" + transcript, "--printer=" + paper], b"look\nscript\nget lamp\nunscript\nnorth\n")
    with open(transcript, encoding="utf-8") as f:
        kept = f.read()
    with open(paper, encoding="utf-8") as f:
        printed = f.read()
    check(kept.startswith(" \n \n            Created using:") and "What Now? LOOK" in kept and "A damp cellar." in kept
          and "What Now? GET LAMP" in printed and printed.rstrip(" \n") in kept and "cellar" not in printed,
          "the transcript file holds the whole game, the printer only what SCRIPT printed",
          "transcript:\n" + kept + "\npaper:\n" + printed)

if failures:
    print("\n\n".join(failures))
    sys.exit(1)
print("ok")
