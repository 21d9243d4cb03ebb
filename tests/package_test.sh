#!/usr/bin/env bash
# Builds the Debian package and handles it as a lab machine would: lintian
# and the AppStream validator find nothing to object to, apt installs it,
# the installed programs run, the desktop entries are valid, man knows
# their pages, and apt purge leaves no file of it behind.
#
# It installs into this machine (as root, or through sudo), so only one run
# at a time, and it purges again however it ends. scripts/test.sh runs it
# once, after the plain and the sanitizer test runs.
# Usage: package_test.sh [BUILD_DIR [CMAKE_OPTION...]]
#   (build-pkg by default; the options go to scripts/package.sh)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-pkg}
options=("${@:2}")
started=$SECONDS

sudo_cmd=()
[[ $(id -u) -ne 0 ]] && sudo_cmd=(sudo)
apt_get=("${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive
  apt-get -o DPkg::Lock::Timeout=600 -y -qq)
# Exists from just before this test installs the package until it has purged
# it, so the next run knows an installed ptalvik is what a killed run left.
marker=/var/tmp/ptalvik-package-test.installed
installed=0
work=$(mktemp -d)

fail() {
  echo "package_test: $*" >&2
  exit 1
}

purge() {
  "${apt_get[@]}" purge ptalvik >"$work/purge.log" 2>&1 || {
    cat "$work/purge.log" >&2
    return 1
  }
  "${sudo_cmd[@]}" rm -f "$marker"
}

cleanup() {
  if ((installed)); then
    purge || echo "package_test: could not purge ptalvik" >&2
  fi
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM HUP

exec 9>>/run/lock/ptalvik-package-test.lock
flock -w 900 9 || fail "another run of this test holds the lock for too long"

scripts/setup.sh test

# An installed ptalvik that this test did not leave would be replaced and
# then removed: leave it alone and say so.
state() { dpkg-query -W -f='${db:Status-Abbrev}' ptalvik 2>/dev/null || true; }
case $(state) in
'' | un* | pn* | rc*) ;;
*)
  [[ -e $marker ]] ||
    fail "ptalvik $(dpkg-query -W -f='${Version}' ptalvik) is installed already, not by" \
      "this test; remove it (apt-get purge ptalvik) and run the test again"
  echo "package_test: purging the ptalvik an interrupted run left installed"
  purge || fail "could not purge the ptalvik an interrupted run left"
  ;;
esac

echo "package_test: building the package..."
deb=$(scripts/package.sh "$build" "${options[@]}" 2>"$work/package.log") || {
  cat "$work/package.log" >&2
  fail "scripts/package.sh failed"
}
version=$(dpkg-deb -f "$deb" Version)
[[ $(basename "$deb") == "ptalvik_${version}_amd64.deb" ]] || fail "package named $(basename "$deb")"

# Fields a software centre and apt show, and dependencies from
# dpkg-shlibdeps (the Qt libraries) beside the one named by hand.
for field in Section Priority Maintainer Description; do
  [[ -n $(dpkg-deb -f "$deb" "$field") ]] || fail "no $field field"
done
depends=$(dpkg-deb -f "$deb" Depends)
for package in fonts-ipafont-gothic libqt6widgets6 libc6; do
  [[ $depends =~ (^|, )$package( |,|$) ]] || fail "Depends lacks $package: $depends"
done

echo "package_test: lintian..."
lintian --fail-on error,warning "$deb" >"$work/lintian.log" 2>&1 || {
  cat "$work/lintian.log" >&2
  fail "lintian found errors or warnings"
}

dpkg-deb -x "$deb" "$work/root"
metainfo=usr/share/metainfo/io.github.ptalvik.ptalvik.metainfo.xml
appstreamcli validate --no-net "$work/root/$metainfo" || fail "invalid metainfo"
# The tree as a whole: the desktop entry the metainfo launches is there.
appstreamcli validate-tree --no-net "$work/root" || fail "the metainfo does not fit the tree"

# What the package holds, and which of those paths the machine has already:
# a file there, not from a package, would be overwritten and then deleted.
dpkg-deb -c "$deb" | awk '{ print $6 }' | sed 's|^\./|/|; s|/$||' | grep -v '^$' |
  sort >"$work/contents"
while read -r path; do
  if [[ -e $path ]]; then
    [[ -d $path ]] || fail "$path exists already, outside any package"
    echo "$path" >>"$work/existed"
  fi
done <"$work/contents"
touch "$work/existed"

