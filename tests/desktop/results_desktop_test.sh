#!/usr/bin/env bash
# ptalvik-results on a desktop (openbox): started on a class's folder as a
# menu entry starts it (no terminal, the home folder's parent as its working
# folder), the participant's row read back from the screen by OCR
# (tesseract) and compared with ptalvik-report's figures of the same file;
# then a second participant's record written into the folder must be on the
# screen within 3 seconds.
# Usage: results_desktop_test.sh PTALVIK-RESULTS PTALVIK-REPORT
set -euo pipefail

results=$1
report=$2
test_name=desktop_results
source "$(dirname "$0")/../x_session.sh"
program_log=$work/results.log

header=participant,session,trial,practice,started_at,response_ms,start_offset,final_offset,left_diameter_px,right_diameter_px,presses_smaller,presses_larger,presses_refused,client_width,client_height,screen_dpi,mm_per_px,platform,seed,version
# A record of LABEL with one trial of each LEFT diameter given.
record() {
  local label=$1 trial=0 left
  shift
  echo "$header"
  for left in "$@"; do
    trial=$((trial + 1))
    echo "$label,,$trial,0,2027-01-03T15:30:0$trial.000Z,2100,-8,$(((left - 144) / 2)),$left,144,0,4,0,1920,1080,96,0.2646,xcb,7,1.0"
  done
}

folder=$work/class
mkdir "$folder"
record Anna 130 134 126 >"$folder/Anna.csv"

start_xvfb 1280x800
start_helper openbox openbox
has_window_manager() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
within 10 has_window_manager || fail "openbox did not start"
(cd / && exec setsid "$results" "$folder" --language en </dev/null >/dev/null 2>"$program_log") &
app=$!

results_window() { xdotool search --name '^PTalvik Results' 2>/dev/null | head -1; }
window_up() { [[ -n $(results_window) ]]; }
within 10 window_up || fail "no results window"

# The table's part of the window (its left half, above the problems panel)
# as tesseract reads it, from the screen shot in FILE.
table_text() {
  local info x y w h
  info=$(xwininfo -id "$(results_window)")
  x=$(awk '/Absolute upper-left X/ { print $NF }' <<<"$info")
  y=$(awk '/Absolute upper-left Y/ { print $NF }' <<<"$info")
  w=$(awk '/Width:/ { print $NF }' <<<"$info")
  h=$(awk '/Height:/ { print $NF }' <<<"$info")
  convert "$1" -crop "$((w / 2))x$((h * 3 / 4))+$x+$y" +repage -colorspace Gray \
    -filter Lanczos -resize 300% -bordercolor white -border 20 "$work/ocr.png"
  tesseract "$work/ocr.png" - -l eng --psm 6 2>/dev/null
}

# The row of participant LABEL as read: its line of the table.
row_read() { import -window root "$work/screen.png" && table_text "$work/screen.png" | grep -m1 "$1"; }

# Anna's figures, as the report prints them.
figure() {
  "$report" --format json "$folder/Anna.csv" 2>/dev/null |
    python3 -c 'import json, sys; print(json.load(sys.stdin, parse_float=str)["participants"][0][sys.argv[1]])' "$1"
}
mean_left=$(figure mean_left_diameter_px)
sd_left=$(figure sd_left_diameter_px)
keep_screen() { cp "$1" "${TMPDIR:-/tmp}/$test_name-failed.png" 2>/dev/null || true; }
within 20 row_read Anna >/dev/null || {
  keep_screen "$work/screen.png"
  fail "no row of Anna on the screen: $(table_text "$work/screen.png")"
}
line=$(row_read Anna)
[[ $line == *" $mean_left $sd_left"* ]] ||
  fail "Anna's row reads '$line', not its mean left diameter $mean_left and its SD $sd_left"

# A second record written into the folder as a session writes it, the
# screen shot every 100 ms meanwhile; read afterwards, so that the reading
# takes none of the 3 seconds.
written=$(date +%s%N)
record Jonas 140 142 >"$folder/Jonas.csv"
shots=()
while (($(date +%s%N) - written < 4000000000)); do
  # Named by the time the shot was complete: the row was there by then.
  import -window root "$work/shot.png"
  shot=$work/after-$(($(date +%s%N) - written)).png
  mv "$work/shot.png" "$shot"
  shots+=("$shot")
  sleep 0.1
done
for shot in "${shots[@]}"; do
  if table_text "$shot" | grep -q Jonas; then
    ns=${shot##*after-}
    ms=$((${ns%.png} / 1000000))
    ((ms <= 3000)) || fail "Jonas's row appeared only after $ms ms"
    echo "$test_name: Anna's row read as '$line'; Jonas's row on the screen ${ms} ms after it was written"
    # File, Quit by its shortcut (one chord: the menu's own keys race its
    # opening on a loaded machine); the reading thread ends with the window.
    xdotool windowactivate --sync "$(results_window)" key ctrl+q
    within 10 bash -c "! kill -0 $app 2>/dev/null" || fail "File, Quit did not end the program"
    status=0
    wait "$app" || status=$?
    app=
    ((status == 0)) || fail "exit code $status after File, Quit"
    exit 0
  fi
done
keep_screen "${shots[-1]}"
fail "Jonas's row not on the screen within 4 s: $(table_text "${shots[-1]}")"
