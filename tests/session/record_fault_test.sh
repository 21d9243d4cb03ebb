#!/usr/bin/env bash
# A recorded session on a real X server when things go wrong: the program
# killed (SIGKILL) after its second Show or in the middle of a trial, and a
# disk that fills during the session. The rows of the trials that ended
# must all be there, whole, and nothing else.
# Usage: record_fault_test.sh ROW PTALVIK
#   kill_after_show  two trials, SIGKILL once the second row is written
#   kill_mid_trial   one trial, SIGKILL with N and M pressed in the second
#   full_disk        a small tmpfs of a mount namespace of its own, filled
#                    before a Show: the error box, the row on stderr, the
#                    earlier rows untouched, the next trial recorded
#   two_programs     two programs started at once on one new file, trials
#                    played in each in turn: one header, every row whole
set -euo pipefail

row=$1
program=$2
if [[ $row == full_disk && ${PTALVIK_OWN_MOUNTS:-} != 1 ]]; then
  # The tmpfs is mounted where only this test sees it.
  PTALVIK_OWN_MOUNTS=1 exec unshare -m --propagation private bash "$0" "$@"
fi
test_name=record_$row
source "$(dirname "$0")/../x_session.sh"
program_log=$work/ptalvik.log
record=$work/trials.csv
# The messages and the summary compared below are the English ones.
export PTALVIK_LANGUAGE=en

press() { xdotool key --delay 40 "$@"; }
lines_in() { [[ -f $1 ]] && (($(wc -l <"$1") == $2)); }

start_recording() {
  "$program" --record "$record" --participant P01 "$@" >"$work/stdout" 2>"$program_log" &
  app=$!
  within 10 ready_or_program_gone focused_on_program
  focused_on_program || fail "the window never took the keyboard"
  press Return # GO
  sleep 0.5
}

# Show, then GO for the next trial. Show is two Tabs from the window.
show() { press Tab Tab space; }
next_trial() {
  press Tab Return
  sleep 0.5
}

# Each line of the file has every column; each row the trial and final
# offset given, in order ("TRIAL:OFFSET" ...).
expect_rows() {
  /usr/bin/python3 - "$record" "$@" <<'PY' || fail "the file is not as expected: $(cat "$record")"
import csv, sys
path, wanted = sys.argv[1], [w.split(":") for w in sys.argv[2:]]
with open(path, newline="") as f:
    text = f.read()
assert text.endswith("\n"), "the file does not end in a line end"
rows = list(csv.DictReader(text.splitlines()))
assert all(None not in r and None not in r.values() and len(r) == 20 for r in rows), rows
got = [(r["trial"], r["final_offset"]) for r in rows if r["participant"] == "P01"]
assert got == [tuple(w) for w in wanted], (got, wanted)
PY
}

two_windows() { (($(xdotool search --onlyvisible --name '^Form1$' | wc -l) == 2)); }

killed() {
  kill -9 "$app"
  wait "$app" 2>/dev/null || true
  app=
}

case $row in
  kill_after_show)
    start_xvfb 1024x768
    start_recording
    press n n m
    show
    within 5 lines_in "$record" 2 || fail "no row after the first Show"
    next_trial
    press m m m
    show
    within 5 lines_in "$record" 3 || fail "no row after the second Show"
    killed
    expect_rows 1:-1 2:2
    ;;
  kill_mid_trial)
    start_xvfb 1024x768
    start_recording
    press n
    show
    within 5 lines_in "$record" 2 || fail "no row after the first Show"
    next_trial
    press m m n
    killed
    expect_rows 1:-1
    ;;
  full_disk)
    disk=$work/disk
    mkdir "$disk"
    mount -t tmpfs -o size=64k tmpfs "$disk"
    trap 'umount -l "$disk" || true; cleanup' EXIT
    record=$disk/trials.csv
    # An earlier session's rows, filling the file's first page to 30 bytes
    # short of its end: the next row needs a page the disk will not have.
    /usr/bin/python3 - "$record" <<'PY'
import sys
header = ("participant,session,trial,practice,started_at,response_ms,start_offset,final_offset,"
          "left_diameter_px,right_diameter_px,presses_smaller,presses_larger,presses_refused,"
          "client_width,client_height,screen_dpi,mm_per_px,platform,seed,version\n")
