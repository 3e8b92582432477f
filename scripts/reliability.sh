#!/usr/bin/env bash
# Every reliability check in one go (docs/reliability.md): the fault tests (damaged and
# unwritable stores, a full disk, bad stored values, network faults), the whole playthrough
# under LeakSanitizer, the long crash run (KILLS kills, default 2000) and the fuzzers (SECONDS
# each, default 180). Not part of the test command: it takes a while.
#   scripts/reliability.sh [KILLS] [SECONDS]
set -euo pipefail
cd "$(dirname "$0")/.."
kills=${1:-2000}
seconds=${2:-180}
./scripts/install-deps.sh
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy

faults='DamagedStore|UnwritableStore|StoreRecovery|StoreFullDisk|StoreCrash|Startup|CurlHttp|RequestLimits|LinksTest|FuzzInputs|OneTapOneSave'
echo "== faults: stores, stored values, network"
cmake --preset ci >/dev/null
cmake --build --preset ci -j "$(nproc)"
ctest --test-dir build/ci -j "$(nproc)" -R "$faults" --output-on-failure

echo "== leaks: the whole playthrough under LeakSanitizer"
cmake --preset asan >/dev/null
cmake --build --preset asan -j "$(nproc)" --target ghostroom integration_tests
ctest --test-dir build/asan -R LeakCheck --output-on-failure

echo "== crash safety: $kills kills"
./scripts/crash-test.sh "$kills"

echo "== fuzzing: $seconds s per target"
./scripts/fuzz.sh "$seconds"
echo "== reliability: all passed"
