#!/usr/bin/env bash
# Runs clang-tidy with the project's .clang-tidy over every source of src/, tools/ and tests/ that the
# release build compiles; fails on any finding. About five minutes on four cores.
#   tools/tidy.sh [JOBS] [FILE-REGEX]
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=${1:-4}
files=${2:-"$PWD/(src|tools|tests)/"}
[ -f build/compile_commands.json ] || cmake --preset release >/dev/null
log=$(mktemp)
trap 'rm -f "$log"' EXIT
run-clang-tidy -p build -j "$jobs" -quiet "$files" 2>&1 | sed 's/\x1b\[[0-9;]*m//g' >"$log" || true
findings=$(grep -E '^/.*: (error|warning): ' "$log" | sort -u || true)
if [ -n "$findings" ]; then
    echo "$findings"
    echo "$(echo "$findings" | wc -l) clang-tidy findings"
    exit 1
fi
if grep -q '^Error while processing' "$log"; then
    cat "$log"
    exit 1
fi
echo "clang-tidy clean: $(grep -c '^clang-tidy' "$log") files"
