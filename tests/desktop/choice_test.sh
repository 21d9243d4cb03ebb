#!/usr/bin/env bash
# Forced-choice sessions with the real program on an X server without a
# window manager, answered through real key presses by a simulated observer
# (choice_observer.py) that reads each trial's test offset off the screen.
# Each trial's screen is compared, pixel for pixel, with ptalvik-render's
# scene for that offset (--choice); the buttons are the only differences
# allowed. The record is then checked by check_choice_record.py, and the
# observer's point of equality must lie within the interval ptalvik-report
# fits to its answers.
# Usage: choice_test.sh ROW PTALVIK PTALVIK-RENDER SCENE_DIFF PTALVIK-REPORT
#   constant   constant stimuli, two blocks, a pause after every 4 trials;
#              presses in the blanks and the pause, a key held down
#   staircase  two staircases, steps up and down apart, 2 reversals each
#   psi        the psi method, 8 trials
#   exposure   figures shown for 1.5 s, the time measured recorded
#   design     a design of two conditions, one of constant stimuli and one a
#              staircase, their trials interleaved from the seed
#   kill       SIGKILL after three answers: the three rows stay whole
#   order      the program's requests, read through xtrace: each trial's
#              answer buttons drawn before its figures
#   refusals   a level too small for this screen refused in a box, nothing
#              recorded; a forced-choice session refused on an adjustment
#              record and the reverse, and a bad level, each before any file
#              is touched
set -euo pipefail

row=$1
program=$2
render=$3
scene_diff=$4
report=$5
test_name=choice_$row
source "$(dirname "$0")/../x_session.sh"
program_log=$work/ptalvik.log
here=$(dirname "$0")
record=$work/choice.csv
observer_seed=17 pse=1.5 sigma=2.5 # the simulated observer's
export PTALVIK_LANGUAGE=en

shoot() { import -window root "$work/screen.png"; }
rows_in() { [[ -f $record ]] && (($(wc -l <"$record") == $1 + 1)); }

# The client area fills the screen: no window manager frames it.
read -r cw ch < <(echo 1024 768)

layout() {
  "$render" --size "${cw}x${ch}" --offset 0 --layout | awk -F'[:,]' -v key="\"$1\"" '$1 ~ key { print $2 + 0; exit }'
}

# The observer's reading of the screen: sets `measured` and `key`; fails
# where no trial is shown.
observe() {
  shoot
  convert "$work/screen.png" -crop "${cw}x1+0+$centre_y" +repage -depth 8 gray:"$work/row.gray"
  local seen
  seen=$(/usr/bin/python3 "$here/choice_observer.py" "$work/row.gray" "$left_x" "$right_x" \
    "$observer_seed" "$1" "$pse" "$sigma") || return 1
  read -r measured key <<<"$seen"
}

# The boxes where the screen differs from ptalvik-render's forced-choice
# scene at OFFSET: Exit at the top left, the answer buttons in the bottom
# corners, nothing else.
matches_scene() {
  local scene=$work/scene$1.png
  [[ -s $scene ]] || "$render" --size "${cw}x${ch}" --offset "$1" --choice -o "$scene" ||
    fail "ptalvik-render failed"
  scene_is "$scene"
}

# Whether the screenshot is SCENE but for the buttons.
scene_is() {
  local scene=$1
  local x y w h first=1 left=0 right=0 other=0
  while read -r x y w h; do
    if ((first)); then
      ((x == 0 && y == 0)) || return 1
      first=0
    elif ((x == 0 && y + h == ch)); then
      left=$((left + 1))
    elif ((x + w == cw && y + h == ch)); then
      right=$((right + 1))
    else
      other=$((other + 1))
    fi
  done <<<"$("$scene_diff" "$work/screen.png" 0 0 "$scene")"
  ((!first && left == 1 && right == 1 && other == 0))
}

# Whether anything but white lies in the box X Y W H of the screenshot.
drawn_in() {
  local w
  w=$(convert "$work/screen.png" -crop "${3}x${4}+${1}+${2}" +repage -fill white -fuzz 1% \
    -opaque white -trim -format '%w' info: 2>/dev/null)
  # -trim leaves a uniform image one pixel wide
  ((w > 1))
}

# The blank: white but for Exit.
shows_blank() {
  shoot
  ! drawn_in 100 0 $((cw - 100)) "$ch" && ! drawn_in 0 40 100 $((ch - 40))
}

