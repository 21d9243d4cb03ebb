#!/usr/bin/env bash
# The forced-choice procedures answered by simulated observers: per
# procedure the PSE's bias and spread and the coverage of its 95 % interval
# over 1000 sessions (docs/forced-choice.md quotes the table).
# Usage: bench/choice_simulation.sh [SESSIONS [BOOTSTRAP_SAMPLES [THREADS]]]
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DPTALVIK_BENCH=ON >/dev/null
cmake --build build-bench -j"$(nproc)" --target choice_simulation >/dev/null
exec nice build-bench/bench/choice_simulation "${1:-1000}" "${2:-499}" "${3:-8}"