echo "package_test: installing $deb..."
"${sudo_cmd[@]}" touch "$marker"
installed=1
"${apt_get[@]}" install --no-install-recommends "$deb" >"$work/install.log" 2>&1 || {
  cat "$work/install.log" >&2
  fail "apt-get install failed"
}
[[ $(state) == ii* ]] || fail "ptalvik is not installed after apt-get install: $(state)"
dpkg -L ptalvik | grep -v '^/\.$' | sort >"$work/installed"
diff "$work/contents" "$work/installed" >&2 || fail "dpkg -L differs from the package's contents"

# The installed programs, from the path, with no display at all.
[[ $(command -v ptalvik-render) == /usr/bin/ptalvik-render ]] || fail "ptalvik-render not on the path"
out=$(ptalvik-render --version) || fail "ptalvik-render --version failed"
[[ $out == "ptalvik-render $version" ]] || fail "ptalvik-render --version said '$out'"
mkdir "$work/scratch"
(cd "$work/scratch" && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM \
  ptalvik-render --size 640x480 --offset 0 -o scene.png) || fail "ptalvik-render could not draw"
[[ $(ls -A "$work/scratch") == scene.png ]] || fail "ptalvik-render left $(ls -A "$work/scratch")"
[[ $(identify -format '%m %wx%h' "$work/scratch/scene.png") == 'PNG 640x480' ]] ||
  fail "ptalvik-render wrote no 640x480 PNG"
(($(convert "$work/scratch/scene.png" -colorspace Gray -format '%[fx:int(255*minima)]' info:) < 64)) ||
  fail "the scene has no dark pixels: no circles drawn"
# ptalvik-report reads the sample class and plots it, without a display.
out=$(ptalvik-report --version) || fail "ptalvik-report --version failed"
[[ $out == "ptalvik-report $version" ]] || fail "ptalvik-report --version said '$out'"
records=("$PWD"/docs/sample-class/*.csv)
(cd "$work/scratch" && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM \
  ptalvik-report --language en --plot class.png "${records[@]}" >table.txt) ||
  fail "ptalvik-report could not report on the sample class"
grep -q '^mean of 6 participants ' "$work/scratch/table.txt" || fail "ptalvik-report printed no pooled row"
[[ $(identify -format '%m' "$work/scratch/class.png") == PNG ]] || fail "ptalvik-report drew no PNG"
# The window program finds its platform plugin and keeps running until
# stopped (timeout's 124).
status=0
XDG_RUNTIME_DIR=$work QT_QPA_PLATFORM=offscreen timeout 3 ptalvik >/dev/null 2>"$work/ptalvik.log" ||
  status=$?
((status == 124)) || {
  cat "$work/ptalvik.log" >&2
  fail "the installed ptalvik ended by itself, status $status"
}

for name in ptalvik ptalvik-session ptalvik-results; do
  entry=/usr/share/applications/$name.desktop
  report=$(desktop-file-validate "$entry" 2>&1) || fail "invalid desktop entry $name: $report"
  [[ -z $report ]] || fail "desktop entry $name has hints: $report"
done
out=$(ptalvik-results --version) || fail "ptalvik-results --version failed"
[[ $out == "ptalvik-results $version" ]] || fail "ptalvik-results --version said '$out'"
appstreamcli validate --no-net "/$metainfo" >/dev/null || fail "installed metainfo invalid"

"${sudo_cmd[@]}" mandb -q
apropos=$(man -k ptalvik)
for page in 'ptalvik (1)' 'ptalvik-render (1)' 'ptalvik-report (1)' 'ptalvik-results (1)'; do
  grep -qF "$page" <<<"$apropos" || fail "man -k ptalvik does not list $page: $apropos"
done
# Each tool's page covers every option its --help lists.
for tool in ptalvik-render ptalvik-report ptalvik-results; do
  page=$(LC_ALL=C MANWIDTH=200 man -P cat "$tool" 2>/dev/null)
  for option in $("$tool" --help | grep -o -- '--[a-z]\+' | sort -u); do
    grep -qF -- "$option" <<<"$page" || fail "$tool(1) does not mention $option"
  done
done

echo "package_test: purging..."
purge || fail "apt-get purge failed"
installed=0
case $(state) in
'' | un* | pn*) ;;
*) fail "ptalvik still known to dpkg after purge: $(state)" ;;
esac
# Everything the package put there is gone; only directories that were there
# before it remain.
left=$(comm -23 "$work/installed" <(sort "$work/existed") |
  while read -r path; do if [[ -e $path || -L $path ]]; then echo "$path"; fi; done)
[[ -z $left ]] || fail "left behind after purge: $left"

echo "package_test: passed ($(basename "$deb"), $((SECONDS - started)) s)"
