#!/usr/bin/env bash
# Sets up, builds and starts the program on the current display.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)" --target ptalvik
exec build/app/ptalvik
