#!/usr/bin/env bash
# Where the time of an N or M press goes, on both sides of the X socket:
# while bench/key_press_cost sends presses to PTalvik (or another program)
# on an X server of its own, perf samples the program and the X server on
# the CPU clock for a few seconds, and the hottest functions of each are
# printed with their share of its samples (bench/run.sh gives the CPU time
# per press those shares divide).
# Usage: bench/profile_press.sh [WIDTHxHEIGHT] [PROGRAM]
#   (3840x2160 and build-bench/app/ptalvik by default)
set -euo pipefail
cd "$(dirname "$0")/.."
screen=${1:-3840x2160}
target=${2:-build-bench/app/ptalvik}
seconds=4

test_name=profile_press
profile_targets=(key_press_cost floor_window ptalvik)
source bench/profile_common.sh
start_xvfb "$screen"

# Enough presses to outlast the sampling however fast they go.
build-bench/bench/key_press_cost --presses 20000 --server "$xvfb" --started "$work/pid" \
  "$target" >"$work/presses" &
driver=$!
helpers+=("$driver")
within 30 test -s "$work/pid" || fail "the presses never began"
pid=$(cat "$work/pid")
helpers+=("$pid")
for side in program server; do
  [[ $side == program ]] && p=$pid || p=$xvfb
  perf record -q -e cpu-clock -F 4999 -p "$p" -o "$work/$side.data" -- sleep "$seconds" \
    2>"$work/perf-$side.log" &
  helpers+=($!)
done
# Each process's CPU time over the same span.
count_before=$(cpu "$pid") server_before=$(cpu "$xvfb")
sleep "$seconds"
count_after=$(cpu "$pid") server_after=$(cpu "$xvfb")
wait "${helpers[@]:2}" 2>/dev/null || true
kill "$driver" "$pid" 2>/dev/null || true

for side in program server; do
  echo
  [[ $side == program ]] && after=$count_after before=$count_before ||
    after=$server_after before=$server_before
  echo "== $side: $(awk -v ns="$((after - before))" -v s="$seconds" \
    'BEGIN { printf "%.0f%% of a CPU", ns / s / 1e7 }') over ${seconds} s of presses =="
  hottest "$work/$side.data"
  if [[ $side == program ]]; then
    # Within the program's own hottest function, the instructions its
    # samples fall on (a stall shows on the instruction after the one that
    # waits).
    hottest=$(perf report -q -i "$work/$side.data" --no-children --dsos "$(basename "$target")" \
      --sort symbol --stdio 2>/dev/null | sed -n 's/^ *[0-9.]*% *\[\.\] //p' | awk 'NR == 1' |
      sed 's/ *\(- *\)*$//')
    if [[ -n $hottest ]]; then
      echo "-- hottest instructions of $hottest, share of its samples, each after the one before it --"
      perf annotate -i "$work/$side.data" --stdio -s "$hottest" 2>/dev/null |
        grep -E '^ +[0-9]+\.[0-9]+ +:' | awk '
          { line[NR] = $0; share[NR] = $1 }
          END {
            for (k = 0; k < 3; k++) {
              best = 0
              for (i = 2; i <= NR; i++) if (!(i in shown) && (best == 0 || share[i] > share[best])) best = i
              if (best == 0) break
              shown[best] = 1
              print line[best - 1]; print line[best]; print ""
            }
          }' || true
    fi
  fi
done
