#!/usr/bin/env bash
# Builds the browser version into build-web/site. Its sounds and fonts come from a native
# build's assets (made by our own tools): the preset named by the first argument (release).
set -euo pipefail
cd "$(dirname "$0")/.."
native=${1:-release}
./scripts/install-deps.sh
if [ ! -f "build/$native/CMakeCache.txt" ]; then cmake --preset "$native" >/dev/null; fi
cmake --build --preset "$native" --target assets fonts sounds
cmake --preset web -DGHOSTROOM_NATIVE_ASSETS="$PWD/build/$native/assets" >/dev/null
cmake --build --preset web -j "$(nproc)"
