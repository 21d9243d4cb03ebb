#!/usr/bin/env bash
# The Windows packages as a lab would use them, under wine:
#   the installer, run silently (/S), puts the programs in Program Files with
#   a Start menu entry and an entry in the list of installed programs; the
#   installed ptalvik-render.exe runs on the DLLs installed beside it; the
#   uninstaller, run silently, leaves no file, entry or registry key behind;
#   the ZIP, unpacked into any folder, runs from there and writes nothing
#   but the file it is asked for; its ptalvik-report.exe draws the plot
#   where the package holds Qt Charts.
# Usage: package_test.sh ZIP INSTALLER
#   (in a wine prefix set up by the caller; the packages' DLLs only: no
#   WINEPATH)
set -euo pipefail
zip=$(realpath "$1")
installer=$(realpath "$2")
test_name=windows_package_test
source "$(dirname "$0")/../x_session.sh"
program_log=$work/wine.log
export WINEDEBUG=${WINEDEBUG:--all}
unset WINEPATH QT_PLUGIN_PATH QT_QPA_PLATFORM_PLUGIN_PATH
drive_c=${WINEPREFIX:-$HOME/.wine}/drive_c
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\PTalvik'

no_cr() { tr -d '\r'; }
# Every file and folder where an installer leaves things, and the registry
# keys this one writes.
traces() {
  (cd "$drive_c" && find "Program Files" ProgramData users -path '*/Temp' -prune -o -print |
    grep -v -e '/AppData/Local/' | sort)
  local key
  for key in "$uninstall_key" 'HKLM\Software\PTalvik'; do
    wine reg query "$key" >"$work/key" 2>&1 && no_cr <"$work/key" || echo "(no $key)"
  done
}

# The first run makes the fresh prefix. It once failed in CI unexplained:
# what wine says goes into a log, which a failure shows.
wine cmd /c exit 2>"$work/first-run.log" || fail "wine does not run"
traces >"$work/before"
! grep -q "PTalvik$" "$work/before" || fail "PTalvik is installed already"

echo "== the installer, silently =="
wine "$installer" /S >"$program_log" 2>&1 || fail "the installer ended with status $?"
folder=$drive_c/Program\ Files/PTalvik
[[ -f $folder/ptalvik.exe && -f $folder/Uninstall.exe ]] || fail "nothing installed in $folder"
[[ -z $(find "$drive_c/Program Files (x86)" -iname '*ptalvik*' 2>/dev/null) ]] ||
  fail "installed into Program Files (x86): not a 64-bit installer"
# The Start menu's entries, each leading to its program; the results
# window's wherever the package holds its plot's Qt Charts.
entries=('PTalvik:ptalvik.exe' 'PTalvik Session:ptalvik-session.exe')
[[ -f $folder/Qt6Charts.dll ]] && entries+=('PTalvik Results:ptalvik-results.exe')
for entry in "${entries[@]}"; do
  link=$(find "$drive_c/ProgramData" "$drive_c/users" -path '*Start Menu*' \
    -name "${entry%%:*}.lnk" | head -1)
  [[ -n $link ]] || fail "no Start menu entry ${entry%%:*}"
  strings "$link" | grep -qxF "C:\\Program Files\\PTalvik\\${entry#*:}" ||
    fail "the Start menu entry ${entry%%:*} leads elsewhere: $(strings "$link" | grep -i exe)"
done
wine reg query "$uninstall_key" /v DisplayName 2>/dev/null | no_cr | grep -q 'PTalvik 1' ||
  fail "not in the list of installed programs"
version=$(timeout 60 wine "$(windows_path "$folder")\\ptalvik-render.exe" --version 2>>"$program_log" | no_cr)
[[ $version == "ptalvik-render 1."* ]] || fail "the installed ptalvik-render.exe says '$version'"

echo "== the uninstaller, silently =="
wine "$(windows_path "$folder")\\Uninstall.exe" /S >>"$program_log" 2>&1 ||
  fail "the uninstaller ended with status $?"
# It runs from a copy of itself in Temp, and returns at once.
gone() { [[ ! -e $folder ]]; }
within 60 gone || fail "$folder is still there: $(ls "$folder")"
sleep 1
traces >"$work/after"
diff "$work/before" "$work/after" >"$work/left.log" || fail "the uninstaller left these behind"

