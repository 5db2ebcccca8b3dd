#!/bin/sh
# Fails when a C++ or JavaScript file of the tree differs from what `.clang-format` makes of it.
# With --fix, formats those files in place instead.
set -e
cd "$(dirname "$0")/.."
files=$(git ls-files 'src/*.cpp' 'src/*.h' 'tools/*.cpp' 'tools/*.h' 'web/*.cpp' 'web/*.h' 'web/*.js' 'web/*.mjs' \
    'tests/*.cpp' 'tests/*.h' 'bench/*.cpp' 'bench/*.h' 2>/dev/null || true)
[ -n "$files" ] || { echo "check-format: not a git checkout; nothing checked"; exit 0; }
if [ "$1" = "--fix" ]; then
    echo "$files" | xargs clang-format -i
else
    echo "$files" | xargs clang-format --dry-run --Werror
fi
