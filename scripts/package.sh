#!/usr/bin/env bash
# Installs what is missing, builds the program and makes the Debian package
# <build>/paket/kinovalvet_<version>_<arch>.deb in build/ (or $KV_BUILD_DIR);
# prints its path. Only the program is built for it, not the tests. Extra
# arguments go to cmake, e.g. -DKV_SKARMBILD_URL=<web address of the published
# packaging/skarmbild.png> for a package that software centres are to show.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh --paket
bygg="${KV_BUILD_DIR:-build}"
cmake -S . -B "$bygg" -DCMAKE_BUILD_TYPE="${KV_BUILD_TYPE:-RelWithDebInfo}" "$@" >/dev/null
cmake --build "$bygg" -j"$(nproc)" --target kinovalvet
rm -f "$bygg"/paket/kinovalvet_*.deb
(cd "$bygg" && cpack -G DEB >/dev/null)
ls "$bygg"/paket/kinovalvet_*.deb
