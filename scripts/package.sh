#!/usr/bin/env bash
# Builds the Debian package ptalvik_<version>_amd64.deb from a Release build
# of the programs alone (no tests), and prints the package's path.
# Usage: scripts/package.sh [BUILD_DIR [CMAKE_OPTION...]]   (build-pkg by default)
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh package >&2

build=${1:-build-pkg}
# Debian's usual hardening: fortified libc calls, stack protector, and
# relocations resolved at start and then made read-only.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
  -DPTALVIK_SANITIZE=OFF -DPTALVIK_FUZZ=OFF \
  -DCMAKE_CXX_FLAGS="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)" \
  -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)" "${@:2}" >/dev/null
cmake --build "$build" -j"$(nproc)" >&2
rm -f "$build"/ptalvik_*.deb
(cd "$build" && cpack -G DEB >&2)
package=$(echo "$build"/ptalvik_*.deb)
[[ -f $package ]] || {
  echo "package: cpack made no ptalvik_*.deb in $build" >&2
  exit 1
}
realpath "$package"
