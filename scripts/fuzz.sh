#!/usr/bin/env bash
# Builds the fuzzers (preset fuzz) and runs each for SECONDS (default 180) on a copy of its
# corpus and kept inputs. Inputs that crash, hang or run out of memory are copied into
# fuzz/regressions/<target>/, where the normal test run replays them. Exits non-zero if any
# fuzzer crashed.
set -euo pipefail
seconds=${1:-180}
cd "$(dirname "$0")/.."
root=$(pwd)
./scripts/install-deps.sh

targets=(store template line_switch banner_image text_layout svg_picture svg_bands transfer_code)

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j 8

work=$(mktemp -d "${TMPDIR:-/tmp}/ghostroom-fuzz.XXXXXX")
trap 'rm -rf "$work"' EXIT
# The store's saves wait for the disk; in memory each input costs a fraction of that.
scratch=$work
[ -d /dev/shm ] && [ -w /dev/shm ] && scratch=$(mktemp -d /dev/shm/ghostroom-fuzz.XXXXXX)
[ "$scratch" != "$work" ] && trap 'rm -rf "$work" "$scratch"' EXIT

export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy

run_fuzzer() {
  local target=$1 dir=$work/$1
  mkdir -p "$dir/corpus" "$dir/artifacts" fuzz/regressions/"$target"
  cp fuzz/corpus/"$target"/* "$dir/corpus/"
  find fuzz/regressions/"$target" -maxdepth 1 -type f ! -name '.*' -exec cp {} "$dir/corpus/" \;
  local start end
  start=$(date +%s)
  # -detect_leaks=0: the games the fuzzers keep between inputs hold memory on purpose.
  (cd "$dir" && TMPDIR=$scratch "$root/build/fuzz/fuzz/fuzz_$target" -max_total_time="$seconds" \
    -timeout=10 -rss_limit_mb=2048 -detect_leaks=0 -print_final_stats=1 \
    -artifact_prefix="$dir/artifacts/" corpus >"$dir/log" 2>&1) || true
  end=$(date +%s)
  echo $((end - start)) >"$dir/seconds"
}

echo "== running ${#targets[@]} fuzzers for ${seconds} s each"
for target in "${targets[@]}"; do run_fuzzer "$target" & done
wait

crashed=0
printf '%-14s %12s %8s %8s %8s\n' target runs corpus crashes seconds
for target in "${targets[@]}"; do
  dir=$work/$target
  runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$dir/log" | grep -o '[0-9]*$' || true)
  corpus=$(find "$dir/corpus" -type f | wc -l)
  crashes=0
  for found in "$dir"/artifacts/*; do
    [ -f "$found" ] || continue
    crashes=$((crashes + 1))
    cp "$found" fuzz/regressions/"$target"/
    echo "-- $target: kept fuzz/regressions/$target/$(basename "$found")" >&2
  done
  if [ "$crashes" -gt 0 ] || ! grep -q 'Done [0-9]* runs' "$dir/log"; then
    crashed=1
    grep -E 'ERROR|broken promise|SUMMARY' "$dir/log" | head -5 >&2 || true
  fi
  printf '%-14s %12s %8s %8s %8s\n' "$target" "${runs:-?}" "$corpus" "$crashes" "$(cat "$dir/seconds")"
done
exit $crashed