# The pause: no figures, the pause's line below Exit and GO below it.
shows_pause() {
  ! observe 0 && drawn_in 100 40 400 50 && drawn_in 0 100 100 40 && ! drawn_in 0 200 "$cw" $((ch - 200))
}

# The session's end: no figures, its line at four times Exit's height.
shows_end() {
  ! observe 0 && drawn_in 100 100 600 40 && ! drawn_in 0 200 "$cw" $((ch - 200))
}

# After the exposure: the instruction line and the buttons, no figures.
shows_instruction_alone() {
  ! observe 0 && drawn_in 200 0 600 25 && drawn_in 0 $((ch - 30)) 60 30 &&
    ! drawn_in 0 40 "$cw" $((ch - 80))
}

# Waits for trial TRIAL, checks its screen against ptalvik-render's, and
# sets `measured` and `key` as the observer reads and answers it. The
# screenshot checked is the one the observer read, the first to show the
# figures: the buttons that answer them must be on the screen already.
await_trial() {
  local trial=$1
  within 10 observe "$trial" || fail "trial $trial never appeared"
  matches_scene "$measured" || {
    cp "$work/screen.png" "${TMPDIR:-/tmp}/$test_name-failed.png" 2>/dev/null || true
    fail "trial $trial: not ptalvik-render's scene at offset $measured (differing boxes:" \
      "$("$scene_diff" "$work/screen.png" 0 0 "$work/scene$measured.png" | tr '\n' ';'))"
  }
}

# Trial TRIAL answered as the observer would; its row on the disk before
# the next trial is drawn. Adds "OFFSET:KEY" to `answers`.
answer_trial() {
  await_trial "$1"
  press "$key"
  answers+=("$measured:$key")
  within 5 rows_in "$1" || fail "no row after the answer to trial $1"
}

# A press in the blank after an answer: no answer.
press_in_blank() {
  within 2 shows_blank || fail "no blank after trial $1"
  press Left
  shows_blank || fail "the blank after trial $1 ended before the press"
}

start_session() {
  program_args=(--record "$record" --participant P01 --session A "$@")
  program_out=$work/summary.txt
  start_program
  press Return # GO
}

