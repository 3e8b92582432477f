#!/usr/bin/env bash
# Builds and runs every test: once in the CI build (warnings as errors), once under
# AddressSanitizer and UndefinedBehaviorSanitizer, then the browser version in Chromium.
# Exits non-zero on any failure.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh

jobs=$(nproc)
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy

run_preset() {
  local preset=$1
  echo "== $preset: configure and build"
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j "$jobs"
  echo "== $preset: tests"
  ctest --preset "$preset" -j "$jobs"
}

run_preset ci
run_preset asan
./scripts/test-web.sh ci
echo "== all tests passed"
