"""The configuration file $XDG_CONFIG_HOME/taleplay/taleplay.conf: options
without their dashes, # comments, a [GAME] section for one game, the command
line winning, --no-config; each bad line is named with the file and its line
in one warning and skipped, and the game plays on."""

import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from cliplay import Setup, fail  # noqa: E402

STATUS = re.compile(r"^\[[^\]]*\]  Score: ", re.M)

# The file, the options before the game, whether the status line shows, and
# the warnings expected (line number, text).
CASES = [
    ("status-lines\n", [], True, []),
    ("# mine\n\n  status-lines   # for the reader\n", [], True, []),
    ("[LOOP]\nstatus-lines\n", [], True, []),
    ("[loop]\nstatus-lines\n", [], True, []),
    ("[OTHER]\nstatus-lines\n[LOOP]\nno-pause\n", [], False, []),
    ("status-lines\n", ["--no-config"], False, []),
    ("save-dir=/proc/no/such/place\n", [], False,
     [(1, "cannot keep saved games in /proc/no/such/place: ")]),
    ("save-dir=/proc/no/such/place\n", ["--save-dir=SAVES"], False, []),
    ("colour\nundo\nplain=1\nrecord=x.rec\n[LOOP\nstatus-lines\n", [], False,
     [(1, 'no option "colour"'), (2, '"undo" needs a value: undo=N'), (3, '"plain" takes no value'),
      (4, '"record" is for the command line only'), (5, "a section is a game's name in brackets: [GAME]")]),
    ("undo=many\nstatus-lines\n", [], True, [(1, 'wrong value for "undo": many')]),
]


def main():
    setup = Setup(sys.argv)
    game = setup.game()
    config_home = setup.directory("config")
    os.makedirs(os.path.join(config_home, "taleplay"), exist_ok=True)
    path = os.path.join(config_home, "taleplay", "taleplay.conf")
    for text, options, status_shown, warnings in CASES:
        with open(path, "w") as config:
            config.write(text)
        words = [w.replace("SAVES", os.path.join(setup.root, "saves")) for w in options]
        run = setup.play(words + [game], b"look\nquit\ny\n", env={"XDG_CONFIG_HOME": config_home})
        out, err = run.stdout.decode(), run.stderr.decode()
        if run.returncode != 0 or "OK - quitting game." not in out:
            fail("%r %r: the game did not play (status %d):\n%s%s" % (text, options, run.returncode, out, err))
        if bool(STATUS.search(out)) != status_shown:
            fail("%r %r: the status line %s:\n%s" % (text, options, "is missing" if status_shown else "shows", out))
        lines = err.splitlines()
        expected = ["taleplay: %s:%d: %s" % (path, number, said) for number, said in warnings]
        if len(lines) != len(expected) or any(not line.startswith(want) for line, want in zip(lines, expected)):
            fail("%r: standard error\n%s\nexpected lines starting\n%s" % (text, err, "\n".join(expected)))
    # The default place, and "~/" as the home directory.
    home = setup.directory("home")
    os.makedirs(os.path.join(home, ".config", "taleplay"))
    with open(os.path.join(home, ".config", "taleplay", "taleplay.conf"), "w") as config:
        config.write("save-dir=~/saves\n")
    env = {"HOME": home, "XDG_CONFIG_HOME": ""}
    run = setup.play([game], b"quit\ny\n", env=env)
    if run.returncode != 0 or run.stderr or not os.path.isdir(os.path.join(home, "saves")):
        fail("~/.config/taleplay/taleplay.conf with save-dir=~/saves: %r %r" % (run.stderr, os.listdir(home)))
    print("ok")


main()
