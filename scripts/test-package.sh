#!/usr/bin/env bash
# Checks the Debian package the way a user meets it: apt can install it with its
# dependencies, it holds the program, its help, its samples, its menu entry, its
# icon and its software-centre metadata, the entry and the metadata validate, and
# the program, installed into a temporary root, starts offscreen from there and
# finds its sample volumes and help pages under share/kinovalvet.
# Usage: scripts/test-package.sh [package.deb]  (default: the one in build/paket)
set -euo pipefail
cd "$(dirname "$0")/.."
deb="${1:-$(ls -t "${KV_BUILD_DIR:-build}"/paket/kinovalvet_*.deb 2>/dev/null | head -n 1)}"
[ -f "$deb" ] || { echo "No package found; make one with scripts/package.sh" >&2; exit 1; }
deb="$(realpath "$deb")"

tmp="$(mktemp -d)"
pid=""
städa() {
  local rc=$?
  if [ -n "$pid" ]; then kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null; fi
  rm -rf "$tmp"
  exit $rc
}
trap städa EXIT
fel() { echo "FEL: $*" >&2; exit 1; }

# apt finds every dependency (a simulation: nothing is installed).
apt-get install --simulate -qq "$deb" >"$tmp/apt.log" 2>&1 || { cat "$tmp/apt.log" >&2; fel "apt cannot install $deb"; }

rot="$tmp/rot"
dpkg-deb -x "$deb" "$rot"
usr="$rot/usr"
for f in bin/kinovalvet share/applications/kinovalvet.desktop share/metainfo/kinovalvet.metainfo.xml \
         share/icons/hicolor/scalable/apps/kinovalvet.svg share/icons/hicolor/256x256/apps/kinovalvet.png \
         share/kinovalvet/help/index.html "share/kinovalvet/help/Börja här.html" \
         share/kinovalvet/data/0001.flm share/kinovalvet/data/0002.flm share/kinovalvet/data/tips.ini; do
  [ -f "$usr/$f" ] || fel "the package lacks usr/$f"
done
[ -x "$usr/bin/kinovalvet" ] || fel "usr/bin/kinovalvet is not executable"
file "$usr/share/icons/hicolor/256x256/apps/kinovalvet.png" | grep -q "PNG image data, 256 x 256" \
  || fel "the hicolor 256x256 icon is not a 256 x 256 PNG"
if ldd "$usr/bin/kinovalvet" | grep -q "not found"; then
  ldd "$usr/bin/kinovalvet" >&2
  fel "the program needs a library this system lacks"
fi

desktop-file-validate "$usr/share/applications/kinovalvet.desktop"
# The component is named after the desktop entry (kinovalvet.desktop), not as a
# reverse domain name; every other finding fails the check.
appstreamcli validate-tree --no-net --strict --override=cid-desktopapp-is-not-rdns=pedantic "$rot" >"$tmp/as.log" 2>&1 \
  || { cat "$tmp/as.log" >&2; fel "the AppStream metadata does not validate"; }

# Starts the installed program offscreen on its own program folder, with nothing
# in the environment that points at the build tree.
starta() {
  env -u KV_HELP_DIR -u KV_DATA_DIR QT_QPA_PLATFORM=offscreen KINOVALVET_HOME="$tmp/hem/" \
    XDG_DATA_HOME="$tmp/xdg-data" XDG_CONFIG_HOME="$tmp/xdg-config" XDG_RUNTIME_DIR="$tmp/xdg-run" \
    "$usr/bin/kinovalvet" >>"$tmp/program.log" 2>&1 &
  pid=$!
}
# Waits up to 30 s for a condition while the program runs.
vänta_på() {
  for _ in $(seq 1 300); do
    if eval "$1"; then return 0; fi
    kill -0 "$pid" 2>/dev/null || { cat "$tmp/program.log" >&2; fel "the program ended early ($2)"; }
    sleep 0.1
  done
  cat "$tmp/program.log" >&2
  fel "$2"
}
stoppa() { kill "$pid"; wait "$pid" 2>/dev/null || true; pid=""; }

mkdir -p "$tmp/hem" "$tmp/xdg-run" && chmod 700 "$tmp/xdg-run"
# A first start copies the sample volumes from share/kinovalvet/data into the
# film list Standard (then waits at its first-run note).
starta
# (Each volume is filed under the number it holds.)
vänta_på '[ "$(ls "$tmp/hem/Filmer/Standard/" 2>/dev/null | grep -c "\.flm$")" = 2 ] && [ -f "$tmp/hem/tips.ini" ]' \
  "the first start did not set up the sample volumes from share/kinovalvet/data"
stoppa
cmp -s "$tmp/hem/Filmer/Standard/0001.flm" "$usr/share/kinovalvet/data/0001.flm" || fel "the sample volume 0001.flm was changed"

# With the marker start.001 the start opens the help page "Börja här" and then
# removes the marker. Without its help folder the start would stop at a message
# box before that, so a removed marker means share/kinovalvet/help was found.
touch "$tmp/hem/start.001"
starta
vänta_på '[ ! -e "$tmp/hem/start.001" ]' "the start did not find its help pages in share/kinovalvet/help"
sleep 1
kill -0 "$pid" 2>/dev/null || { cat "$tmp/program.log" >&2; fel "the program ended after opening its help"; }
stoppa

echo "The package $(basename "$deb") installs, validates and starts."
