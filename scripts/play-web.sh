#!/usr/bin/env bash
# Builds the browser version and serves it on this machine: open the address it prints.
#   scripts/play-web.sh [PORT] [HOST]    HOST 0.0.0.0 lets a phone on the same network in
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/build-web.sh
exec node tests/web/serve.mjs build-web/site "${1:-8080}" "${2:-127.0.0.1}"
