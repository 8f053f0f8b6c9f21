#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the tests, with no display or sound card.
set -euo pipefail
cd "$(dirname "$0")"
tools/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release
ctest --preset release "$@"
