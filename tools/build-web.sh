#!/bin/sh
# Builds the web player into OUTDIR: the page (web/page: index.html, its
# modules, stylesheet, manifest, icons and service worker), the program's
# script and .wasm, the demo game's files, and games.json, the list of the
# game files under games/ (so the page asks for none that is not there). Any
# static file server then serves it (python3 -m http.server -d OUTDIR).
#
# Needs Debian's emscripten package (apt-get install emscripten). OUTDIR holds
# only what this script writes: a rebuild empties it first, so nothing stale
# (a page file since removed, an old game) is served, and it refuses a
# directory that holds anything else. The WebAssembly build is kept in
# OUTDIR.build, so a second run only compiles what changed. The demo is compiled with talebuild: $TALEBUILD if set, else
# build/talebuild, else one built in OUTDIR.native.
set -eu
usage() { echo "usage: tools/build-web.sh OUTDIR" >&2; exit 2; }
[ $# -eq 1 ] || usage
case "$1" in -*) usage ;; esac

here=$(cd "$(dirname "$0")/.." && pwd)
if ! command -v emcmake >/dev/null 2>&1; then
  echo "build-web.sh: emscripten is not installed (apt-get install emscripten)" >&2
  exit 3
fi

# The mark of a directory this script made; an older build of it is known by its program.
mark=.taleplay-web-site
mkdir -p "$1"
out=$(cd "$1" && pwd)
if [ -n "$(ls -A "$out")" ] && [ ! -f "$out/$mark" ] && [ ! -f "$out/taleplay.wasm" ]; then
  echo "build-web.sh: $out holds files of its own; name a new or empty directory" >&2
  exit 2
fi
find "$out" -mindepth 1 -maxdepth 1 -exec rm -rf {} +
: >"$out/$mark"
# Emscripten's JavaScript tools need Debian's node modules when the node on
# the PATH is not Debian's own.
if [ -d /usr/share/nodejs ]; then
  NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
  export NODE_PATH
fi

# The demo's files, compiled by the authoring tool of this source tree.
talebuild=${TALEBUILD:-}
if [ -z "$talebuild" ] && [ -x "$here/build/talebuild" ]; then talebuild=$here/build/talebuild; fi
if [ -z "$talebuild" ]; then
  cmake -S "$here" -B "$out.native" -G Ninja -DTALEPLAY_BENCHMARKS=OFF >/dev/null
  ninja -C "$out.native" talebuild >/dev/null
  talebuild=$out.native/talebuild
fi
mkdir -p "$out/games/demo"
"$talebuild" "$here/games/demo/demo.toml" "$out/games/demo/DEMO" >/dev/null

# The program, compiled to WebAssembly.
if [ ! -f "$out.build/build.ninja" ]; then
  emcmake cmake -S "$here/web" -B "$out.build" -G Ninja >/dev/null
fi
ninja -C "$out.build" >/dev/null

cp "$out.build/taleplay.js" "$out.build/taleplay.wasm" "$out/"
cp "$here/web/page/"* "$out/"

# games.json: {"games/demo/": ["DEMO.DA1", ...], ...} for every directory of
# games/ (names without quotes, backslashes or control characters).
{
  printf '{'
  sep=''
  for directory in "$out"/games/*/; do
    [ -d "$directory" ] || continue
    printf '%s\n  "games/%s/": [' "$sep" "$(basename "$directory")"
    names=''
    for file in "$directory"*; do
      [ -f "$file" ] || continue
      names="$names${names:+, }\"$(basename "$file")\""
    done
    printf '%s]' "$names"
    sep=','
  done
  printf '\n}\n'
} >"$out/games.json"
echo "web player built in $out"
