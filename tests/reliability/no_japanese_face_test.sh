#!/usr/bin/env bash
# The real program where fontconfig knows only DejaVu, which has no Japanese:
# it starts, runs a trial, ends on Exit with code 0, and writes exactly one
# line on stderr naming the texts it cannot show and the package that brings
# a face for them, in English, which that face shows (the Japanese of the
# window's language would be boxes too). With the usual fonts, or in English,
# it writes nothing.
# Usage: no_japanese_face_test.sh path/to/ptalvik
set -euo pipefail

program=$1
test_name=no_japanese_face
source "$(dirname "$0")/../x_session.sh"
program_log=$work/stderr
# The window in its own Japanese, whatever the machine's locale.
export PTALVIK_LANGUAGE=ja

# With the usual fonts: no complaint. The offscreen platform suffices here.
QT_QPA_PLATFORM=offscreen timeout 3 "$program" 2>"$work/stderr" >/dev/null || true
! grep -q fonts-ipafont-gothic "$work/stderr" || fail "complains although the usual fonts are there"

cat >"$work/fonts.conf" <<CONF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "fonts.dtd">
<fontconfig>
  <dir>/usr/share/fonts/truetype/dejavu</dir>
  <cachedir>$work/fontcache</cachedir>
</fontconfig>
CONF
export FONTCONFIG_FILE=$work/fonts.conf
fc-list | grep -qiv dejavu && fail "fontconfig still lists other fonts"

# In English every text is DejaVu's.
PTALVIK_LANGUAGE=en QT_QPA_PLATFORM=offscreen timeout 3 "$program" 2>"$work/stderr" >/dev/null || true
! grep -q fonts-ipafont-gothic "$work/stderr" || fail "complains in English: $(cat "$work/stderr")"

start_xvfb 800x600

start_program

# A trial: GO (Enter), keys, then Exit, which sits top-left during a trial.
xdotool key Return
sleep 0.5
xdotool key n n m
exit_through_exit_button

(($(wc -l <"$work/stderr") == 1)) || fail "not exactly one line on stderr"
for expected in fonts-ipafont-gothic "the prompt" "the key instructions" "the result line" \
  "the end of a session"; do
  grep -qF "$expected" "$work/stderr" || fail "stderr does not mention $expected"
done
echo "no_japanese_face: passed: $(cat "$work/stderr")"
