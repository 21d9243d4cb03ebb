#!/usr/bin/env bash
# Measures PTalvik against its performance targets and prints each figure
# beside its target. In-process figures come from Google Benchmark on Qt's
# offscreen platform (bench/window_bench.cpp); start-up and memory are timed
# on whole processes, PTalvik and a bare Qt program side by side on one X
# server of their own (bench/first_frame.cpp); and a key press is timed from
# outside, PTalvik and a bare Qt window that repaints one pixel per press
# (bench/floor_window.cpp) side by side on X servers of 1280 x 720, 3840 x
# 2160 and 7680 x 4320 (bench/key_press_cost.cpp); GO is timed from outside,
# Return to the trial on the screen, for PTalvik, a plain Qt program doing
# GO the obvious way (bench/plain_go.cpp) and the least any program pays
# (bench/go_limit.cpp) on the same three screens (bench/go_cost.cpp); the
# first press after GO, sent 50 ms after the trial is on the screen, is timed
# against a steady press at 3840 x 2160 and 7680 x 4320
# (bench/first_press.cpp); a key press is timed on Wayland, PTalvik and the
# same floor program side by side on weston's headless backend with its
# pixman renderer at 1280 x 720 and 3840 x 2160, weston given a keyboard by a
# module of ours (bench/weston_keys.cpp, bench/wayland_press_cost.cpp); and
# ptalvik-report is timed on a class of 30 participants of 20 trials each, and
# the results window on a folder of 1000 record files (bench/results_load.cpp);
# and forced-choice exposures of 100, 250 and 500 ms are timed from outside
# at 1280 x 720 and 3840 x 2160, each trial beside the time the program
# recorded (bench/exposure_time.cpp).
# Figures from outside are medians over the runs, with the runs' range.
# Exits 1 if a target is missed.
# Usage: bench/run.sh [rounds] [key rounds] [GO rounds] [exposure trials]
#   rounds: start-up rounds, 21 by default; key rounds: runs of 1000 presses
#   per program and screen, 3 by default (a run at 8K takes several seconds);
#   GO rounds: GOs per program and screen, 5 by default (each GO is a
#   program started, a GO and a second of quiet: the GO section took two
#   minutes, niced beside a load of about 4, of a whole run of seven and a
#   half); also the runs of the first press after GO per screen
#   The Wayland presses take the key rounds; at about 25 ms a press (weston
#   headless repaints at 60 Hz), a run of 1000 takes half a minute.
#   exposure trials: forced-choice trials per exposure and screen, one
#   session, 20 by default (a trial is its exposure and a 300 ms blank)
set -euo pipefail
cd "$(dirname "$0")/.."
rounds=${1:-21}
key_rounds=${2:-3}
go_rounds=${3:-5}
exposure_trials=${4:-20}

scripts/setup.sh bench
cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DPTALVIK_BENCH=ON >/dev/null
cmake --build build-bench -j"$(nproc)" --target window_bench geometry_bench bare_window \
  first_frame floor_window key_press_cost go_cost plain_go go_limit first_press wayland_press_cost \
  weston_keys ptalvik ptalvik-report results_load exposure_time >/dev/null

# The X server set-up (and the scratch directory, removed on exit) that the
# window tests use.
test_name=bench
program_log=
source tests/x_session.sh

# Ends the X server start_xvfb started, so that another can take its place.
stop_xvfb() {
  kill "$xvfb" && wait "$xvfb" || true
  xvfb=
  rm -f "$work/display"
}

median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
# The lowest and highest of the runs, as "low–high".
spread() { sort -g | awk 'NR == 1 { low = $1 } { high = $1 } END { printf "%s–%s", low, high }'; }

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
build-bench/bench/geometry_bench --benchmark_repetitions=3 --benchmark_report_aggregates_only=true \
  --benchmark_format=csv 2>/dev/null | grep '^"' >>"$work/window.csv"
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
stop_xvfb

# A key press from outside: 1000 presses per run, as the X server delivers
# them, on a screen of each size, the two programs taking turns.
echo "bench: key presses from outside, $key_rounds runs per program and screen..." >&2
floor=build-bench/bench/floor_window
presses=build-bench/bench/key_press_cost
screens=(1280x720 3840x2160 7680x4320)
for screen in "${screens[@]}"; do
  start_xvfb "$screen"
  for round in $(seq "$key_rounds"); do
    if ((round % 2)); then order=("$program" "$floor"); else order=("$floor" "$program"); fi
    for p in "${order[@]}"; do
      # program CPU µs per press, median µs from press to drawn, X server CPU µs per press
      "$presses" --server "$xvfb" "$p" >>"$work/$(basename "$p").$screen.keys"
    done
  done
  stop_xvfb
