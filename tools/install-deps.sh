#!/bin/sh
# Installs the Debian packages that building and testing TALEPLAY needs.
set -e
PACKAGES="cmake ninja-build g++ pkg-config libncurses-dev libtomlplusplus-dev libgtest-dev libbenchmark-dev python3 groff-base dpkg-dev clang-format strace"
if [ "$(id -u)" -eq 0 ]; then SUDO=""; else SUDO="sudo"; fi
missing=""
for p in $PACKAGES; do dpkg -s "$p" >/dev/null 2>&1 || missing="$missing $p"; done
if [ -n "$missing" ]; then
  $SUDO apt-get update
  $SUDO apt-get install -y $missing
fi
