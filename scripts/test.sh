#!/usr/bin/env bash
# Installs what is missing, builds, runs every test and the benchmarks once on small data.
#
# The tests run without the rights of root even when this script has them: root
# writes into folders and files whatever their permissions say, so the tests of
# what the program does with a folder it may not write would prove nothing. Run
# as root, the tests run as the user nobody with a throwaway home and temporary
# folder; only the tests that build in the build folder itself (label byggmapp)
# run as the one who built it. Where nobody cannot reach the build folder (a
# checkout under a home only root may enter), the tests run as root without the
# capabilities that pass over file permissions.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh
bygg="${KV_BUILD_DIR:-build}"
export QT_QPA_PLATFORM=offscreen
ctest_alla=(ctest --test-dir "$bygg" --output-on-failure -j"$(nproc)" --timeout 300)

if [ "$(id -u)" -ne 0 ]; then
  "${ctest_alla[@]}"
else
  oprivilegierad=65534
  hem=$(mktemp -d "${TMPDIR:-/tmp}/kinovalvet-test.XXXXXX")
  trap 'rm -rf "$hem"' EXIT
  mkdir -p "$hem/tmp" "$bygg/Testing"
  abs_bygg=$(cd "$bygg" && pwd)
  som_oprivilegierad=(setpriv --reuid="$oprivilegierad" --regid="$oprivilegierad" --clear-groups
                      env HOME="$hem" TMPDIR="$hem/tmp" XDG_RUNTIME_DIR="$hem")
  if "${som_oprivilegierad[@]}" test -r "$abs_bygg/CTestTestfile.cmake" -a -x "$abs_bygg"; then
    # ctest keeps its logs in Testing/ of the build folder.
    chown -R "$oprivilegierad:$oprivilegierad" "$hem" "$bygg/Testing"
    status=0
    "${som_oprivilegierad[@]}" "${ctest_alla[@]}" -LE byggmapp || status=$?
    chown -R --reference="$bygg" "$bygg/Testing"
    "${ctest_alla[@]}" -L byggmapp || status=$?
    [ "$status" -eq 0 ]
  else
    echo "test.sh: the user nobody cannot reach $abs_bygg; the tests run as root without" \
         "the capabilities that pass over file permissions" >&2
    setpriv --inh-caps=-all --ambient-caps=-all --bounding-set=-dac_override,-dac_read_search,-fowner \
      env HOME="$hem" TMPDIR="$hem/tmp" "${ctest_alla[@]}"
  fi
fi
for b in "$bygg"/bench/kinovalvet-*; do
  if [ -f "$b" ] && [ -x "$b" ]; then "$b" --smoke; fi
done
exit 0
