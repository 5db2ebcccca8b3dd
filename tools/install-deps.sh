#!/bin/sh
# Installs what building and testing TALEPLAY needs on Debian: the compilers
# and libraries, the tools of the tests, and for the browser tests emscripten,
# chromium, npm and the tests' own npm packages (npm ci --prefix tests/web).
# --no-web leaves out what only the browser tests need.
set -e
cd "$(dirname "$0")/.."
web=yes
case "${1:-}" in
  --no-web) web=no ;;
  "") ;;
  *) echo "usage: tools/install-deps.sh [--no-web]" >&2; exit 2 ;;
esac
PACKAGES="cmake ninja-build g++ pkg-config libncurses-dev libtomlplusplus-dev libgtest-dev libbenchmark-dev
  python3 groff-base dpkg-dev clang-format strace"
[ "$web" = no ] || PACKAGES="$PACKAGES emscripten chromium"
if [ "$(id -u)" -eq 0 ]; then SUDO=""; else SUDO="sudo"; fi
missing=""
for p in $PACKAGES; do dpkg -s "$p" >/dev/null 2>&1 || missing="$missing $p"; done
# A node installed from elsewhere may bring its own npm, which Debian's would conflict with.
[ "$web" = no ] || command -v npm >/dev/null 2>&1 || missing="$missing npm"
if [ -n "$missing" ]; then
  $SUDO apt-get update
  $SUDO apt-get install -y $missing
fi
# The browser tests' npm packages, at the versions of tests/web/package-lock.json,
# installed again when one is missing or at another version.
[ "$web" = no ] || npm ls --prefix tests/web >/dev/null 2>&1 || npm ci --prefix tests/web --no-audit --no-fund
