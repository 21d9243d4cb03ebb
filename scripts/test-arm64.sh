#!/usr/bin/env bash
# Cross-builds PTalvik for arm64 into build-arm64/ and runs, under qemu, the
# tests that need no X server, then checks that the arm64 ptalvik-render
# prints the same layouts as this machine's for a few hundred sizes: the
# figures must land on the same pixels on either processor.
# Usage: scripts/test-arm64.sh [SIZES [NATIVE_BUILD_DIR]]
#   (300 sizes, and the native renderer from build/, by default)
set -euo pipefail
cd "$(dirname "$0")/.."
sizes=${1:-300}
native=${2:-build}
scripts/setup.sh arm64

jobs=$(nproc)
# Qt's offscreen platform: no X server, in any of these tests.
tests=(
  geometry_test canvas_test drawing_test definition_test window_layer_test trial_test
  random_sequence_test every_size_test render_cli_test render_scene_test window_state_test
)
# Release: no debug information to compile for a build only tests run.
cmake -S . -B build-arm64 -DCMAKE_TOOLCHAIN_FILE=cmake/aarch64-linux-gnu.cmake \
  -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build-arm64 -j"$jobs" --target ptalvik ptalvik-render qemu_no_pidfd "${tests[@]}"
pattern="^($(
  IFS='|'
  echo "${tests[*]}"
))(_.*)?$"
ctest --test-dir build-arm64 --output-on-failure -j"$jobs" -R "$pattern"

echo "== ptalvik-render --layouts, arm64 under qemu against $(uname -m), $sizes sizes =="
# A native tree as it was configured (scripts/test.sh passes the one it has
# built and tested); configured here only if it is not yet.
[[ -f $native/CMakeCache.txt ]] || cmake -S . -B "$native" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$native" -j"$jobs" --target ptalvik-render >/dev/null
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
bash scripts/layout_sizes.sh "$sizes" >"$work/sizes"
# One start of each renderer for all the sizes: under qemu a start costs far
# more than a layout.
"$native"/app/render/ptalvik-render --layouts "$work/sizes" >"$work/native"
qemu-aarch64 build-arm64/app/render/ptalvik-render --layouts "$work/sizes" >"$work/arm64"
count=$(wc -l <"$work/sizes")
if (($(wc -l <"$work/native") != count)) || ! cmp -s "$work/native" "$work/arm64"; then
  diff "$work/native" "$work/arm64" | head -20 >&2
  echo "test-arm64: the arm64 renderer placed figures elsewhere, or not for every size" >&2
  exit 1
fi
echo "the same layouts for all $count sizes"
