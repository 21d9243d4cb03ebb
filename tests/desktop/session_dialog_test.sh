#!/usr/bin/env bash
# A class's session without a command line, under openbox, driven with
# xdotool alone as a person would: ptalvik --session-dialog as the menu entry
# starts it, the participant typed, Enter, three trials with the keys, Exit;
# then the summary window, read back by OCR, the results window opened from
# it, and the record in the Documents folder. Then Escape on a second
# dialog, which leaves nothing behind.
# Usage: session_dialog_test.sh ROW PTALVIK PTALVIK-RESULTS [LAUNCHER]
#   en        English, participant P01, session A
#   ja        Japanese, participant 山田 typed as text
#   constant  English, P01, session A, forced choice by constant stimuli
#             chosen in the dialog: three levels, answered with Left and Right
#   wine      as en with PTALVIK a ptalvik.exe and PTALVIK-RESULTS a
#             ptalvik-results.exe under wine, started through LAUNCHER,
#             ptalvik-session.exe, as the Start menu's entry starts it, in a
#             wine of the row's own (WINEPATH naming Qt's DLLs:
#             scripts/test-windows.sh); the results window's row read back
#             by OCR
set -euo pipefail
export LC_ALL=C.UTF-8 # characters, not bytes, in the participant's name

row=$1
test_name=session_dialog_$row
source "$(dirname "$0")/../x_session.sh"
program_log=$work/ptalvik.log
# The summary window looks for ptalvik-results beside ptalvik, as installed.
mkdir -p "$work/bin"
export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config
mkdir -p "$HOME"
folder=$HOME/Documents/PTalvik
if [[ $row == wine ]]; then
  cp "$2" "$work/bin/ptalvik.exe"
  cp "$3" "$work/bin/ptalvik-results.exe"
  cp "$4" "$work/bin/ptalvik-session.exe"
  printf '#!/bin/sh\nexec wine "%s" "$@"\n' "$work/bin/ptalvik-session.exe" >"$work/bin/ptalvik"
  chmod +x "$work/bin/ptalvik"
  # A wine of the row's own: its Documents are $HOME (wineboot links them),
  # its registry (the dialog's settings) starts empty.
  export WINEPREFIX=$work/wine WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
  folder=$HOME/PTalvik
else
  cp "$2" "$work/bin/ptalvik"
  cp "$3" "$work/bin/ptalvik-results"
fi
program=$work/bin/ptalvik

procedure=adjustment
case $row in
  en) language=en participant=P01 ;;
  ja) language=ja participant=山田 ;;
  constant) language=en participant=P01 procedure=constant ;;
  wine) language=en participant=P01 ;;
  *) fail "no row $row" ;;
esac

shoot() { import -window root "$work/screen.png"; }
keep_shot() { cp "$work/screen.png" "${TMPDIR:-/tmp}/$test_name-$1.png" 2>/dev/null || true; }

# The program's visible top-level window that is not the trial's: the
# dialog or the summary. Sets `window`. (Wine's windows are found by their
# names: their process is wine's.)
other_window() {
  local id search=(--pid "$app")
  [[ $row != wine ]] || search=(--name '^PTalvik: ')
  for id in $(xdotool search --onlyvisible "${search[@]}" 2>/dev/null); do
    [[ $(xdotool getwindowname "$id") != Form1 ]] || continue
    [[ $(xdotool getwindowname "$id") == "$1"* ]] || continue
    window=$id
    return 0
  done
  return 1
}
focused_on() { [[ $(xdotool getwindowfocus 2>/dev/null) == "$window" ]]; }
geometry() {
  local info
  info=$(xwininfo -id "$1")
  wx=$(awk '/Absolute upper-left X/ { print $NF }' <<<"$info")
  wy=$(awk '/Absolute upper-left Y/ { print $NF }' <<<"$info")
  ww=$(awk '/Width:/ { print $NF }' <<<"$info")
  wh=$(awk '/Height:/ { print $NF }' <<<"$info")
}
rows_in() { [[ -f $1 ]] && (($(wc -l <"$1") == $2 + 1)); }
record_file() { compgen -G "$folder/*.csv" | head -1; }

has_window_manager() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }

start_xvfb 1024x768
start_helper openbox openbox
within 10 has_window_manager || fail "openbox did not start"
if [[ $row == wine ]]; then
  wineboot -i >/dev/null 2>&1
  # A crash prints its backtrace and ends the program: no dialog to wait on.
  wine reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0 /f >/dev/null
  wineserver -w
fi

