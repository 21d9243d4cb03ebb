#!/usr/bin/env bash
# Runs the design fuzz target for a bounded time from a design of every
# column as its seed. A finding is kept in the given directory and fails the
# run. Usage: run_design_fuzz.sh path/to/design_fuzz seconds workdir
set -euo pipefail
fuzzer=$1
seconds=$2
work=$3
here=$(cd "$(dirname "$0")" && pwd)

rm -rf "$work/corpus"
mkdir -p "$work/corpus" "$work/findings"
cp "$here/design_seed.csv" "$work/corpus/"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
"$fuzzer" "$work/corpus" -dict="$here/design.dict" \
  -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
  -artifact_prefix="$work/findings/" -print_final_stats=1 2>"$work/fuzz.log" || {
  tail -n 60 "$work/fuzz.log" >&2
  echo "design_fuzz: a finding, kept in $work/findings" >&2
  exit 1
}
grep -E '^stat::number_of_executed_units|^Done' "$work/fuzz.log" || true
