"""Where saved games and the printer's paper go: --save-dir (made when
missing), and the player's data directory when the game's directory is
read-only, said once at the first save; the list of saved games and RESTORE
look in the same place, and the game's directory stays untouched. An
unusable --save-dir ends the program before the game with one line."""

import glob
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from cliplay import Setup, fail, read_only  # noqa: E402

KEYS = b"save\nA\nsave\nB\nnorth\nscript\nrestore\nA\nlook\nquit\ny\n"
NOTICE = "The game's directory is read-only: saved games go to "


def check_round_trip(run, place, game_dir):
    out = run.stdout.decode()
    if run.returncode != 0:
        fail("exit status %d\n%s%s" % (run.returncode, out, run.stderr.decode()))
    if "Saved files on this disk: A B" not in out:
        fail("the list of saved games is not the save directory's:\n" + out)
    if "A bare hall." not in out.split("Name saved under")[-1]:
        fail("RESTORE did not bring the player back to the hall:\n" + out)
    for name in ("A.$AV", "B.$AV", "LOOP.PRN"):
        if not os.path.isfile(os.path.join(place, name)):
            fail("%s is not in %s: %r" % (name, place, os.listdir(place)))
    strays = [n for n in os.listdir(game_dir) if not n.startswith("LOOP.D")]
    if strays:
        fail("files beside the game: %r" % strays)
    return out


def save_dir_option(setup):
    game = setup.game()
    place = os.path.join(setup.root, "saves", "loop")  # two levels made
    out = check_round_trip(setup.play(["--save-dir=" + place, game], KEYS), place, os.path.dirname(game))
    if NOTICE in out:
        fail("--save-dir is the player's own choice, yet the program explained it:\n" + out)


def keyed_place(parent):
    """The game's own directory under `parent`: LOOP and the key of the game."""
    places = glob.glob(os.path.join(parent, "LOOP-" + "[0-9a-f]" * 8))
    if len(places) != 1:
        fail("not one keyed save directory in %s: %r" % (parent, os.listdir(parent)))
    return places[0]


def read_only_game_directory(setup):
    game = setup.game(directory="readonly")
    data = setup.directory("data")
    as_nobody = read_only(os.path.dirname(game))
    run = setup.play([game], KEYS, env={"XDG_DATA_HOME": data}, as_nobody=as_nobody)
    place = keyed_place(os.path.join(data, "taleplay"))
    out = check_round_trip(run, place, os.path.dirname(game))
    if out.count(NOTICE) != 1 or (NOTICE + place + "\n") not in out:
        fail("the save directory was not said once, in one line:\n" + out)
    # Without XDG_DATA_HOME: under the home directory.
    home = setup.directory("home")
    run = setup.play([game], b"save\nC\nquit\ny\n", env={"XDG_DATA_HOME": "", "HOME": home}, as_nobody=as_nobody)
    if not os.path.isfile(os.path.join(keyed_place(os.path.join(home, ".local/share/taleplay")), "C.$AV")):
        fail("no save under ~/.local/share:\n" + run.stdout.decode())


def unusable_save_dir(setup):
    game = setup.game()
    a_file = os.path.join(setup.root, "a_file")
    open(a_file, "w").close()
    locked = setup.directory("locked", 0o500)
    cases = [(a_file, "Not a directory"), (os.path.join(a_file, "below"), "Not a directory"),
             (locked, "Permission denied")]
    for directory, reason in cases:
        run = setup.play(["--save-dir=" + directory, game], b"quit\ny\n", as_nobody=os.getuid() == 0)
        err = run.stderr.decode()
        expected = "taleplay: cannot keep saved games in %s: %s\n" % (directory, reason)
        if run.returncode != 2 or err != expected or run.stdout:
            fail("--save-dir=%s: status %d, stderr %r, stdout %r; expected 2 and %r"
                 % (directory, run.returncode, err, run.stdout[:200], expected))


def main():
    setup = Setup(sys.argv)
    save_dir_option(setup)
    read_only_game_directory(setup)
    unusable_save_dir(setup)
    print("ok")


main()
