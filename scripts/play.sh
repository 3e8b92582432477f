#!/usr/bin/env bash
# Builds the game (release) and starts it in a window. Extra arguments go to the game,
# e.g. scripts/play.sh --screen 1080x2340 --debug
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release
exec ./build/release/ghostroom "$@"