rows, trial = [header], 0
while sum(map(len, rows)) < 4096 - 30 - 200:
    trial += 1
    rows.append(f"P00,,{trial},0,2026-12-01T10:00:00.000Z,1500,0,0,116,116,0,0,0,1024,768,96,,xcb,,1.0\n")
pad = 4096 - 30 - sum(map(len, rows)) - len("P00,,,0\n") - len(str(trial + 1))
rows.append(f"P00,{'s' * pad},{trial + 1},0\n")
open(sys.argv[1], "w").write("".join(rows))
PY
    cp "$record" "$work/earlier.csv"
    start_xvfb 1024x768
    start_recording
    press m
    dd if=/dev/zero of="$disk/filler" bs=4k 2>/dev/null || true
    show
    # The error box, over the window, holding the keyboard.
    within 10 bash -c "xdotool search --onlyvisible --name '^Ptalvik$' >/dev/null" || fail "no error box"
    sleep 0.5
    import -window root "${TMPDIR:-/tmp}/record_full_disk.png"
    grep -q "trial 1 could not be recorded in $record: No space left on device" "$program_log" ||
      fail "stderr does not say which trial was lost"
    lost=$(grep -A1 'Its row, to add by hand:' "$program_log" | tail -1)
    [[ $lost == P01,,1,0,*,0,1,118,116,0,1,0,1024,768,* ]] || fail "the row on stderr is '$lost'"
    cmp -s "$record" "$work/earlier.csv" || fail "the earlier rows changed"
    # OK. With no window manager to hand the keyboard on, the box gets it
    # here, and the window gets it back after.
    xdotool search --onlyvisible --name '^Ptalvik$' windowfocus --sync
    press Return
    within 5 bash -c "! xdotool search --onlyvisible --name '^Ptalvik$' >/dev/null" || fail "the box stayed"
    xdotool windowfocus --sync "$(xdotool search --name '^Form1$' | head -1)"
    rm "$disk/filler"
    # The window, active again, has put the keyboard on a button: GO is
    # clicked where it stands, below the result line.
    xdotool mousemove 20 120 click 1
    sleep 0.5
    press n n
    show
    within 5 bash -c "(($(wc -l <"$work/earlier.csv") + 1 == \$(wc -l <'$record')))" ||
      fail "the next trial was not recorded"
    cmp -s "$record" "$work/earlier.csv" -n "$(stat -c %s "$work/earlier.csv")" ||
      fail "the earlier rows changed"
    tail -1 "$record" | grep -q '^P01,,2,0,.*,1,-1,114,116,2,0,0,' ||
      fail "the next trial's row is $(tail -1 "$record")"
    exit_through_exit_button
    grep -q "^Rows recorded in $record: 1 of 2$" "$work/stdout" || fail "summary: $(cat "$work/stdout")"
    ;;
  two_programs)
    start_xvfb 1024x768
    for participant in P01 P02; do
      "$program" --record "$record" --participant $participant >/dev/null 2>>"$program_log" &
      helpers+=($!)
    done
    within 10 two_windows || fail "two windows did not come up"
    # Without a window manager, the keyboard goes where it is put.
    windows=($(xdotool search --onlyvisible --name '^Form1$'))
    for trial in 1 2; do
      for window in "${windows[@]}"; do
        xdotool windowfocus --sync "$window"
        # The window, given the keyboard, puts it on GO.
        press Return
        press m m n Tab Tab space
      done
    done
    within 5 lines_in "$record" 5 || fail "not four rows: $(cat "$record")"
    /usr/bin/python3 - "$record" <<'PY' || fail "the file is not as expected: $(cat "$record")"
import csv, sys
lines = open(sys.argv[1], newline="").read().split("\n")
assert lines.pop() == "" and lines[0].startswith("participant,session,trial,"), lines
rows = list(csv.DictReader(lines))
assert len(rows) == 4 and all(len(r) == 20 and None not in r.values() for r in rows), rows
got = sorted((r["participant"], r["trial"], r["final_offset"]) for r in rows)
assert got == [("P01", "1", "1"), ("P01", "2", "2"), ("P02", "1", "1"), ("P02", "2", "2")], got
PY
    ;;
  *)
    fail "no such row: $row"
    ;;
esac
echo "$test_name: passed"
