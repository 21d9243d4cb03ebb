#!/usr/bin/env bash
# Runs the record-file fuzz target for a bounded time, seeded with the
# designed fixture class and its plain and distance-only cuts. A finding is
# kept in the given directory and fails the run.
# Usage: run_record_fuzz.sh path/to/record_fuzz seconds workdir
set -euo pipefail
fuzzer=$1
seconds=$2
work=$3
source_dir=$(cd "$(dirname "$0")/../../.." && pwd)

rm -rf "$work/corpus"
mkdir -p "$work/corpus" "$work/findings"
for seed in "$source_dir"/tests/report/fixtures/designed/*.csv; do
  name=$(basename "$seed" .csv)
  cp "$seed" "$work/corpus/$name-designed.csv"
  # The fixture has no quoted cells: cut splits it as CSV does.
  cut -d, -f1-20 "$seed" >"$work/corpus/$name-plain.csv"
  cut -d, -f1-20,30 "$seed" >"$work/corpus/$name-distance.csv"
done
export LSAN_OPTIONS="suppressions=$source_dir/tests/sanitizer/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
"$fuzzer" "$work/corpus" -dict="$source_dir/tests/reliability/fuzz/record.dict" \
  -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
  -artifact_prefix="$work/findings/" -print_final_stats=1 2>"$work/fuzz.log" || {
  tail -n 60 "$work/fuzz.log" >&2
  echo "record_fuzz: a finding, kept in $work/findings" >&2
  exit 1
}
grep -E '^stat::number_of_executed_units|^Done' "$work/fuzz.log" || true
