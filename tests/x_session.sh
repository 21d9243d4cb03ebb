# Shared by the tests that run the real program on an X server of their own.
# The sourcing script sets `test_name` and `program_log` (the file whose
# contents a failure shows), then calls start_xvfb WIDTHxHEIGHT.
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
start_xvfb() {
  unset QT_QPA_PLATFORM
  export XDG_RUNTIME_DIR=$work/runtime
  mkdir -m 700 "$XDG_RUNTIME_DIR"
  Xvfb -displayfd 3 -screen 0 "$1x24" -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
  xvfb=$!
  within 10 test -s "$work/display" || fail "Xvfb did not start"
  export DISPLAY=:$(cat "$work/display")
}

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
