#!/usr/bin/env bash
# ptalvik.exe under wine, on the X server the Windows tests run on, with its
# record file taken between two trials by a program that opens it without
# sharing (as Excel does): the error box names the file its row is kept in
# (read back as Ctrl+C copies it), that file holds the record's header and
# the row byte for byte, the next trial lands in the record once the file
# is free again, and the program ends with status 3.
# Usage: held_window_test.sh PTALVIK.EXE HOLD_WITHOUT_SHARING.EXE
set -euo pipefail
program=$1
holder=$2
test_name=held_window
source "$(dirname "$0")/../../x_session.sh"
program_log=$work/ptalvik.log
export WINEDEBUG=${WINEDEBUG:--all} PTALVIK_LANGUAGE=en
[[ -n ${DISPLAY:-} ]] || fail "no X server to run the window on"

lines_in() { [[ -f $1 ]] && (($(wc -l <"$1") == $2)); }
window_shown() { xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1; }
focus() { xdotool search --onlyvisible --name "^$1\$" | head -1 | xargs -I{} xdotool windowfocus --sync {}; }
# Show, two Tabs from the window; GO after a Show, one Tab and Return.
show() { press Tab Tab space; }
next_trial() {
  focus Form1
  press Tab Return
  sleep 0.5
}

# Each run names its own record, and so its own kept file in wine's
# %LOCALAPPDATA%, which the test takes away again.
record=$work/held-$(basename "$work").csv
name=$(windows_path "$record")
wine "$program" --record "$name" --participant P01 >"$work/stdout" 2>"$program_log" &
app=$!
within 30 window_shown Form1 || fail "no window"
focus Form1
press Return # GO
sleep 0.5
press m
show
within 10 lines_in "$record" 2 || fail "the first trial was not recorded"

# The holder takes the file (through fifos, as in record_calls_test.sh).
mkfifo "$work/hold.in" "$work/hold.out"
wine "$holder" <"$work/hold.in" >"$work/hold.out" 2>"$work/holder.log" &
holder_pid=$!
helpers+=("$holder_pid")
exec {hold_in}>"$work/hold.in" {hold_out}<"$work/hold.out"
echo "$name" >&"$hold_in"
IFS= read -r -t 60 answer <&"$hold_out" || fail "the holder could not take the file"
[[ ${answer%$'\r'} == held ]] || fail "the holder says $answer"

next_trial
press n
show
within 10 window_shown Ptalvik || fail "no error box"
focus Ptalvik
press ctrl+c
sleep 0.5
text=$(xclip -o -selection clipboard | tr -d '\r')
import -window root "${TMPDIR:-/tmp}/held_window.png"
wanted="Trial 2 could not be recorded in $name: it is open in another program (Excel?), which keeps others from writing to it. Its row has been kept in "
[[ $text == "$wanted"*'\PTalvik\ptalvik\unrecorded\'"$(basename "$record"); the session goes on." ]] ||
  fail "the box says: $text"
kept_name=${text#"$wanted"}
kept_name=${kept_name%; the session goes on.}
kept=$(winepath -u "$kept_name" 2>/dev/null)
trap 'rm -f "$kept"; cleanup' EXIT
lost=$(tr -d '\r' <"$program_log" | grep -A1 'trial 2 could not be recorded in' | sed -n 2p)
[[ $lost == P01,,2,0,*,1,0,116,116,1,0,0,* ]] || fail "the row on stderr is '$lost'"
[[ $(cat "$kept") == "$(head -1 "$record")"$'\n'"$lost" ]] || fail "the kept file holds: $(cat "$kept")"

exec {hold_in}>&- {hold_out}<&-
wait "$holder_pid"
press Return # OK
within 10 bash -c "! xdotool search --onlyvisible --name '^Ptalvik\$' >/dev/null 2>&1" || fail "the box stayed"
# The window, given the keyboard back, has put it on GO.
focus Form1
press Return
sleep 0.5
press m m
show
within 10 lines_in "$record" 3 || fail "the next trial was not recorded: $(cat "$record")"
tail -1 "$record" | grep -q '^P01,,3,0,.*,0,2,120,116,0,2,0,' || fail "the next row is $(tail -1 "$record")"
# Alt+F4, as Exit does: the window closes and the program ends.
focus Form1
press alt+F4
within 20 bash -c "! kill -0 $app 2>/dev/null" || fail "Alt+F4 did not end the program"
status=0
wait "$app" || status=$?
app=
((status == 3)) || fail "status $status, not 3, with a row not recorded"
summary=$(tr -d '\r' <"$work/stdout")
grep -qxF "Rows recorded in $name: 2 of 3" <<<"$summary" &&
  grep -qxF "Rows not recorded, kept in $kept_name: 1" <<<"$summary" || fail "summary: $summary"
echo "$test_name: passed"
