#!/usr/bin/env bash
# Installs what is missing, builds, runs every test and the benchmarks once on small data.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh
bygg="${KV_BUILD_DIR:-build}"
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$bygg" --output-on-failure -j"$(nproc)" --timeout 300
for b in "$bygg"/bench/kinovalvet-*; do
  if [ -f "$b" ] && [ -x "$b" ]; then "$b" --smoke; fi
done
exit 0