# --- the dialog ----------------------------------------------------------------
# Keys for the participant's characters outside the keyboard's map, mapped
# before the program starts: xdotool would otherwise map each to a spare key
# while it types, and the program may read the key before it learns the new
# map, and lose the character.
spare=(93 97 103 120)
keys=()
for ((i = 0; i < ${#participant}; i++)); do
  character=${participant:i:1}
  [[ $character == [[:alnum:]] && $(printf '%d' "'$character") -lt 128 ]] && continue
  ((${#keys[@]} < ${#spare[@]})) || fail "more characters than spare keys"
  keys+=("keycode ${spare[${#keys[@]}]} = $(printf 'U%04X' "'$character")")
done
for key in "${keys[@]}"; do xmodmap -e "$key"; done
program_args=(--session-dialog --language "$language")
# The Start menu's launcher adds --session-dialog itself.
[[ $row != wine ]] || program_args=(--language "$language")
program_out=$work/summary.txt
"$program" "${program_args[@]}" >"$program_out" 2>"$program_log" &
app=$!
within 20 other_window "" || fail "no dialog"
within 10 focused_on || fail "the dialog does not hold the keyboard"
dialog=$window
# The participant's field has the focus; Tab to the session, then past the
# folder and its Browse to the procedure, and on to the trials (or, with
# constant stimuli chosen by Down, to its levels and its blank).
xdotool type --delay 60 "$participant"
press Tab
xdotool type --delay 60 A
press Tab Tab Tab
if [[ $procedure == constant ]]; then
  press Down Tab
  xdotool type --delay 60 -- -4,0,4
  press Tab
  xdotool type --delay 60 300
else
  press Tab
  xdotool type --delay 60 3
fi
sleep 0.3
shoot
keep_shot dialog
press Return
within 20 focused_on_program || {
  shoot
  keep_shot no-start
  fail "Enter did not start the session"
}
[[ -n $(record_file) ]] || fail "no record file in $folder at Start"

# --- three trials ---------------------------------------------------------------
form=$(xdotool search --name '^Form1$' | head -1)
geometry "$form"
waiting="$ww $wh"
size_changed() { geometry "$form" && [[ "$ww $wh" != "$waiting" ]]; }
press Return # GO
within 20 size_changed || fail "GO did not maximize the window"
sleep 0.3 # the window manager's last configure events
if [[ $procedure == constant ]]; then
  # An answer pressed in the blank is not taken: pressed again until its
  # row is there, never sooner than the row before it could be seen.
  answers=(Left Right Left)
  for ((i = 0; i < 3; i++)); do
    for ((tries = 0; tries < 15; tries++)); do
      press "${answers[i]}"
      sleep 0.7
      rows_in "$(record_file)" $((i + 1)) && break
    done
    rows_in "$(record_file)" $((i + 1)) || fail "no row after answer $((i + 1))"
  done
else
  press n n n m Tab Tab space # Show
  within 10 rows_in "$(record_file)" 1 || fail "no row after the first Show"
  press Tab Return m m Tab Tab space
  within 10 rows_in "$(record_file)" 2 || fail "no row after the second Show"
  press Tab Return n Tab Tab space
  within 10 rows_in "$(record_file)" 3 || fail "no row after the third Show"
fi
geometry "$form"
xdotool mousemove $((wx + 20)) $((wy + 10)) click 1 # Exit

# --- the summary ------------------------------------------------------------------
within 20 other_window "" || fail "no summary window after Exit"
[[ $window != "$dialog" ]] || fail "the dialog came back"
summary=$window
within 10 focused_on || fail "the summary window does not hold the keyboard"
sleep 0.3
shoot
keep_shot summary
record=$(record_file)
name=$(basename "$record")
[[ $name =~ ^${participant}_A_[0-9]{4}-[0-9]{2}-[0-9]{2}_[0-9]{4}\.csv$ ]] ||
  fail "the record is named $name"
rows_in "$record" 3 || fail "the record: $(cat "$record")"
[[ $(cut -d, -f1,2 "$record" | tail -n +2 | sort -u) == "$participant,A" ]] ||
  fail "rows of another participant or session: $(cat "$record")"
if [[ $procedure == constant ]]; then
  # The forced-choice record: the procedure and each answer as pressed.
  column() { awk -F, -v name="$1" 'NR == 1 { for (i = 1; i <= NF; i++) if ($i == name) c = i; next } { print $c }' "$record"; }
  [[ $(column procedure | sort -u) == constant ]] || fail "not a constant-stimuli record: $(cat "$record")"
  [[ $(column answer | tr '\n' ' ') == "left right left " ]] || fail "the answers: $(cat "$record")"
  [[ $(column test_offset | sort -n | tr '\n' ' ') == "-4 0 4 " ]] || fail "the levels: $(cat "$record")"
fi
# The summary on standard output, and the window's read back in its language
# (tesseract puts spaces between Japanese characters: they are dropped).
if [[ $row == wine ]]; then
  recorded="Rows recorded in C:\\users\\$(id -un)\\Documents\\PTalvik\\$name: 3 of 3" ocr=eng
  # The button's words in wine's serif face read back poorly: the results
  # window it opens, below, shows it works.
  shown=("Trials: 3" "Rows recorded in" "of 3")
elif [[ $procedure == constant ]]; then
  recorded="Rows recorded in $record: 3 of 3" ocr=eng
  shown=("Answers: 3" "Rows recorded in" "of 3" "Open the results window")
elif [[ $language == en ]]; then
  recorded="Rows recorded in $record: 3 of 3" ocr=eng
  shown=("Trials: 3" "Rows recorded in" "of 3" "Open the results window")
else
  recorded="$record に記録した行: 3 行中 3 行" ocr=jpn
  shown=("試行数:3" "記録した行" "3行中3行" "結果ウィンドウを開く")
fi
grep -qF "$recorded" "$program_out" || fail "ptalvik printed $(cat "$program_out")"
geometry "$summary"
convert "$work/screen.png" -crop "${ww}x${wh}+${wx}+${wy}" +repage -filter Lanczos \
  -resize 200% "$work/ocr.png"
tesseract "$work/ocr.png" - -l "$ocr" 2>/dev/null | tr -s ' \n' ' ' >"$work/read.txt"
[[ $language == en ]] || sed -i 's/ //g' "$work/read.txt"
for expected in "${shown[@]}"; do
  grep -qF "$expected" "$work/read.txt" || fail "the summary window reads: $(cat "$work/read.txt")"
done

if [[ $row == wine ]]; then
  # Tab from Close to the results button, Space: the results window on the
  # folder, found by its title (its process is wine's), the participant's
  # row read back.
  press Tab space
  wine_results() { results=$(xdotool search --onlyvisible --name '^PTalvik Results: ' | head -1) && [[ -n $results ]]; }
  within 60 wine_results || fail "no results window"
  reads_row() {
    shoot
    geometry "$results"
    convert "$work/screen.png" -crop "$((ww / 2))x${wh}+${wx}+${wy}" +repage -filter Lanczos \
      -resize 200% "$work/ocr.png"
    tesseract "$work/ocr.png" - -l eng --psm 6 2>/dev/null | tr -s ' \n' ' ' >"$work/read.txt"
    grep -qF "A 3 $mean " "$work/read.txt"
  }
  # The session's row as the report has it: session A, 3 trials, the mean
  # of the left diameters. (The participant's "P01" reads back as "Pol".)
  mean=$(awk -F, 'NR > 1 { sum += $9; n++ } END { printf "%.2f", sum / n }' "$record")
  within 20 reads_row || fail "the results window reads: $(cat "$work/read.txt")"
  keep_shot results
  xdotool windowactivate --sync "$results" key --delay 40 ctrl+q
  xdotool windowactivate --sync "$summary"
  press Return # Close
  expect_clean_exit "Close on the summary"
  wineserver -k
  echo "$test_name: passed"
  exit 0
fi
# Tab from Close to the results button, Space: the results window on the folder.
press Tab space
results_window() { results=$(xdotool search --onlyvisible --classname '^ptalvik-results$' | head -1) && [[ -n $results ]]; }
within 30 results_window || fail "no results window"
results_pid=$(xdotool getwindowpid "$results")
helpers+=("$results_pid")
tr '\0' '\n' <"/proc/$results_pid/cmdline" | tail -n +2 >"$work/results_args"
[[ $(cat "$work/results_args") == $'--language\n'"$language"$'\n'"$folder" ]] ||
  fail "ptalvik-results got $(cat "$work/results_args")"
xdotool windowactivate --sync "$summary"
within 10 focused_on || fail "the summary window did not take the keyboard back"
press Return # Close
expect_clean_exit "Close on the summary"

# --- Escape: nothing written, no window ------------------------------------------
before=$(find "$HOME" -type f | sort | xargs md5sum)
"$program" "${program_args[@]}" >"$work/second.txt" 2>>"$program_log" &
app=$!
within 20 other_window "" || fail "no second dialog"
within 10 focused_on || fail "the second dialog does not hold the keyboard"
xdotool type --delay 60 "$participant"
press Escape
expect_clean_exit Escape
[[ $(find "$HOME" -type f | sort | xargs md5sum) == "$before" ]] || fail "Escape changed files in $HOME"
[[ ! -s $work/second.txt ]] || fail "Escape printed $(cat "$work/second.txt")"
echo "$test_name: passed"
