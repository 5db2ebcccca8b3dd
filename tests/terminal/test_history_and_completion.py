"""The main prompt's help in the terminal, in the demo: Ctrl-P brings back the
lines typed there and Ctrl-N goes forward to an empty line, Tab completes the
word being typed (inv to INVENTORY) and a second Tab lists the choices with
the prompt and the line shown again. At a question of the game the same keys
are typed into the answer as they always were. A recording of the session holds
what the keys amounted to (Backspaces and letters, no Ctrl-P or Tab), so that it
replays to the same lines in plain mode, where nothing recalls or completes."""

import os
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from ptyplay import Game, check, fail, quit_game  # noqa: E402


def last_prompt(game):
    rows = [game.screen.row_text(r).rstrip() for r in range(2, game.rows + 1)]
    prompts = [row for row in rows if row.startswith("What Now?")]
    return prompts[-1] if prompts else ""


def expect_line(game, keys, shown):
    game.type(keys)
    for _ in range(100):
        game.read(0.1)
        if last_prompt(game) == shown:
            return
    check(last_prompt(game) == shown, "after %r the prompt shows %r, expected %r" % (keys, last_prompt(game), shown),
          game)


def main():
    with open(os.path.join(sys.argv[3], "games", "demo", "demo.toml")) as f:
        source = f.read()
    recording = os.path.join(tempfile.mkdtemp(prefix="taleplay_hist_"), "session.rec")
    game = Game(sys.argv, source=source, options=["--record=" + recording])
    game.wait_for("-- Hit <RETURN> to continue --")
    game.type(b"\r")
    game.wait_for("instructions ?")
    game.type(b"n\r")
    game.wait_for("What Now?")
    game.type(b"look\r")
    game.wait_for("What Now? LOOK")
    game.type(b"n\r")
    game.wait_for("A yard of worn cobbles")
    steps = [(b"\x10", "What Now? N"), (b"\x10", "What Now? LOOK"), (b"\x10", "What Now? LOOK"),
             (b"\x0e", "What Now? N"), (b"\x0e", "What Now?"), (b"\x10", "What Now? N"),
             (b"\x7f\x7finv", "What Now? INV"), (b"\t", "What Now? INVENTORY")]
    for keys, shown in steps:
        expect_line(game, keys, shown)
    game.type(b"\r")
    game.wait_for("carrying")

    expect_line(game, b"go ex\t", "What Now? GO EX")
    game.type(b"\t")
    game.wait_for("EXAMINE  EXIT  EXTINGUISH")
    rows = [game.screen.row_text(r).rstrip() for r in range(2, game.rows + 1)]
    at = rows.index("EXAMINE  EXIT  EXTINGUISH")
    check(rows[at - 1] == "What Now? GO EX" and rows[at + 1] == "What Now? GO EX",
          "the choices are not between the line and the line shown again", game)

    # At the quit question Ctrl-P is typed into the answer, which is then no yes.
    game.type(b"\x7f" * 5 + b"quit\r")
    game.wait_for("(y/n)")
    game.type(b"\x10y")
    game.wait_for("(y/n) \u25baY")
    game.type(b"\r")
    game.wait_for("What Now?")
    quit_game(game)
    check_replay_in_plain_mode(game, recording)


def check_replay_in_plain_mode(game, recording):
    with open(recording, "rb") as f:
        recorded = f.read()
    at_prompt = recorded[:recorded.index(b"quit\n")]  # the quit answer takes Ctrl-P as typed
    if any(key in at_prompt for key in (b"\x10", b"\x0e", b"\t")):
        fail("the recording holds the keys themselves: %r" % recorded)
    replay = subprocess.run([sys.argv[1], "--plain", "--no-delay", "--replay=" + recording,
                             os.path.join(game.directory, "TWO")], stdin=subprocess.DEVNULL,
                            capture_output=True, timeout=30)
    out = replay.stdout.decode("utf-8", "replace")
    for expected in ("What Now? N\n", "What Now? INVENTORY\n", "carrying"):
        if expected not in out:
            fail("the plain replay lacks %r:\n%s" % (expected, out))


main()
