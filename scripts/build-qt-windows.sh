#!/usr/bin/env bash
# Builds Qt for 64-bit Windows from Debian's own Qt source packages (the same
# version as this machine's Linux Qt, whose moc, rcc and uic it uses) with
# the mingw-w64 cross compiler, into a cache outside the clone named by Qt's
# version and a hash of the configuration and of the modules whose source
# came. qtbase is needed; Qt SVG and Qt Charts are built where Debian serves
# their source, and where it does not the build goes on without them and
# says so (the programs then check what the prefix holds). Does nothing when
# that folder is complete. Prints the folder (Qt's prefix) on its last line.
# Usage: scripts/build-qt-windows.sh [--print-prefix | --plot-options]
#   --print-prefix  only print where the build is or would be
#   --plot-options  only print the CMake options that give ptalvik-report's
#                   plot the modules that build holds (after a build)
# PTALVIK_QT_CACHE overrides the cache folder.
set -euo pipefail
cd "$(dirname "$0")/.."

# This machine's own packages: others' architectures may be installed beside.
arch=$(dpkg --print-architecture)
version=$(dpkg-query -W -f='${Version}' "qt6-base-dev:$arch")
qt=${version%%+*}
toolchain=cmake/x86_64-w64-mingw32.cmake

# Only what the programs and their tests use: Core, Gui, Widgets and Test,
# with the windows and offscreen platforms. Every library Qt could take from
# the system comes from Qt's bundled copy: Debian has no mingw builds of
# them. Debian's source lacks wintab.h, which tablet events need (a pen
# tablet then acts as a mouse). Nothing here draws with OpenGL, and dynamicgl
# cannot build without it. Accessibility stays: Qt 6 speaks UI Automation,
# which screen readers need.
config=(
  -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=ON
  -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF
  -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF -DFEATURE_xml=OFF
  -DFEATURE_printsupport=OFF -DFEATURE_concurrent=OFF
  -DFEATURE_opengl=OFF -DFEATURE_dynamicgl=OFF -DFEATURE_vulkan=OFF
  -DFEATURE_direct2d=OFF -DFEATURE_tabletevent=OFF -DFEATURE_accessibility=ON
  -DFEATURE_system_zlib=OFF -DFEATURE_system_pcre2=OFF -DFEATURE_system_harfbuzz=OFF
  -DFEATURE_system_freetype=OFF -DFEATURE_system_libpng=OFF -DFEATURE_system_jpeg=OFF
  -DFEATURE_system_doubleconversion=OFF -DFEATURE_system_textmarkdownreader=OFF
)
# Each source package at the version of the Linux one installed here:
# qtbase, then the modules ptalvik-report's plot draws with (Qt SVG for its
# SVG file, Qt Charts for the plot itself), each where its source comes.
modules=(qt6-base qt6-svg qt6-charts)
source_version() { dpkg-query -W -f='${source:Version}' "$1-dev:$arch"; }

if [[ -n ${PTALVIK_QT_CACHE:-} ]]; then
  cache=$PTALVIK_QT_CACHE
elif [[ $(id -u) -eq 0 ]]; then
  cache=/var/cache/ptalvik
else
  cache=${XDG_CACHE_HOME:-$HOME/.cache}/ptalvik
fi
# Every source fetched, whole, under its package's name and version: shared
# by the prefixes of every configuration.
sources=$cache/src-$qt
source_dir() { echo "$sources/$1_$(source_version "$1")"; }
# The prefix is named by what goes into it: the modules whose source is here.
prefix_of() {
  local key
  key=$({
    for module in "${modules[@]}"; do
      [[ -d $(source_dir "$module") ]] && echo "$module $(source_version "$module")"
    done
    dpkg-query -W -f='${Version}\n' g++-mingw-w64-x86-64-posix mingw-w64-x86-64-dev
    cat "$toolchain"
    printf '%s\n' "${config[@]}"
  } | sha256sum | cut -c1-12)
  echo "$cache/qt-$qt-mingw64-$key"
}
if [[ ${1:-} == --print-prefix ]]; then
  prefix_of
  exit 0
fi
if [[ ${1:-} == --plot-options ]]; then
  built() { [[ -f $(prefix_of)/lib/cmake/Qt6$1/Qt6$1Config.cmake ]] && echo ON || echo OFF; }
  echo "-DPTALVIK_PLOT=$(built Charts) -DPTALVIK_PLOT_SVG=$(built Svg)"
  exit 0
fi

# One build at a time: another clone's CI, or a developer beside it, waits
# and then finds the prefix complete.
mkdir -p "$sources"
exec 9>"$cache/build.lock"
flock 9

