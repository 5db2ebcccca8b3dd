#!/bin/sh
# The web player's browser tests as one ctest entry: builds the site with
# tools/build-web.sh (kept in the build directory, so a rerun compiles only
# what changed) and drives it in Debian's chromium. Exit 77 (skipped) with a
# line saying what is missing when emscripten, chromium or the test's npm
# packages are not installed.
# run.sh SOURCE_DIR BUILD_DIR TALEBUILD TALEPLAY
set -eu
source_dir=$1 build_dir=$2 talebuild=$3 taleplay=$4
chromium=${CHROMIUM:-/usr/bin/chromium}

skip() {
  echo "SKIPPED: the web player tests need $1"
  exit 77
}
command -v emcmake >/dev/null 2>&1 || skip "emscripten (apt-get install emscripten)"
[ -x "$chromium" ] || skip "chromium (apt-get install chromium)"
command -v node >/dev/null 2>&1 || skip "node (apt-get install nodejs)"
[ -d "$source_dir/tests/web/node_modules/playwright-core" ] ||
  skip "playwright-core (npm ci --prefix tests/web)"

TALEBUILD=$talebuild "$source_dir/tools/build-web.sh" "$build_dir/web-site"
cd "$source_dir/tests/web"
exec env CHROMIUM="$chromium" node web_test.mjs --site "$build_dir/web-site" \
  --transcripts "$source_dir/tests/transcripts" --games "$source_dir/tests/games" --demo "$source_dir/games/demo" \
  --talebuild "$talebuild" --taleplay "$taleplay" --artifacts "$build_dir/web-artifacts"
