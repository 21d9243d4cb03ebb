#!/usr/bin/env bash
# Configures and builds BUILD_DIR the way the Debian package is built:
# Release, with Debian's compiler and linker flags and its usual hardening
# (fortified libc calls, stack protector, relocations resolved at start and
# then made read-only). scripts/package.sh packages such a tree;
# scripts/test.sh tests one with the tests in it, then packages that same
# tree, so that what is tested is what gets installed.
# Usage: scripts/release-build.sh BUILD_DIR [CMAKE_OPTION...]
#   (for arm64, DEB_HOST_ARCH=arm64 and the toolchain file among the options)
set -euo pipefail
cd "$(dirname "$0")/.."
build=$1
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
# Without -g: the package's programs are stripped (CPACK_STRIP_FILES), so
# debug information would only cost compile time.
cxxflags=$(dpkg-buildflags --get CXXFLAGS | sed -E 's/(^| )-g( |$)/ /')
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DPTALVIK_SANITIZE=OFF -DPTALVIK_FUZZ=OFF \
  -DCMAKE_CXX_FLAGS="$(dpkg-buildflags --get CPPFLAGS) $cxxflags" \
  -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)" "${@:2}" >/dev/null
cmake --build "$build" -j"$(nproc)"
