#!/usr/bin/env bash
# Builds the Debian package ptalvik_<version>_<arch>.deb from a Release build
# (scripts/release-build.sh) of the programs alone (no tests), and prints the
# package's path: amd64 (this machine's own), or arm64 cross-built (--arm64).
# With --windows, cross-builds the programs for 64-bit Windows with the Qt
# that scripts/build-qt-windows.sh makes, and prints the paths of the
# portable ptalvik-<version>-win64.zip and ptalvik-<version>-win64-setup.exe.
# Usage: scripts/package.sh [--arm64|--windows] [BUILD_DIR [CMAKE_OPTION...]]
#   (build-pkg, build-pkg-arm64 or build-pkg-windows by default)
set -euo pipefail
cd "$(dirname "$0")/.."

if [[ ${1:-} == --windows ]]; then
  shift
  scripts/setup.sh windows >&2
  qt=$(scripts/build-qt-windows.sh | tail -1)
  read -ra plot_options < <(scripts/build-qt-windows.sh --plot-options)
  build=${1:-build-pkg-windows}
  # Boost's headers serve every target alike; only they, not the whole of
  # /usr/include, whose C headers are glibc's.
  mkdir -p "$build/host-boost"
  ln -sfn /usr/include/boost "$build/host-boost/boost"
  "$qt/bin/qt-cmake" -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
    "${plot_options[@]}" -DBoost_INCLUDE_DIR="$PWD/$build/host-boost" "${@:2}" >&2
  cmake --build "$build" -j"$(nproc)" >&2
  rm -f "$build"/ptalvik-*-win64*
  (cd "$build" && cpack >&2)
  for package in "$build"/ptalvik-*-win64.zip "$build"/ptalvik-*-win64-setup.exe; do
    [[ -f $package ]] || {
      echo "package: cpack made no $package" >&2
      exit 1
    }
    realpath "$package"
  done
  exit 0
fi

profile=package
build=build-pkg
cross=()
if [[ ${1:-} == --arm64 ]]; then
  shift
  profile=arm64
  build=build-pkg-arm64
  cross=(-DCMAKE_TOOLCHAIN_FILE=cmake/aarch64-linux-gnu.cmake)
  # dpkg-buildflags gives the target's flags.
  export DEB_HOST_ARCH=arm64
fi
scripts/setup.sh "$profile" >&2

build=${1:-$build}
# The programs alone, unless the options ask for the tests too
# (scripts/test.sh packages the tree it has tested).
scripts/release-build.sh "$build" -DBUILD_TESTING=OFF "${cross[@]}" "${@:2}" >&2
rm -f "$build"/ptalvik_*.deb
(cd "$build" && cpack -G DEB >&2)
package=$(echo "$build"/ptalvik_*.deb)
[[ -f $package ]] || {
  echo "package: cpack made no ptalvik_*.deb in $build" >&2
  exit 1
}
realpath "$package"