done

# GO from outside, Return to the trial on the screen: PTalvik, plain Qt and
# the limit on a screen of each size, taking turns.
echo "bench: GO from outside, $go_rounds runs per program and screen..." >&2
go_probe=build-bench/bench/go_cost
go_programs=("$program" build-bench/bench/plain_go build-bench/bench/go_limit)
for screen in "${screens[@]}"; do
  start_xvfb "$screen"
  for round in $(seq "$go_rounds"); do
    # Each round starts with the next program, so none always follows another.
    for i in 0 1 2; do
      p=${go_programs[(round + i) % 3]}
      expect=circles
      [[ $p == *go_limit ]] && expect=white
      # ms from Return to the trial shown, program CPU ms, X server CPU ms
      "$go_probe" --server "$xvfb" --expect "$expect" "$p" >>"$work/$(basename "$p").$screen.go"
    done
  done
  stop_xvfb
done

# The first press after GO, sent from outside 50 ms after the trial is on
# the screen, against a steady press in the same run: CPU of the program and
# the X server from the press until the screen is quiet.
echo "bench: the first press after GO, $go_rounds runs per screen..." >&2
first_screens=(3840x2160 7680x4320)
for screen in "${first_screens[@]}"; do
  start_xvfb "$screen"
  for round in $(seq "$go_rounds"); do
    # ms to drawn and CPU ms: first press, then the steady press's medians
    build-bench/bench/first_press --server "$xvfb" "$program" >>"$work/first.$screen"
  done
  stop_xvfb
done

# Forced-choice exposures: how long the figures stay on the screen from
# outside (X DAMAGE), trial by trial beside the time the program measured
# and recorded itself (shown_ms), a session per exposure and screen.
exposures=(100 250 500)
echo "bench: exposures of ${exposures[*]} ms, $exposure_trials trials each per screen..." >&2
exposure_screens=(1280x720 3840x2160)
for screen in "${exposure_screens[@]}"; do
  start_xvfb "$screen"
  # A fresh Xvfb's screen memory is made as it is first drawn: an untimed
  # trial first, so that the first timed one draws on a screen as a real
  # display's, whose memory is there already.
  rm -f "$work/exposure.csv"
  build-bench/bench/exposure_time --trials 1 "$program" --record "$work/exposure.csv" \
    --participant B --procedure constant --levels 0 --exposure-ms 100 >/dev/null \
    2>>"$work/exposure.log" || fail "the untimed exposure at $screen ended with status $?"
  for exposure in "${exposures[@]}"; do
    rm -f "$work/exposure.csv"
    # ms on the screen from outside, ms the two readings took, per trial
    build-bench/bench/exposure_time --trials "$exposure_trials" "$program" \
      --record "$work/exposure.csv" --participant B --procedure constant --levels 0 \
      --repeat "$exposure_trials" --exposure-ms "$exposure" --blank-ms 300 --seed 1 \
      >"$work/exposure.outside" 2>>"$work/exposure.log" ||
      fail "exposure_time at $screen, $exposure ms, ended with status $?"
    # and the ms the program recorded, trial by trial
    awk -F, 'NR == 1 { for (i = 1; i <= NF; i++) if ($i == "shown_ms") f = i; next } { print $f }' \
      "$work/exposure.csv" >"$work/exposure.recorded"
    (($(wc -l <"$work/exposure.recorded") == exposure_trials)) ||
      fail "the record of the $exposure ms exposures at $screen has not one row per trial"
    paste -d' ' "$work/exposure.outside" "$work/exposure.recorded" >"$work/exposure.$screen.$exposure"
  done
  stop_xvfb
done

# A key press on Wayland: weston headless with its pixman renderer, given a
# keyboard by our module, PTalvik and the floor taking turns as on X.
echo "bench: key presses on Wayland, $key_rounds runs per program and screen..." >&2
wayland_screens=(1280x720 3840x2160)
weston=
start_weston() {
  rm -f "$work/keys"
  PTALVIK_WESTON_KEYS=$work/keys weston --backend=headless-backend.so --use-pixman \
    --width="${1%x*}" --height="${1#*x}" --socket=ptalvik-bench --idle-time=0 \
    --modules="$PWD/build-bench/bench/weston_keys.so" >"$work/weston.log" 2>&1 &
  weston=$!
  helpers+=("$weston")
  within 10 test -S "$work/keys" || fail "weston did not start with its keys module"
}
stop_weston() { kill "$weston" && wait "$weston" || true; }
for screen in "${wayland_screens[@]}"; do
  start_weston "$screen"
  for round in $(seq "$key_rounds"); do
    if ((round % 2)); then order=("$program" "$floor"); else order=("$floor" "$program"); fi
    for p in "${order[@]}"; do
      # program CPU µs per press, median µs from press to repaint, compositor CPU µs per press
      env -u DISPLAY WAYLAND_DISPLAY=ptalvik-bench QT_QPA_PLATFORM=wayland \
        build-bench/bench/wayland_press_cost --keys "$work/keys" --compositor "$weston" "$p" \
        >>"$work/$(basename "$p").$screen.wayland"
    done
  done
  stop_weston
