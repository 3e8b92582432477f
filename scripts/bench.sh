#!/usr/bin/env bash
# Builds the optimised game with its benchmarks and runs them: the engine's hot paths
# (Google Benchmark), the cold start, a whole playthrough's peak memory, the window's CPU share
# with the candles burning and the installed size, printed as tables. Not part of the test
# command: the figures depend on the machine.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh

export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
cmake --preset bench >/dev/null
cmake --build --preset bench -j "$(nproc)"
out=build/bench

echo "== engine hot paths"
"$out/bench/ghostroom_bench" --benchmark_counters_tabular=true "$@"
echo
echo "== start-up"
"$out/bench/ghostroom_startup" 15
echo
echo "== memory"
# A tall phone, a large tall phone and a large tablet, side by side (minutes each).
memory_screens=(1080x2340 1440x3120 2048x2732)
players=()
for screen in "${memory_screens[@]}"; do
  "$out/bench/ghostroom_playthrough" "$screen" >"$out/memory-$screen.txt" &
  players+=($!)
done
for player in "${players[@]}"; do wait "$player"; done
for screen in "${memory_screens[@]}"; do cat "$out/memory-$screen.txt"; done
echo
echo "== a real window, software renderer (Xvfb): share of one core"
python3 bench/window_cpu.py "$out/ghostroom" "$out/assets" --screen 1080x2340
echo
echo "== installed size"
strip -o "$out/ghostroom.stripped" "$out/ghostroom"
size() { du -sb "$@" | awk '{s += $1} END {printf "%.2f MiB", s / 1048576}'; }
printf 'binary (stripped) %s, pictures and data %s, fonts %s, sounds %s, total %s\n' \
  "$(size "$out/ghostroom.stripped")" \
  "$(size --exclude=fonts --exclude=sounds "$out/assets")" \
  "$(size "$out/assets/fonts")" "$(size "$out/assets/sounds")" \
  "$(size "$out/ghostroom.stripped" "$out/assets")"
