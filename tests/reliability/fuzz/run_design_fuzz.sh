#!/usr/bin/env bash
# Runs the design fuzz target for a bounded time from a design of every
# column as its seed. A finding is kept in the given directory and fails the
# run. Usage: run_design_fuzz.sh path/to/design_fuzz seconds workdir
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/fuzz_run.sh"
work=$3

rm -rf "$work/corpus"
mkdir -p "$work/corpus"
cp "$here/design_seed.csv" "$work/corpus/"
fuzz_run design_fuzz "$1" "$2" "$here/design.dict"
