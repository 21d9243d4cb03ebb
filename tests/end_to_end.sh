#!/usr/bin/env bash
# Runs the real program on a bare X server, with no window manager, plays one
# trial with the keyboard and the mouse, checks pixels of the screen and
# expects exit code 0. Usage: end_to_end.sh path/to/ptalvik
set -euo pipefail

program=$1
width=1024
height=768
test_name=end_to_end
source "$(dirname "$0")/x_session.sh"
program_log=$work/app.log

shoot() { import -window root "$work/screen.png"; }

# Darkest intensity (0 to 255) in the box at x y of size w h on the last shot.
darkest() {
  convert "$work/screen.png" -crop "$3x$4+$1+$2" +repage -colorspace Gray \
    -format '%[fx:int(255*minima)]' info:
}
dark_in() { (($(darkest "$@") < 64)); }
white_in() { (($(darkest "$@") == 255)); }
shot_shows() { shoot && "$@"; }

# Where the figures stand on a full screen, as the program computes them.
read -r left_x right_x center_y base pen < <(awk -v w=$width -v h=$height '
  function round(x,  r) { r = int(x); if (x - r > 0.5 || (x - r == 0.5 && r % 2)) r++; return r }
  BEGIN { l = round(w * 0.9 / 4); print l, round(w * 2.6 / 4), int(h / 2), round(l * 0.5 / 2), int(h / 200) }')

start_xvfb "${width}x${height}"

# Waiting: the window (at its designed place, 200,107) holds the keyboard
# and shows the prompt, which reaches much further right than "MsgLabel".
start_program
within 10 shot_shows dark_in 420 130 60 40 || fail "no prompt in the window"

# GO has the focus: Enter starts the trial on the whole screen.
xdotool key Return
within 10 shot_shows white_in $((width - 40)) $((height - 40)) 30 30 ||
  fail "GO did not fill the screen with a white ground"
dark_in $((right_x - 2)) $((center_y - base - 2)) 5 5 || fail "no right central circle"
white_in $((right_x - 2)) $((center_y - 2)) 5 5 || fail "right central circle not white inside"
white_in 90 40 500 60 || fail "a result line before Show"

# Five presses of N: the left central circle shrinks by five pixels of radius.
xdotool key n n n n n
shrunk() {
  dark_in $((left_x - base + 4)) $((center_y - 1)) 3 3 &&
    white_in $((left_x - base - 1 - pen / 2)) $((center_y - 2)) $((pen / 2 + 2)) 5
}
within 10 shot_shows shrunk || fail "N did not shrink the left circle"

# Tab twice reaches Show; Space presses it and the result line appears.
xdotool key Tab Tab space
within 10 shot_shows dark_in 90 40 500 60 || fail "Show wrote no result line"
dark_in $((right_x - 2)) $((center_y - base - 2)) 5 5 || fail "the right figure went away"

# Exit sits in the top-left corner.
exit_through_exit_button
echo "end_to_end: passed"