# The session's end on the screen and in the summary, then Exit.
end_session() {
  within 5 shows_end || fail "no end of session on the screen"
  cp "$work/screen.png" "${TMPDIR:-/tmp}/$test_name-end.png" 2>/dev/null || true
  xdotool mousemove 20 10 click 1
  expect_clean_exit Exit
  [[ ! -s $program_log ]] || fail "the program wrote to stderr"
  local n=${#answers[@]}
  grep -qx "Rows recorded in $record: $n of $n" "$work/summary.txt" ||
    fail "the summary: $(cat "$work/summary.txt")"
}

check_record() {
  /usr/bin/python3 "$here/check_choice_record.py" "$record" "$@" -- "${answers[@]}" ||
    fail "the record: $(cat "$record")"
}

# The observer's PSE within the 95 % interval of the PSE ptalvik-report fits
# (of CONDITION's trials where given).
pse_covered() {
  "$report" --format json "$record" >"$work/report.json" || fail "ptalvik-report failed"
  /usr/bin/python3 - "$work/report.json" "$pse" "${1:-}" <<'END' || fail "the fit: $(cat "$work/report.json")"
import json, sys
fits = json.load(open(sys.argv[1]))["forced_choice"]["participants"]
fit = [f for f in fits if (f.get("condition") or "") == sys.argv[3]][0]
low, high = fit["pse_ci95_low_px"], fit["pse_ci95_high_px"]
sys.exit(0 if low is not None and low <= float(sys.argv[2]) <= high else 1)
END
}

# Exit code 2, the message, and FILE as it was (or still absent).
refused() {
  local file=$1 message=$2
  shift 2
  local before=absent status=0
  [[ -f $file ]] && before=$(sha256sum <"$file")
  "$program" "$@" >/dev/null 2>"$work/refusal.txt" || status=$?
  ((status == 2)) || fail "exit code $status for $*"
  grep -qF -- "$message" "$work/refusal.txt" || fail "the refusal of $*: $(cat "$work/refusal.txt")"
  (($(wc -l <"$work/refusal.txt") == 1)) || fail "more than one line for $*"
  local after=absent
  [[ -f $file ]] && after=$(sha256sum <"$file")
  [[ $before == "$after" ]] || fail "$file changed on $*"
}

# Sets `next` to "trial" where trial TRIAL is on the screen, "end" where
# the session's end is.
next_trial_or_end() {
  if observe "$1"; then
    next=trial
  elif shows_end; then
    next=end
  else
    return 1
  fi
}

# A designed condition's layout value: design_layout CONDITION KEY.
design_layout() {
  "$render" --size "${cw}x${ch}" --offset 0 --design "$work/design.csv" --condition "$1" \
    --layout | awk -F'[:,]' -v key="\"$2\"" '$1 ~ key { print $2 + 0; exit }'
}

# Which condition the screen shows, read as the observer reads it with
# each condition's centres and checked against that condition's scene;
# sets `condition`, `measured` and `key`, and `next` to "trial" or "end".
designed_trial_or_end() {
  local c name
  for c in "${conditions[@]}"; do
    name=${c%%:*}
    left_x=$(design_layout "$name" LeftCenterX) right_x=$(design_layout "$name" RightCenterX)
    centre_y=$(design_layout "$name" CenterY)
    observe "$1" || continue
    local scene=$work/scene-$name$measured.png
    [[ -s $scene ]] || "$render" --size "${cw}x${ch}" --offset "$measured" --choice \
      --design "$work/design.csv" --condition "$name" -o "$scene" || fail "ptalvik-render failed"
    if scene_is "$scene"; then
      condition=$name next=trial
      return 0
    fi
  done
  shows_end && next=end
}

start_xvfb "${cw}x${ch}"
left_x=$(layout LeftCenterX)
right_x=$(layout RightCenterX)
centre_y=$(layout CenterY)
base=$(layout BaseRadius)
answers=()

case $row in
  constant)
    start_session --procedure constant --levels -6:6:3 --repeat 2 --seed 7 --blank-ms 2500 \
      --break-every 4
    for trial in $(seq 1 10); do
      if ((trial == 3)); then
        # A key held down through the blank and into the next trial answers once.
        await_trial 3
        xdotool keydown Left
        sleep 3.5 # past the keyboard's repeat delay and the blank, well into trial 4
        xdotool keyup Left
        answers+=("$measured:Left")
        sleep 0.2
        rows_in 3 || fail "a key held down gave $(($(wc -l <"$record") - 4)) answers more"
        continue
      fi
      answer_trial "$trial"
      ((trial == 1)) && cp "$work/screen.png" "${TMPDIR:-/tmp}/$test_name-trial.png" 2>/dev/null
      if ((trial % 4 == 0)); then
        # The pause: a press is no answer; GO ends it.
        within 3 shows_pause || fail "no pause after trial $trial"
        cp "$work/screen.png" "${TMPDIR:-/tmp}/$test_name-pause.png" 2>/dev/null || true
        press Right
        sleep 0.5
        rows_in "$trial" || fail "a press in the pause was recorded"
        press Tab Return # GO, as after Show
      elif ((trial < 10)); then
        press_in_blank "$trial"
      fi
    done
    end_session
    check_record constant "$base" 7 -6,-3,0,3,6 2
    pse_covered
    ;;
  staircase)
    start_session --procedure staircase --levels -8,8 --steps 4,2/3,1 --reversals 2 \
      --max-trials 30 --seed 5 --blank-ms 200
    trial=1
    answer_trial 1
    # As many trials as the staircases take: each answer brings the next
    # trial or the session's end.
    while within 10 next_trial_or_end "$((trial + 1))" && [[ $next == trial ]]; do
      trial=$((trial + 1))
      answer_trial "$trial"
    done
    end_session
    check_record staircase "$base" 5 -8,8 4,2/3,1 2 30
    pse_covered
    ;;
  psi)
    start_session --procedure psi --levels -10,10 --trials 8 --blank-ms 200
    for trial in $(seq 1 8); do answer_trial "$trial"; done
    end_session
    check_record psi "$base" 8 -10 10
    pse_covered
    ;;
  exposure)
    # Long enough that a loaded machine's screen checks of trial 2 fit in it.
    start_session --procedure constant --levels 0,4 --seed 3 --exposure-ms 3000 --blank-ms 300
    await_trial 1
    within 6 shows_instruction_alone || fail "the figures stayed beyond their exposure"
    cp "$work/screen.png" "${TMPDIR:-/tmp}/$test_name-exposed.png" 2>/dev/null || true
    press Left
    answers+=("$measured:Left")
    within 5 rows_in 1 || fail "no row after an answer once the figures were gone"
    answer_trial 2 # at once, within the exposure
    end_session
    check_record exposure "$base" 3000
    ;;
  design)
    cat >"$work/design.csv" <<'END'
