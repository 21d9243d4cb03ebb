#!/usr/bin/env bash
# ptalvik.exe refusing its command line under wine, on the X server the
# Windows tests run on: started as the Start menu or Explorer starts it,
# with no console and no standard streams, it shows the refusal in a box (its
# text read back as Ctrl+C copies it) and ends with status 2 once the box is
# closed; with stderr in a file, the refusal goes there and no box comes.
# Usage: unseen_refusal_test.sh PTALVIK.EXE
set -euo pipefail
program=$1
test_name=unseen_refusal
source "$(dirname "$0")/../../x_session.sh"
program_log=$work/ptalvik.log
export WINEDEBUG=${WINEDEBUG:--all} PTALVIK_LANGUAGE=en
[[ -n ${DISPLAY:-} ]] || fail "no X server to show the box on"

box_shown() { xdotool search --onlyvisible --name '^PTalvik$' >/dev/null 2>&1; }
ended() { ! kill -0 "$app" 2>/dev/null; }
status_of_app() {
  local status=0
  wait "$app" || status=$?
  app=
  echo "$status"
}

# `start /wait` hands the program no standard handles and no console.
wine start /wait /unix "$(realpath "$program")" --no-such-option </dev/null >/dev/null 2>&1 &
app=$!
within 30 box_shown || fail "no box"
box=$(xdotool search --onlyvisible --name '^PTalvik$' | head -1)
xdotool windowfocus --sync "$box" key ctrl+c
sleep 0.5
text=$(xclip -o -selection clipboard | tr -d '\r')
[[ $text == *"unknown option '--no-such-option' (see --help)"* ]] || fail "the box says: $text"
! ended || fail "the program ended before its box was closed"
xdotool windowfocus --sync "$box" key Return
within 10 ended || fail "OK did not end the program"
status=$(status_of_app)
((status == 2)) || fail "status $status, not 2"

# Where stderr reaches a file, it is told there alone.
wine "$program" --no-such-option </dev/null >/dev/null 2>"$program_log" &
app=$!
within 30 ended || fail "the program did not end with its stderr in a file"
status=$(status_of_app)
((status == 2)) || fail "status $status, not 2, with stderr in a file"
grep -qF "ptalvik: unknown option '--no-such-option' (see --help)" "$program_log" || fail "stderr: $(cat "$program_log")"
! box_shown || fail "a box came though stderr reached a file"
echo "$test_name: passed"
