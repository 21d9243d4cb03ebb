#!/usr/bin/env bash
# The record file with Windows' own calls, under wine: the session's writer
# driven by record_driver.exe, the row that Show writes and what it does when
# the file is not there to take it. The rows that were written must all be
# there, whole, and nothing else.
# Usage: record_calls_test.sh ROW RECORD_DRIVER HOLD_WITHOUT_SHARING [EMULATOR...]
#   japanese_path   a file in ...\デスクトップ\実験\結果.csv, by its Windows
#                   name, over two sessions
#   kill_after_show the process killed once Show has returned: whole rows
#   repair_refuse   a line cut short is ended; a foreign header, a directory
#                   and a name that is not UTF-8 are refused, changing nothing
#   held            the file held without sharing (as Excel holds it): a
#                   refusal naming it and the cause at start; between rows,
#                   Show's error naming the file the row is kept in (in a
#                   folder of a Japanese name, made for it), the row there
#                   and on stderr, then the next row recorded, nothing
#                   earlier lost, and status 3
#   two_writers     two sessions appending to one new file at once: one
#                   header, every row whole and there once
#   full_disk       a disk (a small tmpfs; root only) that fills during the
#                   session: Show's error, the row on stderr and nowhere
#                   else (the session keeps rows nowhere), the earlier rows
#                   untouched though the row went out in part, the next row
#                   recorded once there is room, and status 3
set -euo pipefail

row=$1
driver=$2
holder=$3
shift 3
emulator=("${@:-wine}")
test_name=record_calls_$row
source "$(dirname "$0")/../../x_session.sh"
program_log=$work/driver.log
export WINEDEBUG=${WINEDEBUG:--all}
# A server that outlives each program spares every start wine's own start.
wineserver -p 10 2>/dev/null || true # (unless one runs already)

# The tests' texts compare lines; the console runtime ends them in CR LF.
no_cr() { tr -d '\r'; }

# One session at a time in the background, its stderr in SESSION.err; the
# rows its file refuses are kept in the folder $3, if given.
start_driver() {
  session=$1
  coproc DRIVER { exec "${emulator[@]}" "$driver" ${3:+"$3"} 2>>"$work/$session.err"; }
  echo "$2" >&"${DRIVER[1]}"
}

# Sends `show OFFSET` to the session and prints its answer.
show() {
  local answer
  echo "show $1" >&"${DRIVER[1]}"
  IFS= read -r -t 60 answer <&"${DRIVER[0]}" || fail "session $session gave no answer to show $1"
  printf '%s\n' "${answer%$'\r'}"
}

# Ends the session, which must end with status $1 (0 by default), and
# prints its summary.
end_driver() {
  local out=${DRIVER[0]} pid=$DRIVER_PID status=0
  echo end >&"${DRIVER[1]}"
  no_cr <&"$out"
  wait "$pid" || status=$?
  ((status == ${1:-0})) || fail "session $session ended with status $status"
}

# Holds FILE without sharing until release_file (through fifos: bash keeps
# one coprocess at a time, the session's).
hold_file() {
  local answer
  rm -f "$work/hold.in" "$work/hold.out"
  mkfifo "$work/hold.in" "$work/hold.out"
  "${emulator[@]}" "$holder" <"$work/hold.in" >"$work/hold.out" 2>"$work/holder.log" &
  holder_pid=$!
  exec {hold_in}>"$work/hold.in" {hold_out}<"$work/hold.out"
  echo "$1" >&"$hold_in"
  IFS= read -r -t 60 answer <&"$hold_out" || fail "the holder could not take $1"
  [[ ${answer%$'\r'} == held ]] || fail "the holder says $answer"
}

release_file() {
  exec {hold_in}>&- {hold_out}<&-
  wait "$holder_pid"
}

# The file holds the header and rows whose trial and final offset are
# given, in order ("TRIAL:OFFSET" ...), each line whole.
expect_rows() {
  /usr/bin/python3 - "$@" <<'PY' || fail "$1 is not as expected: $(cat "$1")"
import csv, sys
path, wanted = sys.argv[1], [w.split(":") for w in sys.argv[2:]]
data = open(path, "rb").read()
assert data.startswith(b"participant,session,trial,"), "no header first (or a BOM)"
assert data.endswith(b"\n") and b"\r" not in data, "not whole lines ending in LF"
rows = list(csv.DictReader(data.decode().splitlines()))
assert all(len(r) == 20 and None not in r.values() for r in rows), rows
got = [(r["trial"], r["final_offset"]) for r in rows]
assert got == [tuple(w) for w in wanted], (got, wanted)
PY
}

