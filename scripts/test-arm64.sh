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
  geometry_test default_figure_test canvas_test drawing_test definition_test window_layer_test trial_test
  random_sequence_test every_size_test render_cli_test render_scene_test window_state_test
  design_test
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

echo "== ptalvik-render --design, every ring count on either side, arm64 against $(uname -m) =="
cat >"$work/design.csv" <<'END'
condition,reference_side,reference_ring_count,reference_ring_distance,reference_ring_radius,adjustable_ring_count,adjustable_ring_gap,adjustable_ring_radius,base_radius_factor
n0,left,0,2.7,1.3,8,0.4,0.2,0.5
n1,right,1,2.5,1.1,7,0.35,0.25,0.45
n2,left,2,2.3,1.0,6,0.3,0.2,0.4
n3,right,3,2.9,0.9,5,0.45,0.15,0.5
n4,left,4,3.1,0.8,4,0.5,0.3,0.42
n5,right,5,2.2,0.7,3,0.25,0.2,0.38
n6,left,6,1.9,0.6,2,0.4,0.2,0.5
n7,right,7,3.3,0.5,1,0.6,0.1,0.33
n8,left,8,2.6,0.4,0,0.4,0.2,0.47
END
# One start per condition and size: --layouts knows only the default figure.
for condition in n0 n1 n2 n3 n4 n5 n6 n7 n8; do
  for size in 1289x870 1920x1080 7680x4320; do
    for renderer in "$native/app/render/ptalvik-render" "qemu-aarch64 build-arm64/app/render/ptalvik-render"; do
      $renderer --size "$size" --offset -7 --design "$work/design.csv" --condition "$condition" \
        --layout | tr -d '\n'
      echo
    done
  done
done | paste - - >"$work/designed"
if awk -F'\t' '$1 != $2 || $1 == "" { bad = 1 } END { exit !bad }' "$work/designed"; then
  echo "test-arm64: the arm64 renderer placed a designed figure elsewhere" >&2
  exit 1
fi
echo "the same layouts for $(wc -l <"$work/designed") designed figures"
