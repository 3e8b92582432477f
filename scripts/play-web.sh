#!/usr/bin/env bash
# Builds the browser version and serves it on this machine: open the address it prints
# (a phone on the same network can use this machine's address and the port given).
#   scripts/play-web.sh [PORT]
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/build-web.sh
exec node tests/web/serve.mjs build-web/site "${1:-8080}"
