#!/usr/bin/env bash
# Configures and builds into build/ (or $KV_BUILD_DIR).
set -euo pipefail
cd "$(dirname "$0")/.."
bygg="${KV_BUILD_DIR:-build}"
cmake -S . -B "$bygg" -DCMAKE_BUILD_TYPE="${KV_BUILD_TYPE:-RelWithDebInfo}" "$@" >/dev/null
cmake --build "$bygg" -j"$(nproc)"
