#!/usr/bin/env bash
# Runs one fuzz target for SECONDS on a scratch copy of its seed corpus, with the libFuzzer flags in
# fuzz/<name>.options; prints its executed-units line, or the log's tail when it found a fault.
# Usage: tools/build/fuzz_one.sh FUZZ_BUILD SECONDS TARGET
set -uo pipefail
build=$1 seconds=$2 target=$3
name=${target##*/fuzz_}
work=$build/fuzz-corpus/$name
mkdir -p "$work" "$build/fuzz-artifacts"
options=$(grep -v '^#' "fuzz/$name.options" 2>/dev/null)
log=$build/fuzz-$name.log
# shellcheck disable=SC2086  # the options are separate flags
if ! SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy LSAN_OPTIONS=suppressions=$PWD/fuzz/LeakSuppressions.txt \
    "$target" -max_total_time="$seconds" -timeout=30 -print_final_stats=1 $options \
    -artifact_prefix="$build/fuzz-artifacts/$name-" "$work" "fuzz/corpus/$name" >"$log" 2>&1; then
  echo "== fuzz_$name found a fault:"
  tail -n 60 "$log"
  exit 1
fi
echo "== fuzz_$name for $seconds s: $(grep -E '^stat::number_of_executed_units' "$log" || echo 'no stats')"
