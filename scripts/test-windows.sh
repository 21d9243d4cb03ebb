#!/usr/bin/env bash
# Cross-builds PTalvik for 64-bit Windows into build-windows/, with the Qt
# that scripts/build-qt-windows.sh made from Debian's sources, and tries it
# under wine64 on an X server of its own: the tests that need no X server
# through ctest, the layouts of a few hundred sizes against this machine's
# renderer, and a recorded session played under openbox, its screen compared
# with the renderer's scene and its file read back.
# Usage: scripts/test-windows.sh [SIZES [NATIVE_BUILD_DIR]]
#   (300 sizes, and the native renderer and scene_diff from build/, by default)
set -euo pipefail
cd "$(dirname "$0")/.."
sizes=${1:-300}
native=${2:-build}
build=build-windows
scripts/setup.sh windows
qt=$(scripts/build-qt-windows.sh --print-prefix)
# The plot where that Qt has Charts, its SVG where it has Qt SVG.
read -ra plot_options < <(scripts/build-qt-windows.sh --plot-options)
jobs=$(nproc)

# Boost's headers serve every target alike; only they, not the whole of
# /usr/include, whose C headers are glibc's.
mkdir -p "$build/host-boost"
ln -sfn /usr/include/boost "$build/host-boost/boost"
launcher=()
if command -v ccache >/dev/null; then
  # Relative paths in the cache's keys: another clone hits the same entries.
  export CCACHE_BASEDIR=$PWD
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
"$qt/bin/qt-cmake" -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release "${plot_options[@]}" \
  -DBoost_INCLUDE_DIR="$PWD/$build/host-boost" -DCMAKE_CROSSCOMPILING_EMULATOR="$PWD/scripts/wine-run.sh" \
  "${launcher[@]}" >/dev/null
cmake --build "$build" -j"$jobs"

# A wine of our own, its programs finding Qt's and the compiler's DLLs.
windows_path() { echo "Z:${1//\//\\}"; }
export WINEPREFIX=$PWD/$build/wine WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
export WINEPATH="$(windows_path "$qt/bin");$(windows_path /usr/lib/gcc/x86_64-w64-mingw32/12-posix);$(windows_path /usr/x86_64-w64-mingw32/lib)"
unset QT_QPA_PLATFORM WAYLAND_DISPLAY
export XDG_RUNTIME_DIR=$PWD/$build/runtime
mkdir -p -m 700 "$XDG_RUNTIME_DIR"
work=$(mktemp -d)
xvfb=
cleanup() {
  wineserver -k 2>/dev/null || true
  [[ -n $xvfb ]] && kill "$xvfb" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
# wine opens windows of its own (the console, its desktop), even for the
# tests on Qt's offscreen platform.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$work/display" 2>"$work/xvfb.log" &
xvfb=$!
for _ in $(seq 100); do [[ -s $work/display ]] && break; sleep 0.1; done
export DISPLAY=:$(cat "$work/display")
[[ -d $WINEPREFIX ]] || wineboot -i
# Qt's offscreen platform is told where its screens are described by a file
# named without a drive: the temporary folder must be on the drive of the
# current folder, Z:, where wine puts the Unix files.
mkdir -p "$build/temp"
for name in TEMP TMP; do
  wine reg add 'HKCU\Environment' /v "$name" /t REG_SZ /d "$(windows_path "$PWD/$build/temp")" /f >/dev/null
done
# A program that crashes starts wine's debugger, which then waits on a
# crash dialog nobody sees, holding the test's output open: the test would
# hang until ctest's timeout. Without the dialog the debugger prints the
# backtrace and the program ends, and its test fails.
wine reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0 /f >/dev/null
wineserver -w
# On the offscreen platform Qt takes its fonts from a folder, not from the
# system: the same IPA face the tests draw with on Linux. The texts in
# Japanese, as the tests have them under the C locale on Linux (wine's
# own language is English).
export QT_QPA_FONTDIR=/usr/share/fonts/opentype/ipafont-gothic PTALVIK_LANGUAGE=ja

echo "== under wine: every test that needs no X server =="
# Now and then, under load, wine's cmd fails to start a test's program at
# all ("ShellExecuteEx failed: Internal error"): a test that fails is run a
# second time, and fails the stage only if it fails again.
ctest --test-dir "$build" --output-on-failure --no-tests=error -j"$jobs" --repeat until-pass:2

[[ -f $native/CMakeCache.txt ]] || cmake -S . -B "$native" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$native" -j"$jobs" --target ptalvik-render scene_diff ptalvik-report plot_probe >/dev/null
emulated=$build/emulated

if [[ " ${plot_options[*]} " == *" -DPTALVIK_PLOT=ON "* ]]; then
  echo "== ptalvik-report.exe --plot under wine against $(uname -m) =="
  bash tests/windows/plot_test.sh "$emulated/ptalvik-report" "$native/app/report/ptalvik-report" \
    "$native/tests/plot_probe" "${plot_options[@]}"
  plot_probe=$native/tests/plot_probe
else
  echo "test-windows: Qt for Windows has no Qt Charts: ptalvik-report.exe draws no plot" >&2
  plot_probe=
fi

echo "== ptalvik-render.exe --layouts under wine against $(uname -m), $sizes sizes =="
bash scripts/layout_sizes.sh "$sizes" >"$work/sizes"
"$native"/app/render/ptalvik-render --layouts "$work/sizes" >"$work/native"
wine "$build/app/render/ptalvik-render.exe" --layouts "$(windows_path "$work/sizes")" >"$work/windows"
count=$(wc -l <"$work/sizes")
if (($(wc -l <"$work/native") != count)) || ! cmp -s "$work/native" "$work/windows"; then
  diff "$work/native" "$work/windows" | head -20 >&2
  echo "test-windows: the Windows renderer placed figures elsewhere, or not for every size" >&2
  exit 1
fi
echo "the same layouts for all $count sizes"

echo "== ptalvik.exe under wine on X, openbox maximizing: a recorded session =="
# A wine started afresh on the row's own X server: the one above keeps the
# screen it first saw, and would maximize to that.
wineserver -k 2>/dev/null || true
# The scenes come from this machine's renderer, whose layouts are the same
# (above): under wine the Windows one's offscreen screens live in a
# temporary folder on C:, which it cannot name from the current drive Z:.
bash tests/desktop/desktop_test.sh record_wine "$emulated/ptalvik" "$native/app/render/ptalvik-render" \
  "$native/tests/scene_diff" "$emulated/ptalvik-report" $plot_probe

echo "== ptalvik.exe --session-dialog under wine on X, openbox: a session set up in the dialog =="
bash tests/desktop/session_dialog_test.sh wine "$build/app/ptalvik.exe" \
  "$build/app/results/ptalvik-results.exe" "$build/windows/launcher/ptalvik-session.exe"
