#!/usr/bin/env bash
# Builds the libFuzzer targets with clang into build-fuzz/ (or $KV_FUZZ_DIR) and
# runs each of them for the given number of seconds (default 600), all at once, one
# process each:
#     scripts/fuzz.sh [seconds] [target...]      (no target: every one)
# New inputs go to <build>/corpus/<target>, started from fuzz/corpus/<target>; a
# crash is written to <build>/artefakter/. Prints each target's last status line
# (executions, cov, ft, corpus) and exits non-zero when a target failed.
# KV_FUZZ_FLAGS adds libFuzzer options to every run, e.g. "-fork=1
# -ignore_crashes=1" to go on past a fault still open and collect every crash.
set -euo pipefail
cd "$(dirname "$0")/.."
sekunder="${1:-600}"
bygg="${KV_FUZZ_DIR:-build-fuzz}"
alla=(fuzz_postfil fuzz_volymfil fuzz_installningar fuzz_volymrundtur fuzz_personfil fuzz_programfiler
      fuzz_bildfiler fuzz_redigerare fuzz_utskrift fuzz_import fuzz_konvertering fuzz_arbetsplan)
if [ $# -gt 1 ]; then malen=("${@:2}"); else malen=("${alla[@]}"); fi
scripts/install-fuzz-deps.sh
CC=clang CXX=clang++ cmake -S . -B "$bygg" -DKV_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$bygg" -j"${KV_JOBS:-3}" --target "${malen[@]}"
mkdir -p "$bygg/artefakter"
start="$bygg/artefakter/.start"
touch "$start"
pids=()
for m in "${malen[@]}"; do
  mkdir -p "$bygg/corpus/$m"
  "$bygg/fuzz/$m" -max_total_time="$sekunder" -print_final_stats=1 -artifact_prefix="$bygg/artefakter/$m-" \
    -dict=fuzz/filer.dict ${KV_FUZZ_FLAGS:-} \
    "$bygg/corpus/$m" "fuzz/corpus/$m" >"$bygg/$m.log" 2>&1 &
  pids+=($!)
done
fel=0
for i in "${!malen[@]}"; do
  m="${malen[$i]}"
  if wait "${pids[$i]}"; then gick=1; else gick=0; fi
  fynd=$(find "$bygg/artefakter" -name "$m-*" -newer "$start" | wc -l)
  if [ "$gick" -eq 1 ] && [ "$fynd" -eq 0 ]; then
    status="clean"
  else
    status="FAILED, $fynd crash files (see $bygg/$m.log and $bygg/artefakter/$m-*)"
    fel=1
  fi
  echo "$m: $status"
  grep -E '^#[0-9]+' "$bygg/$m.log" | tail -n 1 || true
  grep -E '^stat::number_of_executed_units' "$bygg/$m.log" || true
  echo "corpus: $(find "$bygg/corpus/$m" -type f | wc -l) files"
done
exit $fel
