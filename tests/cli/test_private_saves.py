"""Saved games stay the player's own: the directory of a read-only game's
saves is made private (0700, with its missing parents) and only at the first
save, keyed by the game so that two games of one base name keep their saves
apart (an earlier unkeyed directory is still listed and restored from); a
replaced save keeps its mode; what a killed save left is removed at the next
save of that name; a base name "." or ".." never puts saves in the data
directory itself; why a save failed or a save cannot be read is told."""

import glob
import os
import shutil
import stat
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from cliplay import Setup, fail, read_only  # noqa: E402


def mode(path):
    return stat.S_IMODE(os.stat(path).st_mode)


def private_directory(setup):
    game = setup.game(directory="shelf")
    data = setup.directory("data1")
    as_nobody = read_only(os.path.dirname(game))
    env = {"XDG_DATA_HOME": os.path.join(data, "deep")}
    setup.play([game], b"look\nrestore\n\n\nquit\ny\n", env={"XDG_DATA_HOME": data},
               as_nobody=as_nobody)
    if os.listdir(data):
        fail("the save directory was made before anything was saved: %r" % os.listdir(data))
    setup.play([game], b"save\nA\nquit\ny\n", env=env, as_nobody=as_nobody)
    for made in [os.path.join(data, "deep"), os.path.join(data, "deep", "taleplay")] + \
            glob.glob(os.path.join(data, "deep", "taleplay", "LOOP-*")):
        if mode(made) != 0o700:
            fail("%s has mode %o, not 0700" % (made, mode(made)))
    return game, as_nobody


def same_base_name_apart(setup, game, as_nobody):
    other = setup.game(directory="elsewhere")
    read_only(os.path.dirname(other))
    data = setup.directory("data2")
    env = {"XDG_DATA_HOME": data}
    setup.play([game], b"save\nMINE\nquit\ny\n", env=env, as_nobody=as_nobody)
    run = setup.play([other], b"restore\n\n\nquit\ny\n", env=env, as_nobody=as_nobody)
    if b"MINE" in run.stdout:
        fail("another game of the same base name lists the first one's save:\n" + run.stdout.decode())
    # The unkeyed directory of an earlier version is still listed and restored.
    [place] = glob.glob(os.path.join(data, "taleplay", "LOOP-*"))
    earlier = os.path.join(data, "taleplay", "LOOP")
    os.makedirs(earlier)
    shutil.copy(os.path.join(place, "MINE.$AV"), os.path.join(earlier, "OLD.$AV"))
    if os.getuid() == 0:
        for path in (earlier, os.path.join(earlier, "OLD.$AV")):
            os.chown(path, 65534, 65534)
    run = setup.play([game], b"north\nrestore\nOLD\nquit\ny\n", env=env, as_nobody=as_nobody)
    out = run.stdout.decode()
    if "Saved files on this disk: MINE OLD" not in out or "A bare hall." not in out.split("Name saved under")[-1]:
        fail("the earlier directory's save was not listed and restored:\n" + out)


def modes_and_strays(setup):
    game = setup.game(directory="modes")
    place = os.path.dirname(game)
    setup.play([game], b"save\nA\nquit\ny\n")
    save = os.path.join(place, "A.$AV")
    os.chmod(save, 0o600)
    stray = save + ".tmp1a2b3c"
    open(stray, "w").close()
    setup.play([game], b"north\nsave\nA\ny\nquit\ny\n")
    if mode(save) != 0o600:
        fail("an overwritten 0600 save has mode %o" % mode(save))
    if os.path.exists(stray):
        fail("the temporary a killed save left is still there: %r" % os.listdir(place))


def dot_names(setup):
    for base in ("..", "."):
        shelf = setup.directory("dots" + str(len(base)))
        for name in ("DA1", "DA2", "DA3", "D$$"):
            shutil.copy(setup.game(directory="dotsource", base="LOOP") + "." + name,
                        os.path.join(shelf, base + "." + name))
        as_nobody = read_only(shelf)
        data = setup.directory("dotdata" + str(len(base)))
        run = setup.play([os.path.join(shelf, base)], b"save\nZ\nquit\ny\n", env={"XDG_DATA_HOME": data},
                         as_nobody=as_nobody)
        if glob.glob(os.path.join(data, "**", "Z.$AV"), recursive=True):
            fail("a game named %r saved into the data directory:\n%s" % (base, run.stdout.decode()))


def reasons(setup):
    game = setup.game(directory="reasons")
    as_nobody = read_only(os.path.dirname(game))
    locked = setup.directory("lockeddata", 0o500)
    run = setup.play([game], b"save\nA\nquit\ny\n", env={"XDG_DATA_HOME": locked}, as_nobody=as_nobody)
    if b"Can't save the game: Permission denied" not in run.stdout:
        fail("a save directory that cannot be made does not say why:\n" + run.stdout.decode())
    writable = setup.game(directory="unreadable")
    setup.play([writable], b"save\nA\nsave\nB\nquit\ny\n")
    os.chmod(os.path.join(os.path.dirname(writable), "B.$AV"), 0)
    os.chmod(os.path.dirname(writable), 0o777)
    run = setup.play([writable], b"restore\n\nquit\ny\n", as_nobody=os.getuid() == 0)
    out = run.stdout.decode()
    if "Saved game B.$AV can't be read: Permission denied" not in out:
        fail("an unreadable save is not told:\n" + out)


def main():
    setup = Setup(sys.argv)
    game, as_nobody = private_directory(setup)
    same_base_name_apart(setup, game, as_nobody)
    modes_and_strays(setup)
    dot_names(setup)
    reasons(setup)
    print("ok")


main()
