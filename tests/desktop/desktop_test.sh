#!/usr/bin/env bash
# Plays trials with the real program on one of the desktops people use and
# compares what the screen shows, pixel for pixel, with ptalvik-render's
# scene for the client size the desktop actually gave. The buttons are
# windows of the toolkit's own, so they are the only differences allowed.
# Usage: desktop_test.sh ROW PTALVIK PTALVIK-RENDER SCENE_DIFF [PTALVIK-REPORT PLOT_PROBE]
#   bare            an X server with no window manager; the screen exposed
#                   anew in a trial
#   backing_store   the same through the backing store, X shared memory
#                   switched off (PTALVIK_PRESENTER=backingstore)
#   openbox         the same under openbox
#   weston          a Wayland session (weston nested in X), Qt choosing its platform
#   dpi192          no window manager, a 192 dpi screen (Xft.dpi)
#   unmaximize      openbox: un-maximize a trial, maximize it again, GO again
#   shrink_waiting  openbox: shrink and enlarge the window before the first trial
#   quick_click     no window manager: a click on GO in a window that lost the
#                   focus, press and release back to back
#   record_bare     no window manager: a recorded session of three trials
#                   from seeded random starts, played twice, its file read
#                   with pandas (check_record.py), then reported and
#                   plotted by ptalvik-report, the plot probed (plot_probe)
#   record_openbox  the same under openbox
#   language_en     no window manager: a recorded session of one trial under
#                   LANGUAGE=en, every text read back by OCR (tesseract) in
#                   English, the scene otherwise ptalvik-render's
#   language_ja     the same under LANG=ja_JP.UTF-8, in the original Japanese
#   record_design   no window manager: a designed session, three conditions
#                   twice in the order the seed makes, each trial's screen
#                   compared with ptalvik-render's scene of its condition,
#                   the record checked (check_design_record.py)
#   record_wine     the same under openbox with the Windows programs under
#                   wine (PTALVIK and the others: scripts that start them
#                   there; scripts/test-windows.sh), which leave maximizing
#                   to the window manager; its plot probed where the
#                   Windows build draws one (PLOT_PROBE given)
set -euo pipefail

row=$1
program=$2
render=$3
scene_diff=$4
report=${5:-}
plot_probe=${6:-}
test_name=desktop_$row
source "$(dirname "$0")/../x_session.sh"
program_log=$work/ptalvik.log
# The summaries and reports compared below are the English ones; the
# language rows choose the language as a desktop does.
export PTALVIK_LANGUAGE=en

ppi=96
platform=xcb # Qt's, as the record names it
offset=0 # the left radius minus the right one, as the presses so far set it
figure=() # ptalvik-render's --design and --condition for a designed trial

shoot() { import -window root "$work/screen.png"; }

# --- where the window's client area is: $cx $cy $cw $ch on the screen -------

x_window() { xdotool search --name '^Form1$' | head -1; }

client_x() {
  local info
  info=$(xwininfo -id "$(x_window)")
  cx=$(awk '/Absolute upper-left X/ { print $NF }' <<<"$info")
  cy=$(awk '/Absolute upper-left Y/ { print $NF }' <<<"$info")
  cw=$(awk '/Width:/ { print $NF }' <<<"$info")
  ch=$(awk '/Height:/ { print $NF }' <<<"$info")
}

