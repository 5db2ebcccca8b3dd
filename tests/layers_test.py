#!/usr/bin/env python3
"""The folders of src/ are layers that run one way: a file may include its own
folder and the folders below it, never one above. Fails naming every include
that goes up, or any folder that has no place in the order.

Usage: layers_test.py SRC_DIR
"""
import os
import re
import sys

# Lowest first: what everything needs, the file formats, the world and the
# screen, then the parsed command, the texts built from it, the verbs, the
# author's scripts, and the driver on top.
LAYERS = ["base", "format", "world", "console", "parser", "text", "verbs", "script", "driver"]
INCLUDE = re.compile(r'\s*#\s*include\s+"([A-Za-z_]+)/')


def upward_includes(src):
    rank = {name: level for level, name in enumerate(LAYERS)}
    faults = []
    for folder in sorted(os.listdir(src)):
        path = os.path.join(src, folder)
        if not os.path.isdir(path):
            continue
        if folder not in rank:
            faults.append(f"{folder}/: a folder with no place in the layers {LAYERS}")
            continue
        for name in sorted(os.listdir(path)):
            with open(os.path.join(path, name), encoding="utf-8", errors="replace") as f:
                for number, line in enumerate(f, 1):
                    m = INCLUDE.match(line)
                    if m and m.group(1) in rank and rank[m.group(1)] > rank[folder]:
                        faults.append(f"{folder}/{name}:{number}: includes {m.group(1)}/, a layer above {folder}/")
    return faults


def main():
    faults = upward_includes(sys.argv[1])
    for fault in faults:
        print(fault)
    if faults:
        print(f"layers, lowest first: {' -> '.join(LAYERS)}")
        return 1
    print("every include of src/ runs down the layers")
    return 0


if __name__ == "__main__":
    sys.exit(main())
