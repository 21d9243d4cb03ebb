#!/usr/bin/env bash
# Where the CPU time of the first press after GO goes, on both sides of the
# X socket: bench/first_press starts PTalvik on an X server of its own, GOs
# and sends the first press 50 ms after the trial is on the screen, again
# and again, while perf samples the whole machine on the CPU clock, switched
# on only from that press until the screen is quiet after it (first_press's
# --control). The hottest functions of the program and of the X server are
# printed with their share of the samples.
# Usage: bench/profile_first_press.sh [WIDTHxHEIGHT] [RUNS]
#   (3840x2160 and 5 by default)
set -euo pipefail
cd "$(dirname "$0")/.."
screen=${1:-3840x2160}
runs=${2:-5}

test_name=profile_first_press
profile_targets=(first_press ptalvik)
source bench/profile_common.sh
start_xvfb "$screen"

mkfifo "$work/control" "$work/ack"
perf record -q -a -e cpu-clock -F 4999 -D -1 --control "fifo:$work/control,$work/ack" \
  -o "$work/press.data" 2>"$work/perf.log" &
perf=$!
helpers+=("$perf")
pids=()
for i in $(seq "$runs"); do
  build-bench/bench/first_press --server "$xvfb" --steady 1 \
    --control "$work/control,$work/ack,cpu-clock" --started "$work/pid" build-bench/app/ptalvik \
    >>"$work/press" || fail "run $i failed"
  pids+=("$(cat "$work/pid")")
done
kill -INT "$perf"
wait "$perf" || true

# first_press's figures: ms to drawn and CPU ms of the first press, then
# of a steady one.
read -r drawn cpu < <(awk '{ t += $1; c += $2 } END { printf "%.1f %.1f\n", t / NR, c / NR }' \
  "$work/press")
echo "$runs first presses after GO at $screen: drawn after $drawn ms, $cpu ms of CPU (program and X server) on average"
for side in program server; do
  echo
  if [[ $side == program ]]; then
    echo "== program =="
    filter=$(IFS=,; echo "${pids[*]}")
  else
    echo "== X server =="
    filter=$xvfb
  fi
  hottest "$work/press.data" --pid "$filter" --percentage relative
done
