#!/usr/bin/env bash
# Runs the record-file fuzz target for a bounded time, seeded with the
# designed fixture class and its plain and distance-only cuts, and with
# forced-choice records. A finding is
# kept in the given directory and fails the run.
# Usage: run_record_fuzz.sh path/to/record_fuzz seconds workdir
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/fuzz_run.sh"
work=$3
source_dir=$(cd "$here/../../.." && pwd)

rm -rf "$work/corpus"
mkdir -p "$work/corpus"
for seed in "$source_dir"/tests/report/fixtures/designed/*.csv; do
  name=$(basename "$seed" .csv)
  cp "$seed" "$work/corpus/$name-designed.csv"
  # The fixture has no quoted cells: cut splits it as CSV does.
  cut -d, -f1-20 "$seed" >"$work/corpus/$name-plain.csv"
  cut -d, -f1-20,30 "$seed" >"$work/corpus/$name-distance.csv"
done
# Forced-choice records: a constant-stimuli one and a designed staircase.
cp "$source_dir"/tests/report/fixtures/choice/*.csv "$work/corpus/"
fuzz_run record_fuzz "$1" "$2" "$here/record.dict"
