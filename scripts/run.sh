#!/usr/bin/env bash
# Installs what is missing, builds and starts Kinovalvet.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh
exec "${KV_BUILD_DIR:-build}/kinovalvet" "$@"
