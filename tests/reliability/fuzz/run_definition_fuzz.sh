#!/usr/bin/env bash
# Runs the definition fuzz target for a bounded time from the real window
# definition as its seed. A finding is kept in the given directory and fails
# the run. Usage: run_definition_fuzz.sh path/to/definition_fuzz seconds workdir
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/fuzz_run.sh"
work=$3

rm -rf "$work/corpus"
mkdir -p "$work/corpus"
cp "$here/../../../window/UTalvik.dfm" "$work/corpus/"
fuzz_run definition_fuzz "$1" "$2" "$here/definition.dict"
