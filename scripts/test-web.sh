#!/usr/bin/env bash
# The browser version's tests, in Debian's Chromium: the phone test (tests/web) and the whole
# scripted playthrough of the native tests driven through the page (tests/web/bridge.mjs).
# Uses the native build of the first argument (ci) for the assets and the playthrough tests.
set -euo pipefail
cd "$(dirname "$0")/.."
native=${1:-ci}
./scripts/build-web.sh "$native"
(cd tests/web && npm ci --no-audit --no-fund --loglevel=error)
export GHOSTROOM_SITE="$PWD/build-web/site"
# The sound test compares what the page plays with the WAVs the native build synthesized.
export GHOSTROOM_ASSETS="$PWD/build/$native/assets"
echo "== web: the phone test"
node --test tests/web/
echo "== web: the whole game, driven through the page"
cmake --build --preset "$native" --target integration_tests ghostroom
export GHOSTROOM_GAME="node $PWD/tests/web/bridge.mjs --site $GHOSTROOM_SITE"
# Two shards side by side, one browser each.
pids=()
for shard in 0 1; do
  GTEST_TOTAL_SHARDS=2 GTEST_SHARD_INDEX=$shard \
    "build/$native/tests/integration_tests" --gtest_filter='Devices/WholeGame.*' >"build-web/playthrough-$shard.log" 2>&1 &
  pids+=($!)
done
failed=0
for i in 0 1; do
  if ! wait "${pids[$i]}"; then failed=1; fi
  grep -E '^\[ +(OK|FAILED) +\]' "build-web/playthrough-$i.log" || true
done
if [ "$failed" -ne 0 ]; then
  cat build-web/playthrough-*.log
  exit 1
fi
echo "== web: all passed"