refused() {
  local path=$1 wanted=$2 status=0
  echo "$path" | "${emulator[@]}" "$driver" >/dev/null 2>"$work/refusal.err" || status=$?
  ((status == 2)) || fail "$path was not refused (status $status)"
  grep -qF "ptalvik: $wanted" <(no_cr <"$work/refusal.err") ||
    fail "refusal of $path: $(cat "$work/refusal.err"), not '$wanted'"
}

case $row in
  japanese_path)
    folder=$work/デスクトップ/実験
    mkdir -p "$folder"
    record=$(windows_path "$folder/結果.csv")
    [[ $record == *'\デスクトップ\実験\結果.csv' ]] || fail "wine names it $record"
    for offsets in "2 -1" "3"; do
      start_driver a "$record"
      for offset in $offsets; do
        [[ $(show "$offset") == "recorded "* ]] || fail "show $offset was not recorded"
      done
      end_driver >"$work/summary"
    done
    grep -qxF "Rows recorded in $record: 1 of 1" "$work/summary" || fail "summary: $(cat "$work/summary")"
    expect_rows "$folder/結果.csv" 1:2 2:-1 1:3
    ;;
  kill_after_show)
    record=$work/trials.csv
    start_driver a "$(windows_path "$record")"
    [[ $(show 1) == "recorded 1" && $(show -2) == "recorded 2" ]] || fail "rows not recorded"
    pid=$DRIVER_PID
    kill -9 "$pid"
    wait "$pid" 2>/dev/null || true
    expect_rows "$record" 1:1 2:-2
    ;;
  repair_refuse)
    record=$work/cut.csv
    start_driver a "$(windows_path "$record")"
    show 1 >/dev/null
    end_driver >/dev/null
    printf 'P01,,2,0,2026-' >>"$record" # a row cut short by a power cut
    cp "$record" "$work/before.csv"
    start_driver b "$(windows_path "$record")"
    [[ $(show 4) == "recorded 1" ]] || fail "no row after the cut one"
    end_driver >/dev/null
    # What was there, the cut line ended, then the new row whole.
    size=$(stat -c %s "$work/before.csv")
    cmp -s "$record" "$work/before.csv" -n "$size" || fail "the earlier bytes changed"
    [[ $(tail -c +"$((size + 1))" "$record" | head -c 1 | od -An -c) == *'\n' ]] ||
      fail "the cut line was not ended"
    { head -1 "$record"; tail -c +"$((size + 2))" "$record"; } >"$work/added.csv"
    expect_rows "$work/added.csv" 1:4
    echo 'name,age' >"$work/foreign.csv"
    refused "$(windows_path "$work/foreign.csv")" \
      "$(windows_path "$work/foreign.csv") is not a PTalvik record file of these columns"
    [[ $(cat "$work/foreign.csv") == name,age ]] || fail "the foreign file was changed"
    refused "$(windows_path "$work")" "$(windows_path "$work") is a directory"
    refused "$(windows_path "$work")\\"$'\xff'.csv "cannot open"
    [[ -z $(find "$work" -name '*.csv' ! -name cut.csv ! -name before.csv ! -name added.csv ! -name foreign.csv) ]] ||
      fail "a file was left behind"
    ;;
  held)
    record=$work/trials.csv
    name=$(windows_path "$record")
    start_driver a "$name"
    show 1 >/dev/null
    end_driver >/dev/null
    cp "$record" "$work/earlier.csv"
    hold_file "$name"
    refused "$name" "$name is open in another program (Excel?)"
    release_file
    cmp -s "$record" "$work/earlier.csv" || fail "the refusal changed the file"
    # Now the session has the file first; the holder takes it between rows.
    # Its rows are kept in a folder of a Japanese name, as a user's is.
    data=$work/山田/データ
    start_driver b "$name" "$(windows_path "$data")"
    [[ $(show 2) == "recorded 1" ]] || fail "the first row was not recorded"
    hold_file "$name"
    error=$(show 3)
    kept=$(windows_path "$data/unrecorded/trials.csv")
    [[ $error == "error: Trial 2 could not be recorded in $name: it is open in another program (Excel?)"*". Its row has been kept in $kept; the session goes on" ]] ||
      fail "Show said: $error"
    release_file
    [[ $(show 4) == "recorded 2" ]] || fail "the next row was not recorded"
    end_driver 3 >"$work/summary"
    grep -qxF "Rows recorded in $name: 2 of 3" "$work/summary" &&
      grep -qxF "Rows not recorded, kept in $kept: 1" "$work/summary" ||
      fail "summary: $(cat "$work/summary")"
    lost=$(no_cr <"$work/b.err" | grep -A1 'Its row, to add by hand:' | sed -n 2p)
    [[ $lost == P01,,2,0,*,*,2,3,122,116,* ]] || fail "the row on stderr is '$lost'"
    # The kept file: the record's header, then the row byte for byte.
    [[ $(cat "$data/unrecorded/trials.csv") == "$(head -1 "$record")"$'\n'"$lost" ]] ||
      fail "the kept file holds: $(cat "$data/unrecorded/trials.csv")"
    cmp -s "$record" "$work/earlier.csv" -n "$(stat -c %s "$work/earlier.csv")" ||
      fail "the earlier rows changed"
    expect_rows "$record" 1:1 1:2 3:4
    ;;
  two_writers)
    record=$work/shared.csv
    name=$(windows_path "$record")
    # Both sessions get all their commands at once and write as fast as
    # they can.
    for session in a b; do
      { echo "$name"; for ((i = 1; i <= 150; i++)); do echo "show $i"; done; echo end; } |
        "${emulator[@]}" "$driver" >"$work/$session.out" 2>"$work/$session.err" &
      helpers+=($!)
    done
    for helper in "${helpers[@]}"; do wait "$helper" || fail "a session failed"; done
    helpers=()
    for session in a b; do
      grep -qF "Rows recorded in $name: 150 of 150" "$work/$session.out" ||
        fail "session $session: $(grep -m1 error "$work/$session.out")"
    done
    /usr/bin/python3 - "$record" <<'PY' || fail "the rows are not all there, whole, once"
