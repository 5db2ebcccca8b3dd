"""talebuild replaces a game's files all or nothing, as far as a reader can
tell: killed at any rename (strace injects the kill), it leaves either the
earlier game whole, or the new one whole, or a game the player refuses as an
interrupted build; the next talebuild run finishes the build and leaves no
stray file behind.

Usage: test_build_journal.py TALEPLAY TALEBUILD SOURCE_DIR
"""
import os
import shutil
import subprocess
import sys
import tempfile

taleplay, talebuild, source = [os.path.abspath(arg) for arg in sys.argv[1:4]]
EXTENSIONS = [".DA1", ".DA2", ".DA3", ".DA4", ".DA5", ".D$$", ".TTL", ".INS", ".JNL"]
REFUSAL = b"GAME: an interrupted build; run talebuild again"
failures = []


def game_files(directory):
    """The game's files by name, with their bytes."""
    files = {}
    for extension in EXTENSIONS:
        path = os.path.join(directory, "GAME" + extension)
        if os.path.exists(path):
            with open(path, "rb") as f:
                files["GAME" + extension] = f.read()
    return files


def build(toml, directory):
    return subprocess.run([talebuild, os.path.join(source, toml), os.path.join(directory, "GAME")],
                          capture_output=True, timeout=60)


def killed_build(toml, directory, at):
    """talebuild killed at its `at`-th rename."""
    return subprocess.run(["strace", "-f", "-qq", "-o", "/dev/null", "-e", "trace=rename,renameat,renameat2",
                           "-e", "inject=rename,renameat,renameat2:signal=KILL:when=%d" % at, talebuild,
                           os.path.join(source, toml), os.path.join(directory, "GAME")],
                          capture_output=True, timeout=60)


with tempfile.TemporaryDirectory() as tmp:
    sources = ["tests/games/loop.toml", "tests/games/replay.toml"]
    whole = {}
    for toml in sources:
        where = tempfile.mkdtemp(dir=tmp)
        build(toml, where)
        whole[toml] = game_files(where)
    for earlier, later in [(sources[0], sources[1]), (sources[1], sources[0])]:
        for at in range(1, 12):
            where = tempfile.mkdtemp(dir=tmp)
            build(earlier, where)
            killed_build(later, where, at)
            seen = game_files(where)
            played = subprocess.run([taleplay, "--plain", "--no-delay", os.path.join(where, "GAME")],
                                    input=b"", capture_output=True, timeout=60)
            refused = played.returncode == 1 and REFUSAL in played.stdout and REFUSAL in played.stderr
            if seen not in (whole[earlier], whole[later]) and not refused:
                failures.append("killed at rename %d from %s to %s: a mix of files (%s) played with status %d:\n%s"
                                % (at, earlier, later, sorted(seen), played.returncode, played.stdout[-300:]))
            again = build(later, where)
            left = sorted(set(os.listdir(where)) - set(whole[later]))
            if again.returncode != 0 or game_files(where) != whole[later] or left:
                failures.append("killed at rename %d from %s to %s: the next build gave status %d, %s, strays %r"
                                % (at, earlier, later, again.returncode, again.stderr, left))

if failures:
    print("\n\n".join(failures))
    sys.exit(1)
print("ok")
