#!/usr/bin/env bash
# Installs the Debian packages the program and its tests need, when missing.
set -euo pipefail
paket=(cmake g++ make qt6-base-dev qt6-base-dev-tools qt6-l10n-tools qt6-image-formats-plugins
       libgl-dev libgtest-dev libgmock-dev googletest fonts-dejavu-core)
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
