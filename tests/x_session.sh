# Shared by the tests that run the real program on an X server of their own,
# and by the benchmark script. The sourcing script sets `test_name` and
# `program_log` (the file whose contents a failure shows), then calls
# start_xvfb WIDTHxHEIGHT.
work=$(mktemp -d)
xvfb=
app=
helpers=()

cleanup() {
  [[ -n $app ]] && kill "$app" 2>/dev/null || true
  local helper
  for helper in "${helpers[@]}"; do kill "$helper" 2>/dev/null || true; done
  [[ -n $xvfb ]] && kill "$xvfb" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "$test_name: $*" >&2
  [[ -s $program_log ]] && sed 's/^/  ptalvik: /' "$program_log" >&2
  local log
  for log in "$work"/*.log; do
    [[ -s $log && $log != "$program_log" ]] && sed "s/^/  $(basename "$log" .log): /" "$log" >&2
  done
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

# An X server on a free display, which it picks itself. -noreset: without it
# the server resets whenever its last client leaves, and a client that
# connects just then (the program, after a check of ours) is refused.
start_xvfb() {
  unset QT_QPA_PLATFORM WAYLAND_DISPLAY
  export XDG_RUNTIME_DIR=$work/runtime
  mkdir -p -m 700 "$XDG_RUNTIME_DIR"
  Xvfb -displayfd 3 -screen 0 "$1x24" -nolisten tcp -noreset \
    3>"$work/display" 2>"$work/xvfb.log" &
  xvfb=$!
  within 10 test -s "$work/display" || fail "Xvfb did not start"
  export DISPLAY=:$(cat "$work/display")
  within 5 screen_is "$1" || fail "no $1 screen on $DISPLAY"
}

screen_is() { [[ $(xdotool getdisplaygeometry 2>/dev/null) == "${1/x/ }" ]]; }

# Keys as a person types them, one after another.
press() { xdotool key --delay 40 "$@"; }
# A file's name as a Windows program under wine is given it; empty where
# wine cannot say.
windows_path() { winepath -w "$1" 2>/dev/null; }

# Runs a helper (a window manager, a compositor) in the background until the
# test ends; its output goes to NAME.log.
start_helper() {
  local name=$1
  shift
  "$@" >"$work/$name.log" 2>&1 &
  helpers+=($!)
}

# Starts $program in the background as $app, its stderr in $program_log, and
# returns once `ready` (by default: its window holds the keyboard) holds.
# Its arguments are those in `program_args`, its stdout goes to `program_out`.
program_args=()
program_out=/dev/null
start_program() {
  local ready=${1:-focused_on_program}
  "$program" "${program_args[@]}" >"$program_out" 2>"$program_log" &
  app=$!
  within 10 ready_or_program_gone "$ready"
  kill -0 "$app" 2>/dev/null || fail "the program ended before its window was up"
  "$ready" || fail "the window never took the keyboard"
}

focused_on_program() { [[ $(xdotool getwindowfocus getwindowname 2>/dev/null) == Form1 ]]; }
ready_or_program_gone() { "$1" || ! kill -0 "$app" 2>/dev/null; }

# Expects the program, started in the background as $app, to end within 10 s
# with exit code 0.
expect_clean_exit() {
  within 10 bash -c "! kill -0 $app 2>/dev/null" || fail "$1 did not end the program"
  local status=0
  wait "$app" || status=$?
  app=
  ((status == 0)) || fail "exit code $status after $1"
}

# Clicks Exit, which sits top-left during a trial.
exit_through_exit_button() {
  xdotool mousemove 20 10 click 1
  expect_clean_exit Exit
}
