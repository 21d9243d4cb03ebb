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
#   record_wine     the same under openbox with the Windows programs under
#                   wine (PTALVIK and the others: scripts that start them
#                   there; scripts/test-windows.sh), which leave maximizing
#                   to the window manager; reported without the plot, which
#                   that build lacks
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

ppi=96
platform=xcb # Qt's, as the record names it
offset=0 # the left radius minus the right one, as the presses so far set it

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
  local scene=$work/scene-${width}x${height}${offset}.png
  [[ -s $scene ]] || "$render" --size "${width}x${height}" --offset "$offset" --ppi "$ppi" \
    -o "$scene" || fail "ptalvik-render failed"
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
press() { xdotool key --delay 40 "$@"; }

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
    else
      ! canvas_shared || fail "the canvas is shared with the X server though switched off"
    fi
    press m m
    offset=2
    expect "2 M" shows_trial
    # Uncovered, the window shows what the presses drew, not the toolkit's
    # copy from before them.
    xrefresh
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
