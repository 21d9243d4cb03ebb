# Shared by the tests that run the real program on an X server of their own,
# and by the benchmark script. The sourcing script sets `test_name` and
# `program_log` (the file whose contents a failure shows), then calls
# start_xvfb WIDTHxHEIGHT.
work=$(mktemp -d)
xvfb=
app=

cleanup() {
  [[ -n $app ]] && kill "$app" 2>/dev/null || true
  [[ -n $xvfb ]] && kill "$xvfb" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "$test_name: $*" >&2
  [[ -s $program_log ]] && sed 's/^/  ptalvik: /' "$program_log" >&2
  [[ -s $work/xvfb.log ]] && sed 's/^/  Xvfb: /' "$work/xvfb.log" >&2
  [[ -n $xvfb ]] && ! kill -0 "$xvfb" 2>/dev/null && echo "  (the X server is no longer running)" >&2
  exit 1
}

# Polls a command every 50 ms until it succeeds or `seconds` have passed.
within() {
  local seconds=$1
  shift
  local deadline=$((SECONDS + seconds))
  until "$@"; do
    ((SECONDS < deadline)) || return 1
    sleep 0.05
  done
}

# A bare X server (no window manager) on a free display, which it picks itself.
# It counts as started only once a client reaches it and finds the screen size
# asked for, so the program never meets a display that is not (yet, or still)
# this server; a server that does not get there is replaced, twice at most.
start_xvfb() {
  unset QT_QPA_PLATFORM
  export XDG_RUNTIME_DIR=$work/runtime
  mkdir -p -m 700 "$XDG_RUNTIME_DIR"
  local attempt
  for attempt in 1 2 3; do
    : >"$work/display"
    Xvfb -displayfd 3 -screen 0 "$1x24" -nolisten tcp 3>"$work/display" 2>>"$work/xvfb.log" &
    xvfb=$!
    if within 10 test -s "$work/display"; then
      export DISPLAY=:$(cat "$work/display")
      within 5 screen_is "$1" && return 0
    fi
    echo "start $attempt: no answer on ${DISPLAY:-any display} with a $1 screen" >>"$work/xvfb.log"
    kill "$xvfb" 2>/dev/null || true
    wait "$xvfb" 2>/dev/null || true
    xvfb=
  done
  fail "Xvfb did not start"
}

screen_is() { [[ $(xdotool getdisplaygeometry 2>/dev/null) == "${1/x/ }" ]]; }

# Starts $program in the background as $app, its stderr in $program_log, and
# returns once its window holds the keyboard. A program that could not reach
# the X server at all (the server's failing, not the program's) is started
# once more.
start_program() {
  local attempt
  for attempt in 1 2; do
    "$program" >/dev/null 2>"$program_log" &
    app=$!
    within 10 window_up_or_program_gone
    focused_on_program && return 0
    kill -0 "$app" 2>/dev/null && fail "the window never took the keyboard"
    grep -q "could not connect to display" "$program_log" || fail "the program ended before its window took the keyboard"
    wait "$app" || true
    { cat "$program_log"; echo "program start $attempt: could not connect to $DISPLAY"; } >>"$work/xvfb.log"
  done
  fail "the program could not connect to the X server"
}

focused_on_program() { [[ $(xdotool getwindowfocus getwindowname 2>/dev/null) == Form1 ]]; }
window_up_or_program_gone() { focused_on_program || ! kill -0 "$app" 2>/dev/null; }

# Clicks Exit, which sits top-left during a trial, and expects the program
# (started in the background as $app) to end with exit code 0.
exit_through_exit_button() {
  xdotool mousemove 20 10 click 1
  within 10 bash -c "! kill -0 $app 2>/dev/null" || fail "Exit did not end the program"
  local status=0
  wait "$app" || status=$?
  app=
  ((status == 0)) || fail "exit code $status"
}