import csv, sys
data = open(sys.argv[1], "rb").read()
lines = data.decode().split("\n")
assert lines.pop() == "" and lines[0].startswith("participant,session,trial,"), lines[:2]
rows = list(csv.DictReader(lines))
assert len(rows) == 300 and all(len(r) == 20 and None not in r.values() for r in rows)
trials = sorted(int(r["trial"]) for r in rows)
assert trials == sorted(list(range(1, 151)) * 2), trials
PY
    ;;
  full_disk)
    # Mounted where wine's server, which opens the files, sees it.
    disk=$work/disk
    mkdir "$disk"
    mount -t tmpfs -o size=64k tmpfs "$disk"
    trap 'umount -l "$disk" || true; cleanup' EXIT
    record=$disk/trials.csv
    name=$(windows_path "$record")
    # An earlier session's rows, filling the file's first page to 30 bytes
    # short of its end: the next row fits there only in part.
    start_driver a "$name"
    show 0 >/dev/null
    while (($(stat -c %s "$record") < 4096 - 250)); do show 0 >/dev/null; done
    end_driver >/dev/null
    pad=$((4096 - 30 - $(stat -c %s "$record") - 1))
    printf '%*s\n' "$pad" '' | tr ' ' 's' >>"$record"
    cp "$record" "$work/earlier.csv"
    start_driver b "$name"
    dd if=/dev/zero of="$disk/filler" bs=4k 2>/dev/null || true
    error=$(show 5)
    [[ $error == "error: Trial 1 could not be recorded in $name: "* ]] || fail "Show said: $error"
    cmp -s "$record" "$work/earlier.csv" || fail "the earlier rows changed: $(tail -c 100 "$record")"
    lost=$(no_cr <"$work/b.err" | grep -A1 'Its row, to add by hand:' | sed -n 2p)
    [[ $lost == P01,,1,0,*,*,0,5,126,116,* ]] || fail "the row on stderr is '$lost'"
    rm "$disk/filler"
    [[ $(show 6) == "recorded 1" ]] || fail "the next row was not recorded"
    end_driver 3 >/dev/null
    cmp -s "$record" "$work/earlier.csv" -n "$(stat -c %s "$work/earlier.csv")" ||
      fail "the earlier rows changed"
    tail -1 "$record" | grep -q '^P01,,2,0,.*,5,6,128,116,' || fail "the next row is $(tail -1 "$record")"
    ;;
  *)
    fail "no such row: $row"
    ;;
esac
echo "$test_name: passed"