sudo_cmd=()
[[ $(id -u) -ne 0 ]] && sudo_cmd=(sudo)
apt_get=("${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600)

# The machine's apt sources name binary packages only: the same archives and
# suites as source ones, read from its own entries.
start=$(date +%s)
if ! apt-cache showsrc qt6-base 2>/dev/null | grep -q '^Package:'; then
  tmp=$(mktemp -d)
  for file in /etc/apt/sources.list.d/*.sources; do
    [[ $file == */ptalvik-deb-src.sources ]] && continue
    awk -v RS= -v ORS='\n\n' '/(^|\n)Types:[^\n]*deb($|[ \n])/ && /debian/ {
      sub(/Types:[^\n]*/, "Types: deb-src"); print }' "$file"
  done >"$tmp/ptalvik-deb-src.sources"
  for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [[ -f $file && $file != */ptalvik-deb-src.list ]] || continue
    sed -n 's/^deb \(.*debian.*\)/deb-src \1/p' "$file"
  done >"$tmp/ptalvik-deb-src.list"
  for file in "$tmp"/*; do
    if [[ -s $file ]]; then "${sudo_cmd[@]}" install -m 644 "$file" /etc/apt/sources.list.d/; fi
  done
  rm -rf "$tmp"
  "${apt_get[@]}" update -qq
fi

# A source is moved into place only once apt-get has unpacked all of it: a
# run stopped half-way leaves nothing that looks like a source.
fetch() {
  local module=$1 tmp status=0 unpacked
  tmp=$(mktemp -d "$cache/fetch.XXXXXX")
  (cd "$tmp" && apt-get source -qq "$module=$(source_version "$module")") 2>&1 |
    sed -E '/^(W: Download is performed unsandboxed|dpkg-source: (info|warning))/d' >&2 || status=$?
  unpacked=$(compgen -G "$tmp/$module-$qt*/" | head -1) || true
  if ((status == 0)) && [[ -n $unpacked ]]; then mv "$unpacked" "$(source_dir "$module")"; fi
  rm -rf "$tmp"
  [[ -d $(source_dir "$module") ]]
}
for module in "${modules[@]}"; do
  [[ -d $(source_dir "$module") ]] && continue
  fetch "$module" && continue
  if [[ $module == qt6-base ]]; then
    echo "build-qt-windows: no source of qt6-base $(source_version qt6-base)" >&2
    exit 1
  fi
  echo "build-qt-windows: Debian serves no source of $module $(source_version "$module"):" \
    "Qt for Windows is built without it" >&2
done
prefix=$(prefix_of)
if [[ -f $prefix/.complete ]]; then
  echo "$prefix"
  exit 0
fi
key=${prefix##*-}
work=$cache/work-$qt-$key
mkdir -p "$prefix"
# Qt's own toolchain file loads this one again for every program built with
# it: keep a copy beside Qt, not a path into a clone that may go away.
cp "$toolchain" "$prefix/x86_64-w64-mingw32.cmake"
jobs=$(nproc)
base=$(source_dir qt6-base)
rm -rf "$work/build"
# 6.4.2's Gui builds its DirectWrite font database only with Direct2D, which
# is off, but the windows platform plugin asks for it wherever DirectWrite 3
# is there, and would not link: it asks only where Gui has it (text then
# goes through GDI). Not part of the cache's key: it only lets the
# configuration above link at all.
sed -i 's/^#if QT_CONFIG(directwrite3)$/#if QT_CONFIG(directwrite3) \&\& QT_CONFIG(direct2d)/' \
  "$base/src/plugins/platforms/windows/qwindowsintegration.cpp"
# Built once per machine and cached whole: not through a compiler launcher
# that scripts/test.sh may have set for its own builds.
env -u CMAKE_CXX_COMPILER_LAUNCHER -u CMAKE_C_COMPILER_LAUNCHER cmake -S "$base" -B "$work/build/qtbase" -G Ninja \
  -DCMAKE_TOOLCHAIN_FILE="$prefix/x86_64-w64-mingw32.cmake" \
  -DCMAKE_INSTALL_PREFIX="$prefix" "${config[@]}"
cmake --build "$work/build/qtbase" -j"$jobs"
cmake --install "$work/build/qtbase"
built=("qt6-base $(($(date +%s) - start)) s")
# The other modules through the installed Qt's own configure, which takes
# its configuration from qtbase's.
for module in "${modules[@]:1}"; do
  [[ -d $(source_dir "$module") ]] || continue
  module_start=$(date +%s)
  mkdir -p "$work/build/$module"
  (cd "$work/build/$module" &&
    env -u CMAKE_CXX_COMPILER_LAUNCHER -u CMAKE_C_COMPILER_LAUNCHER \
      "$prefix/bin/qt-configure-module" "$(source_dir "$module")" -- -G Ninja >/dev/null)
  cmake --build "$work/build/$module" -j"$jobs"
  cmake --install "$work/build/$module" >/dev/null
  built+=("$module $(($(date +%s) - module_start)) s")
done
built_list=$(printf '%s, ' "${built[@]}")
echo "Qt $qt for Windows built in $(($(date +%s) - start)) s (${built_list%, })" | tee "$prefix/.complete"
rm -rf "$work/build"
echo "$prefix"
