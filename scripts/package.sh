#!/usr/bin/env bash
# Builds the Debian package ptalvik_<version>_<arch>.deb from a Release build
# (scripts/release-build.sh) of the programs alone (no tests), and prints the
# package's path: amd64 (this machine's own), or arm64 cross-built (--arm64).
# Usage: scripts/package.sh [--arm64] [BUILD_DIR [CMAKE_OPTION...]]
#   (build-pkg, or build-pkg-arm64, by default)
set -euo pipefail
cd "$(dirname "$0")/.."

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
