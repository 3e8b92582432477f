#!/usr/bin/env bash
# Kills the game (SIGKILL) KILLS times at random moments of whole playthroughs, restarting it
# on the same data folder each time, and prints the figures: kills survived, restarts, saves
# checked, integrity checks passed, escapes reached. The test run (ctest) makes a few dozen;
# this makes as many as asked (default 2000). CRASH_SEED=S repeats the delays of a run.
# Not part of the test command: a long run takes minutes.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
kills=${1:-2000}
preset=${PRESET:-debug}

export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" -j "$(nproc)" --target ghostroom integration_tests
CRASH_KILLS=$kills "build/$preset/tests/integration_tests" \
  --gtest_filter='CrashPlaythrough.*' --gtest_brief=1