condition,reference_ring_count,adjustable_ring_count,procedure
control,0,0,constant
rings,6,6,staircase
END
    conditions=(control:constant rings:staircase)
    start_session --procedure constant --design "$work/design.csv" --levels -6,6 --repeat 2 \
      --steps 3,1 --reversals 1 --max-trials 12 --seed 4 --blank-ms 200
    trial=0
    while within 10 designed_trial_or_end "$((trial + 1))" && [[ $next == trial ]]; do
      trial=$((trial + 1))
      press "$key"
      answers+=("$measured:$key:$condition")
      within 5 rows_in "$trial" || fail "no row after the answer to trial $trial"
    done
    end_session
    described=()
    for c in "${conditions[@]}"; do described+=("$c:$(design_layout "${c%%:*}" BaseRadius)"); done
    check_record design 0 4 -6,6 2 3,1/3,1 1 12 "${described[@]}"
    pse_covered rings
    ;;
  kill)
    start_session --procedure constant --levels -4,0,4 --repeat 3 --seed 2 --blank-ms 200
    for trial in 1 2 3; do answer_trial "$trial"; done
    await_trial 4
    kill -KILL "$app"
    wait "$app" 2>/dev/null || true
    app=
    check_record constant "$base" 2 -4,0,4 3 partial
    ;;
  order)
    # The program alone talks to the X server through xtrace, on a display
    # number far above those the tests' servers take; the keys, the mouse
    # and the screenshots go to the server itself.
    # xtrace leaves its socket behind when it is stopped: the row takes the
    # first number without one, from a start of its own, and removes its
    # socket at the end.
    fake=
    for n in $(seq $((500 + $$ % 400)) 999); do
      [[ -e /tmp/.X11-unix/X$n ]] || { fake=$n && break; }
    done
    [[ -n $fake ]] || fail "no free display number for xtrace"
    start_helper xtrace xtrace -n -m 10000 -d "$DISPLAY" -D ":$fake" -o "$work/trace.txt" -k
    within 5 test -e "/tmp/.X11-unix/X$fake" || fail "xtrace did not start"
    real_program=$program
    program=env
    program_args=(DISPLAY=":$fake" "$real_program" --record "$record" --participant P01
      --session A --procedure constant --levels -4,0,4 --seed 2 --blank-ms 300)
    program_out=$work/summary.txt
    start_program
    program=$real_program
    press Return # GO
    for trial in 1 2 3; do answer_trial "$trial"; done
    end_session
    /usr/bin/python3 "$here/check_button_order.py" "$work/trace.txt" 3 ||
      fail "the answer buttons came after the figures"
    kill "${helpers[-1]}" && rm -f "/tmp/.X11-unix/X$fake"
    ;;
  refusals)
    # Bad levels: refused before any file is made.
    refused "$work/new.csv" "--levels '1:x'" --record "$work/new.csv" --participant P01 \
      --procedure constant --levels 1:x
    refused "$work/new.csv" "--reversals must be" --record "$work/new.csv" --participant P01 \
      --procedure staircase --levels -5,5 --steps 1 --reversals 0
    # A level that leaves the adjustable circle no pixel of radius here:
    # a box at the trial start, and nothing recorded.
    start_session --procedure constant --levels "-$base,0"
    within 10 xdotool search --name '^Ptalvik$' >/dev/null || fail "no box for the level"
    shoot
    cp "$work/screen.png" "${TMPDIR:-/tmp}/$test_name-box.png" 2>/dev/null || true
    rows_in 0 || fail "the refused level left $(cat "$record")"
    xdotool key Return # the box's OK
    sleep 0.3
    xdotool mousemove 20 10 click 1
    expect_clean_exit "Exit after the box"
    rows_in 0 || fail "after the box: $(cat "$record")"
    # Each kind of record refuses the other, changing nothing. The
    # adjustment record's header is the one ptalvik writes.
    program_args=(--record "$work/adjustment.csv" --participant P01)
    program_out=/dev/null
    start_program
    kill "$app"
    wait "$app" 2>/dev/null || true
    app=
    refused "$work/adjustment.csv" "holds the trials of adjustment" --record \
      "$work/adjustment.csv" --participant P01 --procedure constant --levels 0,1
    refused "$record" "holds forced-choice answers" --record "$record" --participant P01
    ;;
  *)
    fail "no such row: $row"
    ;;
esac
echo "$test_name: passed"
