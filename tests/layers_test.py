#!/usr/bin/env python3
"""The folders of src/ are layers that run one way: a file may include its own
folder and the folders below it, never one above. The authoring tool in tools/
builds on base/ and format/ alone, and the web player in web/ on everything
but the terminal console. Fails naming every include that breaks this, or any
folder of src/ that has no place in the order.

Usage: layers_test.py SRC_DIR [TOOLS_DIR WEB_DIR]
    (the other two default to tools/ and web/ beside SRC_DIR)
"""
import os
import re
import sys

# Lowest first: what everything needs, the file formats, the screen, the
# world, then the parsed command, the texts built from it, the verbs, the
# author's scripts, and the driver on top.
LAYERS = ["base", "format", "console", "world", "parser", "text", "verbs", "script", "driver"]
TOOL_LAYERS = {"base", "format"}
TERMINAL_CONSOLE = re.compile(r"console/terminal_")
INCLUDE = re.compile(r'\s*#\s*include\s+"(([A-Za-z_]+)/[^"]*)"')
SOURCE = (".cpp", ".h")


def includes(path):
    """(line number, included path, its first folder) of each quoted include with a folder."""
    with open(path, encoding="utf-8", errors="replace") as f:
        for number, line in enumerate(f, 1):
            m = INCLUDE.match(line)
            if m:
                yield number, m.group(1), m.group(2)


def sources(top):
    for folder, _, names in sorted(os.walk(top)):
        for name in sorted(names):
            if name.endswith(SOURCE):
                yield os.path.join(folder, name)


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
            for number, _, layer in includes(os.path.join(path, name)):
                if layer in rank and rank[layer] > rank[folder]:
                    faults.append(f"{folder}/{name}:{number}: includes {layer}/, a layer above {folder}/")
    return faults


def tool_includes(tools):
    faults = []
    for path in sources(tools):
        for number, _, layer in includes(path):
            if layer in LAYERS and layer not in TOOL_LAYERS:
                faults.append(f"{os.path.relpath(path, os.path.dirname(tools))}:{number}: includes {layer}/; "
                              "the tools build on base/ and format/ only")
    return faults


def web_includes(web):
    faults = []
    for path in sources(web):
        for number, included, _ in includes(path):
            if TERMINAL_CONSOLE.match(included):
                faults.append(f"{os.path.relpath(path, os.path.dirname(web))}:{number}: includes {included}; "
                              "the web player has a console of its own")
    return faults


def main():
    src = sys.argv[1]
    root = os.path.dirname(os.path.abspath(src))
    tools = sys.argv[2] if len(sys.argv) > 2 else os.path.join(root, "tools")
    web = sys.argv[3] if len(sys.argv) > 3 else os.path.join(root, "web")
    faults = upward_includes(src) + tool_includes(tools) + web_includes(web)
    for fault in faults:
        print(fault)
    if faults:
        print(f"layers, lowest first: {' -> '.join(LAYERS)}")
        return 1
    print("every include of src/ runs down the layers; tools/ and web/ include only what they may")
    return 0


if __name__ == "__main__":
    sys.exit(main())
