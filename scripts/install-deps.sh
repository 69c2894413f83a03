#!/usr/bin/env bash
# Installs the Debian packages the program and its tests need, when missing.
# With --paket, also the tools that build and check the Debian package.
set -euo pipefail
paket=(cmake g++ make qt6-base-dev qt6-base-dev-tools qt6-l10n-tools qt6-image-formats-plugins
       libgl-dev libgtest-dev libgmock-dev googletest fonts-dejavu-core
       lld zip unzip)  # lld links the test programs fast; zip and unzip are the zip backup's default tools, which its tests run
# The spreadsheet export writes its workbooks with libxlsxwriter; its tests read
# them back with unzip (above).
paket+=(libxlsxwriter-dev)
if [ "${1:-}" = "--paket" ]; then
  # dpkg-shlibdeps (dpkg-dev) and file find the package's dependencies; the
  # validators check the desktop entry and the AppStream metadata.
  paket+=(dpkg-dev file desktop-file-utils appstream)
fi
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
