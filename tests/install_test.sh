#!/usr/bin/env bash
# Installs into a scratch directory, as a package build would, and checks
# what a desktop needs: the four programs, valid desktop entries that start the
# installed programs, the icon it names in both sizes, and the manual pages.
# Usage: install_test.sh BUILD_DIR SOURCE_DIR
set -euo pipefail

build=$1
source=$2
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
fail() {
  echo "install_test: $*" >&2
  exit 1
}

# Only our component: a real install's manifest, used to uninstall, stays.
DESTDIR=$root cmake --install "$build" --prefix /usr --component ptalvik >/dev/null
usr=$root/usr

for program in ptalvik ptalvik-render ptalvik-report ptalvik-results; do
  [[ -x $usr/bin/$program ]] || fail "$program not installed"
done

# The demonstration, the session dialog and the results window: each entry
# valid, translated, and starting an installed program.
for name in ptalvik ptalvik-session ptalvik-results; do
  entry=$usr/share/applications/$name.desktop
  [[ -f $entry ]] || fail "no desktop entry $name"
  report=$(desktop-file-validate "$entry" 2>&1) || fail "invalid desktop entry $name: $report"
  [[ -z $report ]] || fail "desktop entry $name has hints: $report"
  for key in Name 'Name\[ja\]' Comment 'Comment\[ja\]' Categories; do
    grep -q "^$key=." "$entry" || fail "desktop entry $name lacks $key"
  done
  exec=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$entry")
  [[ -x $usr/bin/$exec ]] || fail "$name: Exec=$exec is not an installed program"
done
grep -qx 'Exec=ptalvik --session-dialog' "$usr/share/applications/ptalvik-session.desktop" ||
  fail "the session entry does not open the session dialog"

entry=$usr/share/applications/ptalvik.desktop
icon=$(sed -n 's/^Icon=//p' "$entry")
small=$usr/share/icons/hicolor/32x32/apps/$icon.png
scalable=$usr/share/icons/hicolor/scalable/apps/$icon.svg
cmp -s "$source/app/icons/ptalvik-32.png" "$small" || fail "32x32 icon missing or wrong"
[[ $(identify -format '%m %wx%h' "$small") == 'PNG 32x32' ]] || fail "32x32 icon is not a 32x32 PNG"
cmp -s "$source/app/icons/ptalvik.svg" "$scalable" || fail "scalable icon missing or wrong"

for page in ptalvik ptalvik-render ptalvik-report ptalvik-results; do
  gzip -t "$usr/share/man/man1/$page.1.gz" 2>/dev/null || fail "no manual page $page(1)"
done

# The teacher's guide, where the windows' Help looks for it.
for language in en ja; do
  cmp -s "$source/docs/guide/$language.html" "$usr/share/ptalvik/guide/$language.html" ||
    fail "the guide in $language is not installed in share/ptalvik/guide"
done

# The installed tools run from where they were put.
"$usr/bin/ptalvik-render" --size 64x48 --offset 0 -o "$root/scene.png" ||
  fail "the installed ptalvik-render does not run"
[[ $(identify -format '%m %wx%h' "$root/scene.png") == 'PNG 64x48' ]] ||
  fail "the installed ptalvik-render wrote no 64x48 PNG"
# The sample class: a table row per participant and a plot.
"$usr/bin/ptalvik-report" --language en --plot "$root/plot.png" "$source"/docs/sample-class/*.csv \
  >"$root/table.txt" || fail "the installed ptalvik-report does not run"
grep -q '^mean of 6 participants ' "$root/table.txt" || fail "ptalvik-report printed $(cat "$root/table.txt")"
[[ $(identify -format '%m' "$root/plot.png") == PNG ]] || fail "the installed ptalvik-report drew no PNG"
echo "install_test: passed"
