#!/usr/bin/env bash
# Where the time of GO goes, on both sides of the X socket: bench/go_cost
# starts PTalvik (or another program) on an X server of its own and presses
# Return, GO after GO, while perf samples the whole machine on the CPU
# clock; the hottest functions of the program and of the X server are
# printed with their share of its samples.
#
# GO happens once per program start, and repeating it inside one program
# would time a second trial, not the first. So the program is started anew
# for every GO, and one perf record runs throughout, sampling the whole
# machine but switched on only from just before each Return to the moment
# go_cost finds the screen final (its --control): the samples of all GOs
# fall in one file, with none of the start-ups, and the report keeps those
# of the programs' processes and of the X server.
# Usage: bench/profile_go.sh [WIDTHxHEIGHT] [PROGRAM] [GOS]
#   (3840x2160, build-bench/app/ptalvik and 10 by default; a plain Qt or
#   limit program needs --expect white for go_limit, given by its name)
set -euo pipefail
cd "$(dirname "$0")/.."
screen=${1:-3840x2160}
target=${2:-build-bench/app/ptalvik}
gos=${3:-10}

test_name=profile_go
profile_targets=(go_cost plain_go go_limit ptalvik)
source bench/profile_common.sh
start_xvfb "$screen"

mkfifo "$work/control" "$work/ack"
perf record -q -a -e cpu-clock -F 4999 -D -1 --control "fifo:$work/control,$work/ack" \
  -o "$work/go.data" 2>"$work/perf.log" &
perf=$!
helpers+=("$perf")
expect=circles
[[ $target == *go_limit ]] && expect=white
pids=()
for i in $(seq "$gos"); do
  build-bench/bench/go_cost --server "$xvfb" --expect "$expect" --control "$work/control,$work/ack,cpu-clock" \
    --started "$work/pid" "$target" >>"$work/go" || fail "GO $i failed"
  pids+=("$(cat "$work/pid")")
done
kill -INT "$perf"
wait "$perf" || true

# go_cost's figures: ms to the trial, program CPU ms, X server CPU ms.
read -r shown program_ms server_ms < <(awk '{ t += $1; p += $2; s += $3 }
  END { printf "%.1f %.1f %.1f\n", t / NR, p / NR, s / NR }' "$work/go")
echo "$gos GOs of $(basename "$target") at $screen: $shown ms to the trial on average"
for side in program server; do
  echo
  if [[ $side == program ]]; then
    echo "== program: $program_ms ms of CPU per GO, Return to the screen settled =="
    filter=$(IFS=,; echo "${pids[*]}")
  else
    echo "== X server: $server_ms ms of CPU per GO, Return to the screen settled =="
    filter=$xvfb
  fi
  hottest "$work/go.data" --pid "$filter" --percentage relative
done