echo "== the ZIP, from a folder of its own =="
stick=$work/USB\ メモリ
mkdir -p "$stick"
/usr/bin/python3 -c 'import sys, zipfile; zipfile.ZipFile(sys.argv[1]).extractall(sys.argv[2])' \
  "$zip" "$stick"
portable=$stick/$(basename "$zip" .zip)
[[ -f $portable/ptalvik.exe ]] || fail "the ZIP does not open to a folder with ptalvik.exe"
# What a teacher opens by a double click: the session dialog's launcher and
# the results window, GUI programs (no console window flashes), the guide
# and the licences.
for program in ptalvik-session.exe ptalvik-results.exe; do
  [[ $program == ptalvik-results.exe && ! -f $portable/Qt6Charts.dll ]] && continue
  [[ $(x86_64-w64-mingw32-objdump -p "$portable/$program") =~ Subsystem[^$'\n']*'(Windows GUI)' ]] ||
    fail "$program is not a GUI program"
done
for file in guide/en.html guide/ja.html licences/GPL-3.txt licences/PTalvik.txt; do
  [[ -s $portable/$file ]] || fail "the ZIP holds no $file"
done
find "$portable" "$drive_c/users" -path '*/Temp' -prune -o -print | sort >"$work/zip.before"
version=$(timeout 60 wine "$(windows_path "$portable")\\ptalvik-render.exe" --version 2>>"$program_log" | no_cr)
[[ $version == "ptalvik-render 1."* ]] || fail "the unpacked ptalvik-render.exe says '$version'"
# The launcher starts ptalvik.exe beside it with --session-dialog and its own
# arguments, and ends as it ends, its output in the same place.
run_portable() {
  local status=0
  timeout 60 wine "$(windows_path "$portable")\\$1" "${@:2}" >"$work/$1.out" 2>&1 || status=$?
  echo "status $status" >>"$work/$1.out"
  no_cr <"$work/$1.out"
}
launched=$(run_portable ptalvik-session.exe --language en --version)
direct=$(run_portable ptalvik.exe --session-dialog --language en --version)
[[ $launched == "$direct" && $launched != *'status 124' ]] ||
  fail "ptalvik-session.exe gave '$launched', ptalvik.exe --session-dialog '$direct'"
# Windows has no manual pages: the help names the guide that comes with it.
for program in ptalvik.exe ptalvik-render.exe; do
  help=$(timeout 60 wine "$(windows_path "$portable")\\$program" --help --language en \
    2>>"$program_log" | no_cr)
  [[ $help == *'(see guide\en.html)'* && ! $help =~ [a-z]\([1-8]\) ]] ||
    fail "$program --help names a manual page, or not the guide: $help"
done
scene=$work/scene.png
timeout 60 wine "$(windows_path "$portable")\\ptalvik-render.exe" --size 640x480 --offset 3 \
  -o "$(windows_path "$scene")" >>"$program_log" 2>&1 || fail "no scene drawn"
[[ $(head -c 8 "$scene" | od -An -tx1 | tr -d ' \n') == 89504e470d0a1a0a ]] || fail "not a PNG"
# The report's plot, where the package holds Qt Charts, on the DLLs beside
# it and the fonts Windows has (no QT_QPA_FONTDIR reaches it): its text in
# fonts, not boxes.
if [[ -f $portable/Qt6Charts.dll ]]; then
  /usr/bin/python3 - "$(dirname "$0")/../report" "$work/class.csv" <<'PY'
import sys
sys.path.insert(0, sys.argv[1])
from record_fixture import row, write
write(sys.argv[2], [row("P01", 1, 130), row("P02", 1, 138)])
PY
  timeout 60 wine "$(windows_path "$portable")\\ptalvik-report.exe" --plot "$(windows_path "$work/class.pdf")" \
    "$(windows_path "$work/class.csv")" >>"$program_log" 2>&1 || fail "no plot drawn"
  (($(pdffonts "$work/class.pdf" | grep -c ' yes ') > 0)) || fail "the plot's PDF holds no font"
fi
find "$portable" "$drive_c/users" -path '*/Temp' -prune -o -print | sort >"$work/zip.after"
diff "$work/zip.before" "$work/zip.after" >"$work/written.log" || fail "the programs wrote these"
echo "$test_name: passed"
