#!/usr/bin/env bash
# Installs what is missing, builds the game and its assets, and starts it. Options go to the game.
set -euo pipefail
cd "$(dirname "$0")"
tools/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release
exec build/glimmerhaven "$@"
