#!/usr/bin/env bash
# Prints the window sizes and offsets on which a cross-built ptalvik-render
# must place the figures where this machine's does (ptalvik-render
# --layouts): COUNT sizes spread over 1..7680 x 1..4320 with offsets below,
# at and above the start, then the widths where the last bits of a product
# decide the pixel.
# Usage: scripts/layout_sizes.sh COUNT
set -euo pipefail
count=$1
for ((i = 0; i < count; i++)); do
  echo "$((1 + i * 2579 % 7680))x$((1 + i * 1543 % 4320)) $(((i % 7 - 3) * (i % 13) * 11))"
done
for width in 190 350 390 670 710 750 1272 1289 1310 1350 1390 1430 1470 1510 1550 1600; do
  echo "${width}x870 5"
done
