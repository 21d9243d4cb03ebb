# Sourced by the run_*_fuzz.sh scripts once they have filled $work/corpus:
# runs FUZZER for SECONDS with DICT, keeps a finding in $work/findings and
# fails the run on one. Usage: fuzz_run NAME FUZZER SECONDS DICT
fuzz_run() {
  local name=$1 fuzzer=$2 seconds=$3 dict=$4
  local source_dir
  source_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")/../../.." && pwd)
  mkdir -p "$work/findings"
  export LSAN_OPTIONS="suppressions=$source_dir/tests/sanitizer/lsan.supp:print_suppressions=0"
  export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
  "$fuzzer" "$work/corpus" -dict="$dict" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -artifact_prefix="$work/findings/" -print_final_stats=1 2>"$work/fuzz.log" || {
    tail -n 60 "$work/fuzz.log" >&2
    echo "$name: a finding, kept in $work/findings" >&2
    exit 1
  }
  grep -E '^stat::number_of_executed_units|^Done' "$work/fuzz.log" || true
}
