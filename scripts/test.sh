#!/usr/bin/env bash
# Checks the formatting of every C++ file, then builds and runs every test: once in the CI
# build (warnings as errors), once under AddressSanitizer and UndefinedBehaviorSanitizer, then
# the browser version in Chromium. Exits non-zero on any failure.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh

# Every tracked C and C++ source and header must be as clang-format leaves it under the
# repository's .clang-format; the run stops before any build when one is not.
check_format() {
  echo "== clang-format"
  local sources=()
  mapfile -d '' sources < <(git ls-files -z -- '*.c' '*.cc' '*.cpp' '*.cxx' '*.h' '*.hh' '*.hpp' '*.hxx' '*.inl' '*.ipp')
  if [ ${#sources[@]} -eq 0 ]; then
    echo "clang-format: no tracked C++ files found (is this a git checkout?)" >&2
    return 1
  fi
  if ! clang-format --dry-run --Werror "${sources[@]}"; then
    echo "clang-format: the files above differ from the repository's format;" \
      "fix them with: clang-format -i FILE" >&2
    return 1
  fi
}
check_format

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
