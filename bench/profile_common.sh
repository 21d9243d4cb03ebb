# Shared by bench/profile_press.sh and bench/profile_go.sh. The sourcing
# script sets `test_name` and `profile_targets` (what it needs built); this
# installs what is missing, builds, and sets up the X server helpers
# (tests/x_session.sh: start_xvfb, within, fail, a scratch directory $work).
scripts/setup.sh bench
cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DPTALVIK_BENCH=ON >/dev/null
cmake --build build-bench -j"$(nproc)" --target "${profile_targets[@]}" >/dev/null

program_log=
source tests/x_session.sh

# A process's CPU time so far, every thread, in nanoseconds.
cpu() { awk '{ s += $1 } END { printf "%.0f\n", s }' /proc/"$1"/task/*/schedstat; }

# Prints the hottest libraries and functions of a perf data file with their
# share of its samples; further arguments go to perf report (a filter).
hottest() {
  local data=$1
  shift
  perf report -q -i "$data" "$@" --no-children --sort dso,symbol --stdio 2>/dev/null |
    sed '/^$/d; s/ *\(- *\)*$//' >"$data.functions"
  echo "-- by library --"
  # Summed over the functions: perf's own library sort miscounts the
  # samples of a whole-machine recording filtered by process.
  awk '{ share[$2] += $1 } END {
    for (dso in share) if (share[dso] >= 1) printf "%9.2f%%  %s\n", share[dso], dso
  }' "$data.functions" | sort -rn
  echo "-- by function --"
  awk '$1 + 0 >= 0.7' "$data.functions" | head -40
}
