#!/usr/bin/env bash
# Installs what the fuzz build needs besides the normal build's packages: clang
# and its runtime libraries, which hold libFuzzer and the sanitizers. Only needed
# for -DKV_FUZZ=ON; the normal build and tests do not use it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
paket=(clang libclang-rt-dev)
saknas=()
for p in "${paket[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || saknas+=("$p")
done
if [ ${#saknas[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${saknas[@]}"
fi