done

# A class's report: 30 participants of 20 trials each (2 of them practice),
# a file each, as the recorder writes them; eleven runs printing the table,
# eleven also drawing the plot.
echo "bench: ptalvik-report on a class of 30 participants x 20 trials..." >&2
mkdir "$work/class"
for p in $(seq -w 1 30); do
  awk -v p="$p" -v header="$(head -1 docs/sample-class/p01.csv)" 'BEGIN {
    srand(p); print header
    for (t = 1; t <= 20; t++) {
      start = (t % 2 ? -1 : 1) * int(2 + rand() * 23); final = -int(2 + rand() * 10)
      printf "P%s,,%d,%d,2026-12-15T09:00:%02d.000Z,%d,%d,%d,%d,144,%d,%d,0,1920,1080,96,0.2646,xcb,%d,1.0\n",
        p, t, (t <= 2), t, 4000 + int(rand() * 9000), start, final, 144 + 2 * final,
        (start > final ? start - final : 0), (final > start ? final - start : 0), 1000 + p
    }
  }' >"$work/class/p$p.csv"
done
report=build-bench/app/report/ptalvik-report
elapsed_ms() { # runs the command, prints its wall time in ms
  local start
  start=$(date +%s%N)
  "$@" >/dev/null || exit 1
  awk -v ns=$(($(date +%s%N) - start)) 'BEGIN { printf "%.1f\n", ns / 1e6 }'
}
for round in $(seq 11); do
  elapsed_ms "$report" "$work"/class/*.csv >>"$work/report.runs"
  elapsed_ms "$report" --plot "$work/class.png" "$work"/class/*.csv >>"$work/report_plot.runs"
done
report_ms=$(median <"$work/report.runs")
report_plot_ms=$(median <"$work/report_plot.runs")

# The results window on a folder of 1000 record files of 20 trials, each
# round a new window: Open to the table shown, and to the plot drawn after it.
echo "bench: ptalvik-results on a folder of 1000 record files..." >&2
QT_QPA_PLATFORM=offscreen build-bench/bench/results_load 7 >"$work/results.runs" 2>"$work/results.log" || {
  cat "$work/results.log" >&2
  exit 1
}
results_table_ms=$(cut -d' ' -f1 "$work/results.runs" | median)
results_plot_ms=$(cut -d' ' -f2 "$work/results.runs" | median)

missed=0
row() { # what, measured, target, met (1 or 0)
  local verdict=met
  ((${4})) || { verdict=MISSED; missed=1; }
  printf '| %s | %s | %s | %s |\n' "$1" "$2" "$3" "$verdict"
}
le() { awk -v a="$1" -v b="$2" 'BEGIN { print (a <= b) ? 1 : 0 }'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }
ms() { awk -v us="$1" 'BEGIN { printf "%.2f ms", us / 1000 }'; }
ms1() { printf '%.1f ms' "$1"; }
runs() { cut -d' ' -f"$2" "$work/$1" | spread; } # file, field
us() { awk -v ns="$1" 'BEGIN { printf "%.2f µs", ns / 1000 }'; }

press_720=$(figure KeyPress/w:1280/h:720 4)
press_4k=$(figure KeyPress/w:3840/h:2160 4)
press_8k=$(figure KeyPress/w:7680/h:4320 4)
changed_720=$(counter KeyPress/w:1280/h:720 changed)
changed_8k=$(counter KeyPress/w:7680/h:4320 changed)
flood=$(figure KeyFlood/w:3840/h:2160/iterations:10/manual_time 3)
flood_paints=$(counter KeyFlood/w:3840/h:2160/iterations:10/manual_time paints)
go_4k=$(figure Go/w:3840/h:2160/iterations:15/manual_time 3)
start_ratio=$(ratio "$start_program" "$start_bare")
memory_ratio=$(ratio "$memory_program" "$memory_bare")

echo
echo "Medians on $(nproc) cores, $(date -u +%Y-%m-%d), load average $(cut -d' ' -f1-3 /proc/loadavg)."
echo
echo '| what | measured | target | |'
echo '|---|---|---|---|'
row "one N or M press, handler plus the window update, at 3840 x 2160" \
  "$(printf '%.0f' "$press_4k") µs of CPU" "at most 300 µs" "$(le "$press_4k" 300)"
echo "|   (the same at 1280 x 720: $(printf '%.0f' "$press_720") µs, at 7680 x 4320: $(printf '%.0f' "$press_8k") µs; pixels a press changes: $(printf '%.0f' "$changed_720") and $(printf '%.0f' "$changed_8k")) | | | |"
# The floor: what the toolkit costs for a press that changes the screen.
keys() { cut -d' ' -f"$2" "$work/$1.$screen.keys" | median; } # program, field
for screen in "${screens[@]}"; do
  ours=$(keys ptalvik 1)
  floor_cpu=$(keys floor_window 1)
  key_ratio=$(ratio "$ours" "$floor_cpu")
  row "an N or M press at ${screen/x/ x } from outside, CPU over the floor's" \
    "$key_ratio ($(ms "$ours"); floor $(ms "$floor_cpu"))" "at most 1.5" "$(le "$key_ratio" 1.5)"
  echo "|   (press to drawn, median: $(ms "$(keys ptalvik 2)"), floor $(ms "$(keys floor_window 2)"); X server CPU per press: $(ms "$(keys ptalvik 3)"), floor $(ms "$(keys floor_window 3)"); program CPU µs per press over the runs: $(runs ptalvik.$screen.keys 1), floor $(runs floor_window.$screen.keys 1)) | | | |"
done
# The first press after GO against a steady press of the same run.
firsts() { cut -d' ' -f"$1" "$work/first.$screen" | median; } # field
for screen in "${first_screens[@]}"; do
  first_cpu=$(firsts 2) steady_cpu=$(firsts 4)
  first_ratio=$(ratio "$first_cpu" "$steady_cpu")
  measured="$first_ratio ($(ms1 "$first_cpu"); steady $(ms1 "$steady_cpu"))"
  if [[ $screen == 3840x2160 ]]; then
    row "the first press after GO at 3840 x 2160, sent 50 ms after the trial is shown, CPU of the program and X server over a steady press's" \
      "$measured" "at most 1.2" "$(le "$first_ratio" 1.2)"
  else
    echo "|   (the same at ${screen/x/ x }: $measured) | | | |"
  fi
  echo "|   (press to drawn: $(ms1 "$(firsts 1)"), steady $(ms1 "$(firsts 3)"); CPU ms over the runs: $(runs first.$screen 2), steady $(runs first.$screen 4)) | | | |"
done
# Wayland: the program and the compositor together, against the floor.
waykeys() { awk '{ print $1 + $3 }' "$work/$1.$screen.wayland" | "$2"; } # program, median or spread
for screen in "${wayland_screens[@]}"; do
  ours=$(waykeys ptalvik median) floor_cpu=$(waykeys floor_window median)
  wayland_ratio=$(ratio "$ours" "$floor_cpu")
  row "an N or M press at ${screen/x/ x } on Wayland (weston headless, pixman), CPU of the program and compositor over the floor's" \
    "$wayland_ratio ($(ms "$ours"); floor $(ms "$floor_cpu"))" "at most 1.5" "$(le "$wayland_ratio" 1.5)"
  echo "|   (press to repaint, median: $(ms "$(cut -d' ' -f2 "$work/ptalvik.$screen.wayland" | median)"), floor $(ms "$(cut -d' ' -f2 "$work/floor_window.$screen.wayland" | median)"); compositor CPU per press: $(ms "$(cut -d' ' -f3 "$work/ptalvik.$screen.wayland" | median)"), floor $(ms "$(cut -d' ' -f3 "$work/floor_window.$screen.wayland" | median)"); µs over the runs: $(waykeys ptalvik spread), floor $(waykeys floor_window spread)) | | | |"
done
# GO: PTalvik against plain Qt doing it the obvious way, and against the
# limit, one shared-memory put of a white screen.
gos() { cut -d' ' -f"$2" "$work/$1.$screen.go" | median; } # program, field
for screen in "${screens[@]}"; do
  ours=$(gos ptalvik 1) plain=$(gos plain_go 1) limit=$(gos go_limit 1)
  go_ratio=$(ratio "$ours" "$plain")
  limit_ratio=$(ratio "$ours" "$limit")
  row "GO at ${screen/x/ x } from outside, Return to the trial on the screen, over plain Qt's" \
    "$go_ratio ($(ms1 "$ours"); plain Qt $(ms1 "$plain"); limit $(ms1 "$limit"))" "at most 1.0" \
    "$(le "$go_ratio" 1.0)"
  if [[ $screen == 3840x2160 ]]; then
    row "GO at 3840 x 2160 from outside, over the limit's" "$limit_ratio" "at most 2.0" \
      "$(le "$limit_ratio" 2.0)"
    over_limit=
  else
    over_limit="; over the limit: $limit_ratio"
  fi
  echo "|   (CPU from Return to the screen settled: $(ms1 "$(gos ptalvik 2)"), plain Qt $(ms1 "$(gos plain_go 2)"), limit $(ms1 "$(gos go_limit 2)"); X server: $(ms1 "$(gos ptalvik 3)"), plain Qt $(ms1 "$(gos plain_go 3)"), limit $(ms1 "$(gos go_limit 3)")$over_limit; ms to the trial over the runs: $(runs ptalvik.$screen.go 1), plain Qt $(runs plain_go.$screen.go 1), limit $(runs go_limit.$screen.go 1)) | | | |"
done
# An exposure is met when every trial's figures stayed on the screen within
# one frame of a 60 Hz display (16.7 ms) of the time asked.
frame_ms=16.7
for screen in "${exposure_screens[@]}"; do
  for exposure in "${exposures[@]}"; do
    file=$work/exposure.$screen.$exposure
    off=$(awk -v t="$exposure" '{ d = $1 - t; d = d < 0 ? -d : d; if (d > m) m = d } END { print m + 0 }' "$file")
    apart=$(awk '{ d = $1 - $3; d = d < 0 ? -d : d; if (d > m) m = d } END { printf "%.1f", m }' "$file")
    row "a $exposure ms forced-choice exposure at ${screen/x/ x }, on the screen from outside (X DAMAGE), $(wc -l <"$file") trials" \
      "$(cut -d' ' -f1 "$file" | median) ms ($(runs "${file#"$work"/}" 1)); recorded by the program: $(cut -d' ' -f3 "$file" | median) ms ($(runs "${file#"$work"/}" 3))" \
      "every trial within $frame_ms ms of $exposure ms" "$(le "$off" "$frame_ms")"
    echo "|   (furthest from the time asked: $off ms; outside and recorded at most $apart ms apart; the readings that stamp a trial took up to $(cut -d' ' -f2 "$file" | sort -g | tail -1) ms) | | | |"
  done
done
# The geometry with the software extended type, which processors other than
# x86 use: a press places the left figure twice (the one it leaves, the one
# it draws).
place_software=$(figure PlaceFigure/software 4)
row "placing a figure with the software extended type (arm64 and others; a press places two)" \
  "$(us "$place_software") of CPU (long double: $(us "$(figure PlaceFigure/long_double 4)"))" \
  "at most 15 µs (two in a tenth of a press)" "$(le "$place_software" 15000)"
echo "|   (a layout, once per trial: $(us "$(figure Layout/software 4)"), long double: $(us "$(figure Layout/long_double 4)")) | | | |"
row "1000 key presses queued at once at 3840 x 2160, to the final scene painted" \
  "$(printf '%.1f' "$flood") ms, every press applied, $(printf '%.0f' "$flood_paints") paint" "at most 100 ms" "$(le "$flood" 100)"
row "GO at 3840 x 2160, to the painted scene" "$(printf '%.1f' "$go_4k") ms" "at most 25 ms" "$(le "$go_4k" 25)"
row "start-up to the first painted frame, whole process" \
  "$start_ratio ($(printf '%.0f' "$start_program") ms; bare Qt window $(printf '%.0f' "$start_bare") ms)" \
  "at most 1.25 x the bare program" "$(le "$start_ratio" 1.25)"
row "peak memory at the Waiting screen" \
  "$memory_ratio ($(awk -v k="$memory_program" 'BEGIN { printf "%.1f", k / 1024 }') MiB; bare Qt window $(awk -v k="$memory_bare" 'BEGIN { printf "%.1f", k / 1024 }') MiB)" \
  "at most 1.25 x the bare program" "$(le "$memory_ratio" 1.25)"
row "ptalvik-report, a class of 30 participants x 20 trials (30 files), whole process" \
  "$report_ms ms; with --plot class.png: $report_plot_ms ms" "at most 1000 ms" \
  "$(le "$report_plot_ms" 1000)"
row "ptalvik-results, a folder of 1000 record files x 20 trials, Open to the table shown (offscreen)" \
  "$results_table_ms ms ($(cut -d' ' -f1 "$work/results.runs" | spread)); the plot drawn after $results_plot_ms ms" \
  "at most 3000 ms" "$(le "$results_table_ms" 3000)"
exit "$missed"
