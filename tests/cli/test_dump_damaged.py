"""talebuild --dump of damaged games: copies of the demo's compiled files with
bytes flipped, inserted or deleted, files cut or emptied, and number lines of
the main file set to extreme values. For every copy that --dump accepts, the
dump compiles, and the compiled files are the damaged ones byte for byte, or
the dump warned of each difference, naming the file and the record or line
("warning: DEMO.DA3: noun 203: ...", "warning: DEMO.DA1: line 12 ..."): never
a silent difference. And a dump of the compiled dump is the first dump again.
A refused copy is refused with status 1, never a crash. The cases come from
fixed seeds, so a failure names a case that can be run again alone:
    test_dump_damaged.py TALEPLAY TALEBUILD SOURCE_DIR [FIRST_CASE [COUNT]]"""

import os
import random
import re
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from cliplay import fail  # noqa: E402

CASES = 300
RECORD_SIZES = {".DA2": (174, "room", 2), ".DA3": (268, "noun", 200), ".DA4": (228, "creature", 300),
                ".DA5": (131, "command", 1)}
EXTREMES = [b"-32768", b"32767", b"0", b"-1", b"1", b"   7", b"+12", b"5 and more"]


def number_lines(data):
    """The offsets and lengths of the main file's lines that hold a number."""
    found, start = [], 0
    while start < len(data):
        end = data.find(b"\r\n", start)
        end = len(data) if end < 0 else end
        line = data[start:end]
        if line.strip().lstrip(b"-").isdigit():
            found.append((start, end - start))
        start = end + 2
    return found


def damage(files, rng):
    """One to three damages to the files (a dict of extension to bytes)."""
    for _ in range(rng.choice([1, 1, 1, 2, 3])):
        ext = rng.choice(sorted(files))
        data = bytearray(files[ext])
        kind = rng.choice(["flip", "flip", "insert", "delete", "cut", "empty", "number", "number"])
        if kind == "number":
            ext, data = ".DA1", bytearray(files[".DA1"])
        if kind in ("flip", "delete") and data:
            at = rng.randrange(len(data))
            if kind == "flip":
                data[at] ^= rng.choice([1, 2, 4, 8, 16, 32, 64, 128, rng.randrange(1, 256)])
            else:
                del data[at]
        elif kind == "insert":
            data.insert(rng.randrange(len(data) + 1), rng.randrange(256))
        elif kind == "cut" and data:
            del data[rng.randrange(len(data)):]
        elif kind == "empty":
            data = bytearray()
        elif kind == "number" and number_lines(bytes(data)):
            at, length = rng.choice(number_lines(bytes(data)))
            data[at:at + length] = rng.choice(EXTREMES)
        files[ext] = bytes(data)


def run(command, cwd):
    done = subprocess.run(command, cwd=cwd, capture_output=True, timeout=60)
    if done.returncode < 0:
        fail("%s ended by signal %d in %s" % (command, -done.returncode, cwd))
    return done


def units(ext, first, second):
    """The parts of a file that differ between two versions: records of a
    record file, lines of the description file or of a text file."""
    if ext in RECORD_SIZES:
        size, kind, number = RECORD_SIZES[ext]
        count = max(len(first), len(second)) // size
        return ["%s %d" % (kind, number + k) for k in range(count)
                if first[k * size:(k + 1) * size] != second[k * size:(k + 1) * size]]
    if ext == ".D$$":
        count = max(len(first), len(second)) // 81
        return ["line %d" % k for k in range(count) if first[k * 81:(k + 1) * 81] != second[k * 81:(k + 1) * 81]]
    a, b = re.findall(b"[^\n]*\n|[^\n]+$", first), re.findall(b"[^\n]*\n|[^\n]+$", second)
    return ["line %d" % (k + 1) for k in range(max(len(a), len(b)))
            if (a[k] if k < len(a) else None) != (b[k] if k < len(b) else None)]


def check_case(case, talebuild, compiled, work):
    rng = random.Random(case)
    files = {}
    for name in os.listdir(compiled):
        with open(os.path.join(compiled, name), "rb") as f:
            files[os.path.splitext(name)[1]] = f.read()
    damage(files, rng)
    game = os.path.join(work, "damaged")
    os.makedirs(game)
    for ext, data in files.items():
        with open(os.path.join(game, "DEMO" + ext), "wb") as f:
            f.write(data)
    dump = run([talebuild, "--dump", "damaged/DEMO", "first.toml"], work)
    if dump.returncode != 0:
        if dump.returncode != 1 or dump.stderr.count(b"\n") != 1:
            fail("case %d: refused with status %d: %r" % (case, dump.returncode, dump.stderr))
        return False
    built = run([talebuild, "first.toml", "built/DEMO"], work)
    if built.returncode != 0:
        fail("case %d: the dump does not compile: %s" % (case, built.stderr.decode(errors="replace")))
    warnings = dump.stderr.decode("utf-8", errors="replace").splitlines()
    for ext in sorted(set(files) | {os.path.splitext(n)[1] for n in os.listdir(os.path.join(work, "built"))}):
        path = os.path.join(work, "built", "DEMO" + ext)
        rebuilt = open(path, "rb").read() if os.path.exists(path) else None
        before = files.get(ext)
        if rebuilt == before:
            continue
        named = [w for w in warnings if w.startswith("warning: DEMO%s: " % ext)]
        if not named:
            fail("case %d: DEMO%s differs after the round trip, and the dump did not warn of it\n%s"
                 % (case, ext, "\n".join(warnings)))
        if before is None or rebuilt is None:
            continue
        if len(before) != len(rebuilt) and not any("bytes" in w or "records" in w or "lines" in w for w in named):
            fail("case %d: DEMO%s is %d bytes after the round trip, %d before, unwarned\n%s"
                 % (case, ext, len(rebuilt), len(before), "\n".join(named)))
        for unit in units(ext, before, rebuilt):
            if not any(w.startswith("warning: DEMO%s: %s" % (ext, unit)) and
                       w[len("warning: DEMO%s: %s" % (ext, unit))] in ":, " for w in named):
                fail("case %d: DEMO%s: %s differs after the round trip, unwarned\n%s"
                     % (case, ext, unit, "\n".join(named)))
    again = run([talebuild, "--dump", "built/DEMO", "second.toml"], work)
    if again.returncode != 0:
        fail("case %d: the compiled dump does not dump: %r" % (case, again.stderr))
    if open(os.path.join(work, "first.toml"), "rb").read() != open(os.path.join(work, "second.toml"), "rb").read():
        fail("case %d: a dump of the compiled dump differs from the first dump" % case)
    return True


def main():
    talebuild, source = sys.argv[2], sys.argv[3]
    first = int(sys.argv[4]) if len(sys.argv) > 4 else 0
    count = int(sys.argv[5]) if len(sys.argv) > 5 else CASES
    accepted = 0
    with tempfile.TemporaryDirectory() as work:
        compiled = os.path.join(work, "demo")
        run([talebuild, os.path.join(source, "games/demo/demo.toml"), os.path.join(compiled, "DEMO")], work)
        for case in range(first, first + count):
            case_dir = os.path.join(work, "case")
            os.makedirs(case_dir)
            accepted += check_case(case, talebuild, compiled, case_dir)
            shutil.rmtree(case_dir)
    print("%d damaged demo games, %d accepted by --dump: each compiles back to its files or is warned of"
          % (count, accepted))


if __name__ == "__main__":
    main()
