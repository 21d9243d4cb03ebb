#!/usr/bin/env bash
# Measures PTalvik against its performance targets and prints each figure
# beside its target. In-process figures come from Google Benchmark on Qt's
# offscreen platform (bench/window_bench.cpp); start-up and memory are timed
# on whole processes, PTalvik and a bare Qt program side by side on one X
# server of their own (bench/first_frame.cpp). Exits 1 if a target is missed.
# Usage: bench/run.sh [rounds]   (whole-process rounds, 21 by default)
set -euo pipefail
cd "$(dirname "$0")/.."
rounds=${1:-21}

scripts/setup.sh bench
cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DPTALVIK_BENCH=ON >/dev/null
cmake --build build-bench -j"$(nproc)" --target window_bench bare_window first_frame ptalvik >/dev/null

# The X server set-up (and the scratch directory, removed on exit) that the
# window tests use.
test_name=bench
program_log=
source tests/x_session.sh

median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

echo "bench: in-process figures (offscreen platform)..." >&2
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
build-bench/bench/window_bench --benchmark_repetitions=3 --benchmark_report_aggregates_only=true \
  --benchmark_format=csv >"$work/window.csv" 2>"$work/window.log" || {
  cat "$work/window.log" >&2
  exit 1
}
# A benchmark that found the window showing something else reports an error.
if grep -q ',true,' "$work/window.csv"; then
  echo "bench: a benchmark failed its check:" >&2
  grep ',true,' "$work/window.csv" >&2
  exit 1
fi
# field of the median row of a benchmark: 3 real time, 4 CPU time
figure() { awk -F, -v name="\"$1_median\"" -v field="$2" '$1 == name { print $field }' "$work/window.csv"; }
counter() { # a counter of a benchmark's median row, by the counter's name
  awk -F, -v name="\"$1_median\"" -v column="$2" '
    NR == 1 { for (i = 1; i <= NF; i++) if ($i == column || $i == "\"" column "\"") field = i }
    $1 == name { print $field }' "$work/window.csv"
}

echo "bench: whole processes, $rounds rounds side by side (X server, no window manager)..." >&2
start_xvfb 1920x1080
probe=build-bench/bench/first_frame
program=build-bench/app/ptalvik
bare=build-bench/bench/bare_window
"$probe" "$program" >/dev/null && "$probe" "$bare" >/dev/null # warm the caches for both
for round in $(seq "$rounds"); do
  # Alternate which goes first, so neither always follows the other.
  if ((round % 2)); then order=("$program" "$bare"); else order=("$bare" "$program"); fi
  for p in "${order[@]}"; do
    read -r ms kib < <("$probe" "$p")
    echo "$ms $kib" >>"$work/$(basename "$p").runs"
  done
done
start_program=$(cut -d' ' -f1 "$work/ptalvik.runs" | median)
start_bare=$(cut -d' ' -f1 "$work/bare_window.runs" | median)
memory_program=$(cut -d' ' -f2 "$work/ptalvik.runs" | median)
memory_bare=$(cut -d' ' -f2 "$work/bare_window.runs" | median)

missed=0
row() { # what, measured, target, met (1 or 0)
  local verdict=met
  ((${4})) || { verdict=MISSED; missed=1; }
  printf '| %s | %s | %s | %s |\n' "$1" "$2" "$3" "$verdict"
}
le() { awk -v a="$1" -v b="$2" 'BEGIN { print (a <= b) ? 1 : 0 }'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }

press_720=$(figure KeyPress/w:1280/h:720 4)
press_1080=$(figure KeyPress/w:1920/h:1080 4)
press_4k=$(figure KeyPress/w:3840/h:2160 4)
press_8k=$(figure KeyPress/w:7680/h:4320 4)
press_ratio=$(ratio "$press_8k" "$press_720")
# The figure is drawn in proportion to the screen, so a press changes more
# pixels on a larger one: the cost per changed pixel shows whether anything
# but the figure adds to it.
changed_720=$(counter KeyPress/w:1280/h:720 changed)
changed_8k=$(counter KeyPress/w:7680/h:4320 changed)
per_pixel_ratio=$(awk -v a="$press_8k" -v b="$press_720" -v ca="$changed_8k" -v cb="$changed_720" \
  'BEGIN { printf "%.2f", (a / ca) / (b / cb) }')
flood=$(figure KeyFlood/w:3840/h:2160/iterations:10/manual_time 3)
flood_paints=$(counter KeyFlood/w:3840/h:2160/iterations:10/manual_time paints)
go_4k=$(figure Go/w:3840/h:2160/iterations:15/manual_time 3)
start_ratio=$(ratio "$start_program" "$start_bare")
memory_ratio=$(ratio "$memory_program" "$memory_bare")

echo
echo "Medians on $(nproc) cores, $(date -u +%Y-%m-%d)."
echo
echo '| what | measured | target | |'
echo '|---|---|---|---|'
row "one N or M press, handler plus the window update, at 3840 x 2160" \
  "$(printf '%.0f' "$press_4k") µs of CPU" "at most 300 µs" "$(le "$press_4k" 300)"
row "the same at 7680 x 4320 over 1280 x 720" \
  "$press_ratio ($(printf '%.0f' "$press_8k") µs over $(printf '%.0f' "$press_720") µs; 1920 x 1080: $(printf '%.0f' "$press_1080") µs)" \
  "at most 1.5" "$(le "$press_ratio" 1.5)"
echo "|   (pixels a press changes: $(printf '%.0f' "$changed_8k") at 7680 x 4320, $(printf '%.0f' "$changed_720") at 1280 x 720; CPU per changed pixel, 8K over 720p: $per_pixel_ratio) | | | |"
row "1000 key presses queued at once at 3840 x 2160, to the final scene painted" \
  "$(printf '%.1f' "$flood") ms, every press applied, $(printf '%.0f' "$flood_paints") paint" "at most 100 ms" "$(le "$flood" 100)"
row "GO at 3840 x 2160, to the painted scene" "$(printf '%.1f' "$go_4k") ms" "at most 25 ms" "$(le "$go_4k" 25)"
row "start-up to the first painted frame, whole process" \
  "$start_ratio ($(printf '%.0f' "$start_program") ms; bare Qt window $(printf '%.0f' "$start_bare") ms)" \
  "at most 1.25 x the bare program" "$(le "$start_ratio" 1.25)"
row "peak memory at the Waiting screen" \
  "$memory_ratio ($(awk -v k="$memory_program" 'BEGIN { printf "%.1f", k / 1024 }') MiB; bare Qt window $(awk -v k="$memory_bare" 'BEGIN { printf "%.1f", k / 1024 }') MiB)" \
  "at most 1.25 x the bare program" "$(le "$memory_ratio" 1.25)"
exit "$missed"
