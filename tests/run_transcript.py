#!/usr/bin/env python3
"""Plays one transcript file through the real taleplay in plain mode and
compares what it printed with what the transcript expects.

A transcript file has sections, each starting with a line "== NAME[: VALUE]":
  == game: demo | FILE.toml     the game (a TOML source under tests/games, or the demo)
  == args: --seed=3 /L          extra command-line words (before/after the game: see below)
  == status: 0                  the expected exit status (default 0)
  == input                      the keys typed, as bytes (lines end in \\n); \\xHH escapes allowed
  == input_noeol                the same, without a line end after the last line
  == output                     what standard output must show, exactly
Lines before the first section, and lines starting with "#" before it, are comments.
Option words (starting with --) go before the game; other args go after it.
"""
import argparse
import difflib
import os
import re
import subprocess
import sys
import tempfile


def parse(path):
    sections, name, body = {}, None, []
    with open(path, encoding="utf-8") as f:
        for line in f.read().split("\n"):
            m = re.match(r"^== (\w+)(?::\s?(.*))?$", line)
            if m:
                if name:
                    sections[name] = "\n".join(body)
                name, body = m.group(1), []
                if m.group(2) is not None:
                    sections[name] = m.group(2)
                    name = None
                continue
            if name:
                body.append(line)
    if name:
        sections[name] = "\n".join(body)
    return sections


def unescape(text):
    return re.sub(rb"\\x([0-9a-fA-F]{2})", lambda m: bytes([int(m.group(1), 16)]), text.encode("utf-8"))


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--taleplay", required=True)
    ap.add_argument("--talebuild", required=True)
    ap.add_argument("--games", required=True)
    ap.add_argument("--demo", required=True)
    ap.add_argument("transcript")
    a = ap.parse_args()
    s = parse(a.transcript)
    game = s.get("game", "demo").strip()
    source = a.demo if game == "demo" else os.path.join(a.games, game)
    base = "DEMO" if game == "demo" else os.path.splitext(os.path.basename(game))[0].upper()
    with tempfile.TemporaryDirectory() as tmp:
        built = subprocess.run([a.talebuild, source, os.path.join(tmp, base)], capture_output=True, text=True)
        if built.returncode != 0:
            print("talebuild failed:\n" + built.stderr)
            return 1
        words = s.get("args", "").split()
        options = [w for w in words if w.startswith("--")]
        after = [w for w in words if not w.startswith("--")]
        command = [a.taleplay, "--plain", "--no-delay", "--seed=1", "--printer=" + os.path.join(tmp, "paper.txt")]
        command += options + [os.path.join(tmp, base)] + after
        if "input_noeol" in s:  # the last line typed has no line end
            keys = unescape(s["input_noeol"])
        else:
            keys = unescape(s["input"] + "\n") if "input" in s else b""
        run = subprocess.run(command, input=keys, capture_output=True, timeout=60)
    expected = s.get("output", "")
    if expected and not expected.endswith("\n"):
        expected += "\n"
    got = run.stdout.decode("utf-8", errors="replace")
    status = int(s.get("status", "0"))
    ok = got == expected and run.returncode == status
    if not ok:
        if run.returncode != status:
            print(f"exit status {run.returncode}, expected {status}")
        diff = difflib.unified_diff(expected.splitlines(True), got.splitlines(True), "expected", "got")
        sys.stdout.writelines(line if line.endswith("\n") else line + "\\ no line end\n" for line in diff)
        if run.stderr:
            print("stderr:\n" + run.stderr.decode("utf-8", errors="replace"))
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