# weston's output fills its X window at the screen's origin; desktop-shell's
# panel takes the top, and Qt's own decoration frames the client area.
weston_output=1024x700
weston_panel=32
decoration_left=3 decoration_top=30 decoration_right=3 decoration_bottom=3
client_weston_maximized() {
  cx=$decoration_left
  cy=$((weston_panel + decoration_top))
  cw=$((${weston_output%x*} - decoration_left - decoration_right))
  ch=$((${weston_output#*x} - weston_panel - decoration_top - decoration_bottom))
}

# --- what the screen shows ---------------------------------------------------

# The boxes of pixels where the client area differs from ptalvik-render's
# scene for the client size and $offset, one "x y w h" a line. Each scene is
# drawn once, however often a check polls the screen.
scene_differences() {
  local width=${1:-$cw} height=${2:-$ch}
  local scene=$work/scene-${width}x${height}${offset}${figure[3]:-}.png
  [[ -s $scene ]] || "$render" --size "${width}x${height}" --offset "$offset" --ppi "$ppi" \
    "${figure[@]}" -o "$scene" || fail "ptalvik-render failed"
  if ((width != cw || height != ch)); then # the part of a larger scene the window shows
    convert "$scene" -crop "${cw}x${ch}+0+0" +repage "$work/scene-part.png"
    scene=$work/scene-part.png
  fi
  "$scene_diff" "$work/screen.png" "$cx" "$cy" "$scene" || fail "no scene to compare"
}

# The differences from the scene: Exit at the top-left corner and, where the
# client area reaches it, Show of the same size further along the top; after
# Show also the result line below them and GO back at 4 x Exit's height.
# Sets exit_w and exit_h.
matches_scene() {
  local shown=$1
  shift
  shoot
  local boxes
  boxes=$(scene_differences "$@")
  local x y w h first=1 show=0 result=0 go=0 other=0
  while read -r x y w h; do
    if ((first)); then
      ((x == 0 && y == 0)) || return 1
      exit_w=$w exit_h=$h first=0
    elif ((y == 0 && h == exit_h && x > exit_w && (w == exit_w || x + w == cw))); then
      show=$((show + 1))
    elif ((shown && x == 0 && y == 4 * exit_h && w == exit_w && h == exit_h)); then
      go=$((go + 1))
    elif ((shown && y >= exit_h && y + h <= 4 * exit_h && x >= exit_w)); then
      result=$((result + 1))
    else
      other=$((other + 1))
    fi
  done <<<"$boxes"
  ((!first && show <= 1 && other == 0)) || return 1
  ((!shown || (go == 1 && result >= 1)))
}

shows_trial() { matches_scene 0 "$@"; }
shows_result() { matches_scene 1 "$@"; }

# expect WHAT CHECK [SCENE_WIDTH SCENE_HEIGHT]
expect() {
  local what=$1 check=$2
  shift 2
  within 10 "$check" "$@" || {
    cp "$work/screen.png" "${TMPDIR:-/tmp}/$test_name-failed.png" 2>/dev/null || true
    fail "$what: not the scene at offset $offset with the controls the state has" \
      "(client ${cw}x${ch}+$cx+$cy; differing boxes: $(scene_differences "$@" | tr '\n' ';'))"
  }
}

ground=$(printf '#%02X%02X%02X' 239 239 239) # the window colour of Qt's palette

# Mostly the window colour, in the bottom-right corner too.
shows_ground() {
  shoot
  local share corner
  share=$(convert "$work/screen.png" -crop "${cw}x${ch}+${cx}+${cy}" +repage -fill black \
    +opaque "$ground" -fill white -opaque "$ground" -format '%[fx:int(100*mean)]' info:)
  corner=$(convert "$work/screen.png" -crop "1x1+$((cx + cw - 1))+$((cy + ch - 1))" +repage \
    -format '#%[hex:p{0,0}]' info:)
  ((share >= 80)) && [[ $corner == "$ground" ]]
}

# The Waiting screen: the window colour, and the prompt and both buttons
# inside the window, clear of its right and bottom edges.
shows_waiting() {
  shows_ground || return 1
  local w h x y
  read -r w h x y < <(convert "$work/screen.png" -crop "${cw}x${ch}+${cx}+${cy}" +repage \
    -fill white -opaque "$ground" -trim -format '%w %h %X %Y\n' info:)
  # From the label's top to the buttons' bottom is more than a third of
  # the window.
  ((h * 3 > ch && x + w < cw - 8 && y + h < ch - 8))
}

# --- the trial, the same on every desktop ------------------------------------

client=client_x

size_is_not() {
  "$client"
  [[ "$cw $ch" != "$1" ]]
}
# After GO or a change by the window manager: the client area's new size.
await_new_size() {
  within 10 size_is_not "$cw $ch" || fail "$1: the window kept its size ${cw}x${ch}"
  sleep 0.3 # the last of the window manager's configure events
  "$client"
}

start_trial() {
  "$client"
  expect "Waiting" shows_waiting
  press Return # GO holds the focus
  await_new_size "GO (Enter)"
  expect "GO (Enter)" shows_trial
}

# From a fresh trial at offset 0: keys, Tab, Show, a second GO, Exit.
play_trial() {
  press n n n n n m m
  offset=-3
  expect "5 N and 2 M" shows_trial

  # Tab puts the focus on Exit, where N does nothing; a second Tab on Show.
  press Tab n Tab space
  expect "Show" shows_result

  # Tab from the window itself reaches GO again; the offset carries over.
  press Tab Return
  expect "the second GO" shows_trial
  press m
  offset=-2
  expect "M in the second trial" shows_trial

  press Tab space # Exit
  expect_clean_exit "Exit (Tab, Space)"
}

# Whether the canvas's pixels live in memory shared with the X server, as the
# X shared-memory presenter makes them.
canvas_shared() { grep -q 'memfd:ptalvik-canvas' "/proc/$app/maps"; }

# How many X windows the form has inside it: the canvas's own alone, the
# controls being drawn in the form's window. As windows of their own, every
# move, show or hide of one would wait on the server.
child_windows() { xwininfo -children -id "$(x_window)" | awk '/ child(ren)?:$/ {print $1}'; }

has_window_manager() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }

start_openbox() {
  start_helper openbox openbox
  within 10 has_window_manager || fail "openbox did not start"
}

# Double-clicks the title bar, which toggles maximized under openbox.
toggle_maximized() {
  xdotool mousemove $((cx + cw / 2)) $((cy - 8)) click --repeat 2 --delay 100 1
  await_new_size "a double click on the title bar"
}

start_weston() {
  start_helper weston weston --backend=x11-backend.so --use-pixman --socket=ptalvik-test \
    --width="${weston_output%x*}" --height="${weston_output#*x}"
  within 10 test -S "$XDG_RUNTIME_DIR/ptalvik-test" || fail "weston did not start"
  export WAYLAND_DISPLAY=ptalvik-test
  within 10 weston_window_exists || fail "no weston window"
  within 10 weston_shell_drawn || fail "weston's shell drew nothing"
  # Keys typed on the X server go to weston, which passes them on. Weston
  # draws its own pointer: it rests on the panel, clear of any window.
  xdotool windowfocus --sync "$weston_window" mousemove 300 10
}
weston_window_exists() { weston_window=$(xdotool search --class '^Weston Compositor$' | head -1); }
weston_shell_drawn() {
  shoot
  (($(convert "$work/screen.png" -crop "${weston_output}+0+0" -format '%[fx:int(100*mean)]' info:) > 10))
}
# The window in the Waiting state: weston places it anywhere, so this only
# waits for that much of the window colour.
weston_shows_window() {
  shoot
  (($(convert "$work/screen.png" -crop "${weston_output}+0+0" +repage -fill black +opaque "$ground" \
    -fill white -opaque "$ground" -format '%[fx:int(mean*w*h)]' info:) > 435 * 300 * 3 / 4))
}

# --- a recorded session --------------------------------------------------------

lines_in() { [[ -f $1 ]] && (($(wc -l <"$1") == $2)); }

# After the session's last Show: the result line, and in GO's place the
# session's end; GO does not come back.
shows_session_end() {
  shoot
  local x y w h first=1 go=0 ended=0
  while read -r x y w h; do
    if ((first)); then
      ((x == 0 && y == 0)) || return 1
      exit_w=$w exit_h=$h first=0
    elif ((x == 0 && y == 4 * exit_h)); then
      go=$((go + 1))
    elif ((y >= 4 * exit_h && y < 6 * exit_h && x >= exit_w)); then
      ended=$((ended + 1))
    fi
  done <<<"$(scene_differences)"
  ((!first && go == 0 && ended >= 1))
}

# Three trials from seeded random starts, the first for practice, with the
# presses check_record.py is told of; then Exit. RECORD SUMMARY.
record_session() {
  program_args=(--record "$1" --participant P01 --session A --trials 3 --practice 1
    --start random --seed 7)
  program_out=$2
  start_program
  client_x
  press Return # GO
  await_new_size "GO (Enter)"
  press n n n m Tab Tab space # 3 N, 1 M, Show
  within 5 lines_in "$1" 2 || fail "no row after the first Show"
  press Tab Return m m m m n Tab Tab space
  within 5 lines_in "$1" 3 || fail "no row after the second Show"
  press Tab Return n Tab Tab space
  within 5 lines_in "$1" 4 || fail "no row after the third Show"
  offset=$(tail -1 "$1" | cut -d, -f8)
  expect "the session's end" shows_session_end
  xdotool mousemove $((cx + 20)) $((cy + 10)) click 1 # Exit
  expect_clean_exit Exit
}

# RECORD's right diameter, then each trial's left one ("p": practice), as
# plot_probe takes them. The labels the recorder writes hold no commas.
plot_dots() {
  awk -F, 'NR == 2 { printf "%s", $10 } NR > 1 { printf " %s%s", $9, ($4 == 1 ? "p" : "") }
    END { print "" }' "$1"
}

# The first session through ptalvik-report: its row, and where a plot_probe
# is given, its plot probed for the line and each trial's dot.
report_recorded_session() {
  [[ -n $report ]] || fail "no ptalvik-report given"
  local plot=()
  [[ -n $plot_probe ]] && plot=(--plot "$work/report.png")
  "$report" "${plot[@]}" "$work/first.csv" >"$work/report.txt" ||
    fail "ptalvik-report on the record failed"
  grep -q '^P01  *A  *2 ' "$work/report.txt" || fail "ptalvik-report printed $(cat "$work/report.txt")"
  [[ -n $plot_probe ]] || return 0
  cp "$work/report.png" "${TMPDIR:-/tmp}/$test_name-report.png" 2>/dev/null || true
  # shellcheck disable=SC2046 # one argument per dot
  "$plot_probe" "$work/report.png" $(plot_dots "$work/first.csv") ||
    fail "the plot of the record: $(plot_dots "$work/first.csv")"
}

play_recorded_sessions() {
  record_session "$work/first.csv" "$work/first.txt"
  cp "$work/screen.png" "${TMPDIR:-/tmp}/$test_name-end.png" 2>/dev/null || true
  record_session "$work/second.csv" "$work/second.txt"
  "$render" --size "${cw}x${ch}" --offset 0 --layout >"$work/layout.json"
  /usr/bin/python3 "$(dirname "$0")/check_record.py" "$work/first.csv" "$work/second.csv" \
    "$work/first.txt" "$work/layout.json" "$cw" "$ch" 7 "$platform" 3:1:0 1:4:0 1:0:0 ||
    fail "the record: $(cat "$work/first.csv")"
  report_recorded_session
}

# --- the texts, read back -----------------------------------------------------

# What tesseract reads in a box of the screen, X Y W H, as one line: scaled
# up twice, smoothly, on a white margin (the glyphs drawn to the pixel are
# too small for it as they are), spaces run together. LANG is tesseract's.
read_text() {
  local lang=$1 x=$2 y=$3 w=$4 h=$5
  convert "$work/screen.png" -crop "${w}x${h}+${x}+${y}" +repage -filter Lanczos -resize 200% \
    -bordercolor white -border 20 "$work/ocr.png"
  tesseract "$work/ocr.png" - -l "$lang" --psm 7 2>/dev/null | tr -s ' \n' ' ' | sed 's/^ //; s/ $//'
}

# Japanese as tesseract gives it back: without the spaces it puts between
# characters, the full-width Ｎ and Ｍ as N and M (NFKC), and ';' as the ':'
# it reads at this size. The pixels of that line are compared exactly
# with ptalvik-render's anyway.
as_read_in_japanese() {
  python3 -c 'import sys, unicodedata
print(unicodedata.normalize("NFKC", sys.argv[1]).replace(" ", "").replace(";", ":"))' "$1"
}

# English as tesseract gives it back: spaces run together, and none around
# '=', which it sometimes reads without them.
as_read_in_english() { tr -s ' ' <<<"$1" | sed 's/ *= */=/g'; }

# reads WHAT LANG EXPECTED X Y W H: the box shows EXPECTED first (what
# follows it, a button's caption, is not compared). How many spaces stand
# where is left to the pixel comparisons.
reads() {
  local what=$1 lang=$2 expected=$3
  shift 3
  local got
  got=$(read_text "$lang" "$@")
  if [[ $lang == jpn ]]; then
    got=$(as_read_in_japanese "$got") expected=$(as_read_in_japanese "$expected")
  else
    got=$(as_read_in_english "$got") expected=$(as_read_in_english "$expected")
  fi
  [[ $got == "$expected"* ]] || fail "$what: read '$got', not '$expected'"
}

# One recorded trial, every text read back in LANG: the prompt, the
# instruction line, the result line and the session's end. PROMPT KEYS
# RESULT END are what they should say, the diameters filled in.
session_in_language() {
  local lang=$1 prompt=$2 keys=$3 result=$4 ended=$5
  program_args=(--record "$work/language.csv" --participant P01 --trials 1)
  start_program
  client_x
  expect "Waiting" shows_waiting
  # The prompt: the label, above the buttons in the window's top half.
  reads "the prompt" "$lang" "$prompt" "$cx" "$cy" "$cw" $((ch / 2))
  press Return
  await_new_size "GO (Enter)"
  expect "GO (Enter)" shows_trial
  reads "the instruction line" "$lang" "$keys" $((cx + 2 * exit_w)) "$cy" $((cw - 2 * exit_w)) "$exit_h"
  press m m Tab Tab space # Show
  within 5 lines_in "$work/language.csv" 2 || fail "no row after Show"
  offset=2
  expect "the session's end" shows_session_end
  local left right
  left=$(tail -1 "$work/language.csv" | cut -d, -f9)
  right=$(tail -1 "$work/language.csv" | cut -d, -f10)
  reads "the result line" "$lang" "$(printf "$result" "$left" "$right")" \
    $((cx + exit_w)) $((cy + 2 * exit_h)) $((cw - exit_w)) $((2 * exit_h))
  reads "the session's end" "$lang" "$ended" \
    $((cx + exit_w)) $((cy + 4 * exit_h)) $((cw - exit_w)) $((2 * exit_h))
  cp "$work/screen.png" "${TMPDIR:-/tmp}/$test_name-end.png" 2>/dev/null || true
  xdotool mousemove $((cx + 20)) $((cy + 10)) click 1 # Exit
  expect_clean_exit Exit
}

# --- a designed session ---------------------------------------------------------

# The example design of the manual: a control without ring circles, the
# figure PTalvik always drew, and small ring circles near a reference that
# stands on the left.
write_design() {
  cat >"$work/design.csv" <<'END'
condition,reference_side,reference_ring_count,adjustable_ring_count,reference_ring_distance,reference_ring_radius
control,right,0,0,2.7,1.3
seed,right,6,6,2.7,1.3
near_left,left,6,6,1.9,0.6
END
}

# Each trial: its screen at GO against its condition's scene at its start,
# then the presses of `trial_presses` (N times, M times) and their screen,
# then Show. Three conditions twice, seed 11.
play_designed_session() {
  write_design
  local conditions=(control seed near_left) design_seed=11 repeat=2
  program_args=(--record "$work/design-record.csv" --participant P01
    --design "$work/design.csv" --repeat "$repeat" --seed "$design_seed")
  start_program
  client_x
  expect "Waiting" shows_waiting
  press Return
  await_new_size "GO (Enter)"
  local bases=() condition
  for condition in "${conditions[@]}"; do
    bases+=("$("$render" --size "${cw}x${ch}" --offset 0 --design "$work/design.csv" \
      --condition "$condition" --layout | awk -F'[:,]' '/"BaseRadius"/ { print $2 + 0 }')")
  done
  local plan
  plan=$(/usr/bin/python3 -c "import sys; sys.path.insert(0, '$(dirname "$0")/../support')
from start_sequence import expected_design
for c, s in expected_design($design_seed, [$(IFS=,; echo "${bases[*]}")], $repeat, 0): print(c, s)")
  local trial=0 index start smaller larger played=() keys k
  while read -r index start; do
    trial=$((trial + 1))
    figure=(--design "$work/design.csv" --condition "${conditions[index]}")
    offset=$start
    expect "trial $trial (${conditions[index]}) at GO" shows_trial
    smaller=$((trial % 3)) larger=$((trial % 2 + 1))
    keys=()
    for ((k = 0; k < smaller; k++)); do keys+=(n); done
    for ((k = 0; k < larger; k++)); do keys+=(m); done
    press "${keys[@]}"
    offset=$((start - smaller + larger))
    played+=("$smaller:$larger")
    expect "trial $trial (${conditions[index]}) after its presses" shows_trial
    press Tab Tab space # Show
    within 5 lines_in "$work/design-record.csv" $((trial + 1)) || fail "no row after Show $trial"
    if ((trial < ${#conditions[@]} * repeat)); then
      press Tab Return # GO
    fi
  done <<<"$plan"
  expect "the session's end" shows_session_end
  cp "$work/screen.png" "${TMPDIR:-/tmp}/$test_name-end.png" 2>/dev/null || true
  xdotool mousemove $((cx + 20)) $((cy + 10)) click 1 # Exit
  expect_clean_exit Exit
  /usr/bin/python3 "$(dirname "$0")/check_design_record.py" "$work/design-record.csv" \
    "$work/design.csv" "$design_seed" "$repeat" "$cw" "$ch" "${bases[@]}" -- "${played[@]}" ||
    fail "the record: $(cat "$work/design-record.csv")"
}

# --- the rows ----------------------------------------------------------------

case $row in
  bare | backing_store)
    if [[ $row == backing_store ]]; then
      export PTALVIK_PRESENTER=backingstore
    fi
    start_xvfb 1024x768
    start_program
    start_trial
    if [[ $row == bare ]]; then
      canvas_shared || fail "the canvas is not in memory shared with the X server"
      (($(child_windows) == 1)) || fail "the form holds $(child_windows) X windows, not the canvas's alone"
    else
      ! canvas_shared || fail "the canvas is shared with the X server though switched off"
    fi
    press m m
    offset=2
    expect "2 M" shows_trial
    # Uncovered, the window shows what the presses drew, not the toolkit's
    # copy from before them. The screen goes black under the window that
    # covers it, so that only a repaint brings the trial back.
    xrefresh -black
    sleep 0.3
    expect "uncovered" shows_trial
    press n n
    offset=0
    expect "2 N" shows_trial
    play_trial
    ;;
  openbox)
    start_xvfb 1024x768
    start_openbox
    start_program
    start_trial
    play_trial
    ;;
  dpi192)
    start_xvfb 1600x1000
    xrdb -merge <<<"Xft.dpi: 192"
    ppi=192
    start_program
    start_trial
    play_trial
    ;;
  weston)
    start_xvfb 1280x800
    start_weston
    # Qt's Wayland platform asks Mesa's EGL for buffers it then goes without:
    # Mesa unloads the driver it tried, and what the driver kept for good
    # shows as leaked. Only the slow unwinder reaches the EGL frames below
    # it, which the sanitizer's suppressions name.
    [[ -z ${ASAN_OPTIONS:-} ]] || export ASAN_OPTIONS="$ASAN_OPTIONS:fast_unwind_on_malloc=0"
    start_program weston_shows_window
    press Return
    client=client_weston_maximized
    client_weston_maximized
    expect "GO (Enter)" shows_trial
    play_trial
    ;;
  unmaximize)
    start_xvfb 1024x768
    start_openbox
    start_program
    start_trial
    read -r full_w full_h <<<"$cw $ch"
    press m m m
    offset=3
    expect "3 M" shows_trial
    toggle_maximized
    ((cw < full_w && ch < full_h)) || fail "a double click did not un-maximize (${cw}x${ch})"
    expect "un-maximized" shows_trial "$full_w" "$full_h"
    toggle_maximized
    ((cw == full_w && ch == full_h)) || fail "maximized again at ${cw}x${ch}, first ${full_w}x${full_h}"
    expect "maximized again" shows_trial
    toggle_maximized
    press Tab Tab space # Show, in the small window
    press Tab Return    # GO maximizes again and draws the trial anew
    await_new_size "GO after an un-maximize"
    ((cw == full_w && ch == full_h)) || fail "GO maximized to ${cw}x${ch}, first ${full_w}x${full_h}"
    expect "GO after an un-maximize" shows_trial
    press Tab space
    expect_clean_exit "Exit (Tab, Space)"
    ;;
  shrink_waiting)
    start_xvfb 1024x768
    start_openbox
    start_program
    client_x
    expect "Waiting" shows_waiting
    xdotool windowsize "$(x_window)" 300 200
    await_new_size "shrinking the window"
    expect "shrunk while Waiting" shows_ground
    xdotool windowsize "$(x_window)" 800 600
    await_new_size "enlarging the window"
    expect "enlarged while Waiting" shows_ground
    press Return
    await_new_size "GO (Enter)"
    expect "GO (Enter)" shows_trial
    play_trial
    ;;
  quick_click)
    start_xvfb 1024x768
    start_program
    client_x
    expect "Waiting" shows_waiting
    # Another client hides and shows the window: it no longer has the focus.
    xdotool windowunmap --sync "$(x_window)" windowmap --sync "$(x_window)"
    # GO, designed at 56,152 75 x 25, measures 61,165 81 x 27 in this font.
    xdotool mousemove $((cx + 61 + 40)) $((cy + 165 + 13)) click 1
    await_new_size "a click on GO"
    expect "GO (click)" shows_trial
    press n
    offset=-1
    expect "N after the click" shows_trial
    press space # the window holds the focus, not a button: nothing happens
    sleep 0.3
    kill -0 "$app" 2>/dev/null || fail "Space after the click ended the program"
    expect "Space after the click" shows_trial
    press Tab space
    expect_clean_exit "Exit (Tab, Space)"
    ;;
  record_bare)
    start_xvfb 1024x768
    play_recorded_sessions
    ;;
  record_openbox)
    start_xvfb 1024x768
    start_openbox
    play_recorded_sessions
    ;;
  language_en)
    unset PTALVIK_LANGUAGE
    export LANGUAGE=en
    start_xvfb 1024x768
    session_in_language eng "Press the GO button" "Key N --> smaller; key M --> larger" \
      "Left diameter = %s pixels Right diameter = %s pixels" \
      "Session over trials recorded = 1 Press the Exit button"
    ;;
  language_ja)
    export LANG=ja_JP.UTF-8
    unset PTALVIK_LANGUAGE LANGUAGE LC_ALL LC_MESSAGES
    start_xvfb 1024x768
    session_in_language jpn "GOボタンを押して下さい" "キーＮ --> 小さくなる; キーＭ --> 大きくなる" \
      "左円の直径 = %s ピクセル 右円の直径 = %s ピクセル" \
      "セッション終了 記録した試行数 = 1 Exitボタンを押して下さい"
    ;;
  record_design)
    start_xvfb 1024x768
    play_designed_session
    ;;
  record_wine)
    platform=windows
    start_xvfb 1024x768
    start_openbox
    play_recorded_sessions
    ;;
  *)
    fail "no such row: $row"
    ;;
esac
# Qt says nothing when all is well, on any platform.
[[ ! -s $program_log ]] || fail "the program wrote to stderr"
echo "$test_name: passed"
