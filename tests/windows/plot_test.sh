#!/usr/bin/env bash
# ptalvik-report.exe's plot under wine beside this machine's ptalvik-report,
# on one record: each trial's dot where its diameter puts it (plot_probe),
# at the same place in both PNGs; the PDF one page of the same chart in
# lines and text (read back with poppler's pdftoppm at the PNG's 96 dpi,
# then probed alike); an SVG where the Windows build writes one, and where
# it does not, a refusal that writes nothing.
# Usage: plot_test.sh WINDOWS_REPORT NATIVE_REPORT PLOT_PROBE [PLOT_OPTION...]
#   (the -DPTALVIK_PLOT_SVG=ON|OFF the Windows build was configured with)
set -euo pipefail
windows=$1
native=$2
probe_program=$3
shift 3
svg=OFF
[[ " $* " == *" -DPTALVIK_PLOT_SVG=ON "* ]] && svg=ON
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
  echo "windows_plot_test: $*" >&2
  exit 1
}
# On the platform a user's ptalvik-report.exe draws on, Windows' own: no
# QT_QPA_PLATFORM for it. This machine's plot_probe needs no display.
unset QT_QPA_PLATFORM
probe() { QT_QPA_PLATFORM=offscreen "$probe_program" "$@"; }

/usr/bin/python3 - "$(dirname "$0")/../report" "$work/class.csv" <<'PY'
import sys
sys.path.insert(0, sys.argv[1])
from record_fixture import row, write
write(sys.argv[2], [row("A", 1, 150, practice=1), row("A", 2, 128), row("A", 3, 134),
                    row("A", 4, 131), row("B", 1, 120), row("B", 2, 126), row("C", 1, 136)])
PY
dots=(144 150p 128 134 131 120 126 136)

"$native" --plot "$work/linux.png" "$work/class.csv" >/dev/null || fail "no plot on this machine"
for format in png pdf; do
  "$windows" --plot "$work/windows.$format" "$work/class.csv" >/dev/null 2>"$work/stderr" ||
    fail "ptalvik-report.exe --plot windows.$format: $(cat "$work/stderr")"
done
cp "$work/windows.png" "${TMPDIR:-/tmp}/windows_plot_test.png" 2>/dev/null || true

# Where two plots' dots lie apart (plot_probe's places: the fraction of the
# plot's width, the diameter): by more than 2 pixels of 530 across, or half
# a pixel of diameter. The fonts differ (wine's, this machine's), and with
# them the room the axes take, so pixels alone would not compare.
apart() {
  paste -d' ' "$1" "$2" | awk '{ dx = $1 - $3; dd = $2 - $4
    if (NF != 4 || dx * dx > 0.004 ^ 2 || dd * dd > 0.25) { print "dot " NR ": " $0; bad = 1 } }
    END { exit bad ? 0 : 1 }'
}
probe "$work/linux.png" "${dots[@]}" >"$work/linux.dots" || fail "the native plot"
probe "$work/windows.png" "${dots[@]}" >"$work/windows.dots" || fail "the PNG from wine"
! apart "$work/linux.dots" "$work/windows.dots" >&2 ||
  fail "the PNG from wine has its dots elsewhere than this machine's (x diameter, each)"

echo "== the PDF =="
[[ $(head -c 5 "$work/windows.pdf") == %PDF- ]] || fail "windows.pdf is no PDF"
pdfinfo "$work/windows.pdf" | grep -qx 'Pages: *1' || fail "windows.pdf is not one page"
(($(pdfimages -list "$work/windows.pdf" | wc -l) == 2)) || fail "windows.pdf holds a picture"
pdftoppm -r 96 -png -singlefile "$work/windows.pdf" "$work/page"
cp "$work/page.png" "${TMPDIR:-/tmp}/windows_plot_test-pdf.png" 2>/dev/null || true
size() { /usr/bin/python3 -c 'import struct, sys; print(*struct.unpack(">II", open(sys.argv[1], "rb").read()[16:24]))' "$1"; }
[[ $(size "$work/page.png") == "$(size "$work/windows.png")" ]] ||
  fail "the PDF's page is $(size "$work/page.png") at 96 dpi, the PNG $(size "$work/windows.png")"
probe "$work/page.png" "${dots[@]}" >"$work/pdf.dots" || fail "the PDF from wine"
! apart "$work/windows.dots" "$work/pdf.dots" >&2 ||
  fail "the PDF from wine has its dots elsewhere than its PNG"

echo "== the SVG (Qt SVG built: $svg) =="
status=0
"$windows" --language en --plot "$work/windows.svg" "$work/class.csv" >/dev/null 2>"$work/stderr" ||
  status=$?
if [[ $svg == ON ]]; then
  ((status == 0)) && grep -q '<svg' "$work/windows.svg" || fail "no SVG: $(cat "$work/stderr")"
else
  ((status == 2)) && grep -q 'writes no SVG' "$work/stderr" && [[ ! -e $work/windows.svg ]] ||
    fail "an SVG without Qt SVG: exit $status, $(cat "$work/stderr")"
fi
echo "windows_plot_test: passed"
