#!/usr/bin/env bash
# A recorded session on a real X server when things go wrong: the program
# killed (SIGKILL) after its second Show or in the middle of a trial, and a
# disk that fills during the session. The rows of the trials that ended
# must all be there, whole, and nothing else.
# Usage: record_fault_test.sh ROW PTALVIK
#   kill_after_show  two trials, SIGKILL once the second row is written
#   kill_mid_trial   one trial, SIGKILL with N and M pressed in the second
#   full_disk        a small tmpfs of a mount namespace of its own, filled
#                    before a Show: the error box naming the file the row is
#                    kept in, the row there and on stderr, the earlier rows
#                    untouched; then a row that the data folder, made
#                    read-only, cannot keep either: the box holding the row;
#                    the next trial recorded, exit status 3
#   read_only        the record's folder made read-only between two trials:
#                    the row kept, the box naming where; writable again, the
#                    next trial recorded, exit status 3
#   two_programs     two programs started at once on one new file, trials
#                    played in each in turn: one header, every row whole
set -euo pipefail

row=$1
program=$2
if [[ $row == @(full_disk|read_only) && ${PTALVIK_OWN_MOUNTS:-} != 1 ]]; then
  # The mounts are made where only this test sees them.
  PTALVIK_OWN_MOUNTS=1 exec unshare -m --propagation private bash "$0" "$@"
fi
test_name=record_$row
source "$(dirname "$0")/../x_session.sh"
program_log=$work/ptalvik.log
record=$work/trials.csv
# The messages and the summary compared below are the English ones.
export PTALVIK_LANGUAGE=en
# PTalvik's own data folder, where the rows the record refuses are kept.
export XDG_DATA_HOME=$work/data
kept_folder=$XDG_DATA_HOME/PTalvik/ptalvik/unrecorded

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

# The error box's text, as a user copies it with Ctrl+C (with its details).
box_shown() { xdotool search --onlyvisible --name '^Ptalvik$' >/dev/null; }
box_text() {
  within 10 box_shown || fail "no error box"
  # With no window manager to hand the keyboard on, the box gets it here.
  xdotool search --onlyvisible --name '^Ptalvik$' windowfocus --sync
  press ctrl+c
  xclip -o -selection clipboard
}
# OK, and the keyboard back to the window, which has put it on a button:
# GO is clicked where it stands, below the result line.
close_box_and_go() {
  press Return
  within 5 bash -c "! xdotool search --onlyvisible --name '^Ptalvik$' >/dev/null" || fail "the box stayed"
  xdotool windowfocus --sync "$(xdotool search --name '^Form1$' | head -1)"
  xdotool mousemove 20 120 click 1
  sleep 0.5
}
# The row of trial $1 on stderr, after the line that says it was lost.
row_on_stderr() {
  grep -A1 "trial $1 could not be recorded in .*Its row, to add by hand:" "$program_log" | sed -n 2p
}
# Ends the session through Exit, whose status says a row was not recorded.
exit_with_rows_not_recorded() {
  xdotool mousemove 20 10 click 1
  within 10 bash -c "! kill -0 $app 2>/dev/null" || fail "Exit did not end the program"
  local status=0
  wait "$app" || status=$?
  app=
  ((status == 3)) || fail "exit code $status, not 3, with a row not recorded"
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
    mkdir "$disk" "$work/data"
    mount -t tmpfs -o size=64k tmpfs "$disk"
    trap 'umount -l "$disk" "$work/data" 2>/dev/null || true; cleanup' EXIT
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
    kept=$kept_folder/trials.csv
    text=$(box_text)
    import -window root "${TMPDIR:-/tmp}/record_full_disk.png"
    [[ $text == *"Trial 1 could not be recorded in $record: No space left on device. Its row has been kept in $kept; the session goes on."* ]] ||
      fail "the box says: $text"
    lost=$(row_on_stderr 1)
    [[ $lost == P01,,1,0,*,0,1,118,116,0,1,0,1024,768,* ]] || fail "the row on stderr is '$lost'"
    # The kept file: the record's header, then the row byte for byte.
    [[ $(cat "$kept") == "$(head -1 "$work/earlier.csv")"$'\n'"$lost" && $(tail -c 1 "$kept" | od -An -c) == *'\n' ]] ||
      fail "the kept file holds: $(cat "$kept")"
    cmp -s "$record" "$work/earlier.csv" || fail "the earlier rows changed"
    close_box_and_go
    # Now the data folder cannot keep the next row either: the box holds it.
    mount --bind -o ro "$work/data" "$work/data"
    press n
    show
    text=$(box_text)
    [[ $text == *"Trial 2 could not be recorded in $record: No space left on device. Its row could not be kept anywhere else either: cannot write to $kept: "*"(Read-only file system). Copy the row from the details below"* ]] ||
      fail "the box says: $text"
    lost=$(row_on_stderr 2)
    [[ $lost == P01,,2,0,*,1,0,116,116,1,0,0,1024,768,* && $text == *"$lost"* ]] ||
      fail "the box does not hold the row on stderr, '$lost': $text"
    umount "$work/data"
    (($(wc -l <"$kept") == 2)) || fail "the kept file changed: $(cat "$kept")"
    rm "$disk/filler"
    close_box_and_go
    press n n
    show
    within 5 bash -c "(($(wc -l <"$work/earlier.csv") + 1 == \$(wc -l <'$record')))" ||
      fail "the next trial was not recorded"
    cmp -s "$record" "$work/earlier.csv" -n "$(stat -c %s "$work/earlier.csv")" ||
      fail "the earlier rows changed"
    tail -1 "$record" | grep -q '^P01,,3,0,.*,0,-2,112,116,2,0,0,' ||
      fail "the next trial's row is $(tail -1 "$record")"
    exit_with_rows_not_recorded
    grep -qxF "Rows recorded in $record: 1 of 3" "$work/stdout" &&
      grep -qxF "Rows not recorded, kept in $kept: 1" "$work/stdout" &&
      grep -qxF "Rows not recorded and kept nowhere (each shown in its error box): 1" "$work/stdout" ||
      fail "summary: $(cat "$work/stdout")"
    ;;
  read_only)
    folder=$work/records
    mkdir "$folder"
    trap 'umount -l "$folder" 2>/dev/null || true; cleanup' EXIT
    record=$folder/trials.csv
    start_xvfb 1024x768
    start_recording
    press m
    show
    within 5 lines_in "$record" 2 || fail "no row after the first Show"
    # The folder, as a write-protected stick or a share turned read-only,
    # mounted over itself: the program's descriptor stays on the writable one.
    mount --bind -o ro "$folder" "$folder"
    next_trial
    press n
    show
    kept=$kept_folder/trials.csv
    text=$(box_text)
    [[ $text == *"Trial 2 could not be recorded in $record: the file is no longer writable (Read-only file system). Its row has been kept in $kept; the session goes on."* ]] ||
      fail "the box says: $text"
    lost=$(row_on_stderr 2)
    [[ $lost == P01,,2,0,*,1,0,116,116,1,0,0,1024,768,* ]] || fail "the row on stderr is '$lost'"
    [[ $(cat "$kept") == "$(head -1 "$record")"$'\n'"$lost" ]] || fail "the kept file holds: $(cat "$kept")"
    umount "$folder"
    close_box_and_go
    press m m
    show
    within 5 lines_in "$record" 3 || fail "the next trial was not recorded"
    expect_rows 1:1 3:2
    exit_with_rows_not_recorded
    grep -qxF "Rows not recorded, kept in $kept: 1" "$work/stdout" || fail "summary: $(cat "$work/stdout")"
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
