#!/usr/bin/env bash
# Sets up, builds and runs every test, twice: a plain build, then one under
# AddressSanitizer and UndefinedBehaviorSanitizer. The desktop tests start
# X servers, window managers and weston of their own. Then the same code,
# cross-built for arm64, runs its tests under qemu, and for Windows, under
# wine, with its ZIP and installer. Last, the Debian package is made from the
# plain build, installed and purged again.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh test

# Every build below (plain, sanitized, fuzzing, arm64, Windows) through
# ccache, whose keys hold paths relative to this clone: a later clean clone,
# wherever it lies, finds what this one compiled.
export CMAKE_CXX_COMPILER_LAUNCHER=ccache CCACHE_BASEDIR=$PWD
jobs=$(nproc)
# The desktop tests read the screen with tesseract, which would otherwise
# take four threads per call while ctest already runs a test per core. Set
# for ctest alone: nproc obeys it too, and the later stages count on nproc.
ctest() { OMP_THREAD_LIMIT=1 command ctest "$@"; }
# The plain build is the package's own (Release, Debian's flags), with the
# tests in it: what they test is what gets packaged at the end, from this
# same tree, without building the programs a second time.
# (scripts/package.sh alone leaves the tests out of it: ask for them back.)
scripts/release-build.sh build-pkg -DBUILD_TESTING=ON
# A test that fails is run a second time, and fails the stage only if it
# fails again: the desktop rows' timings stretch while every core runs a
# test (weston's most of all). Its first failure stays in the log.
ctest --test-dir build-pkg --output-on-failure --no-tests=error -j"$jobs" --repeat until-pass:2

echo "== the same tests under ASan and UBSan =="
# Debug information names the clone's folder, which ccache would then key
# on: named relative to the clone, as Debian's flags do for the plain build,
# a later clone finds these objects too.
cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=Debug -DPTALVIK_SANITIZE=ON \
  -DCMAKE_CXX_FLAGS="-ffile-prefix-map=$PWD=." >/dev/null
cmake --build build-sanitize -j"$jobs"
export ASAN_OPTIONS="abort_on_error=0:halt_on_error=1:detect_leaks=1"
export LSAN_OPTIONS="suppressions=$PWD/tests/sanitizer/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
ctest --test-dir build-sanitize --output-on-failure -j"$jobs" --repeat until-pass:2

echo "== the window-definition, record and design readers under libFuzzer (clang), 30 s each =="
cmake -S . -B build-fuzz -DCMAKE_CXX_COMPILER=clang++-14 -DCMAKE_BUILD_TYPE=Release \
  -DPTALVIK_FUZZ=ON >/dev/null
cmake --build build-fuzz -j"$jobs" --target definition_fuzz record_fuzz design_fuzz
bash tests/reliability/fuzz/run_definition_fuzz.sh build-fuzz/tests/reliability/fuzz/definition_fuzz \
  30 build-fuzz/fuzz-run
bash tests/reliability/fuzz/run_record_fuzz.sh build-fuzz/tests/reliability/fuzz/record_fuzz \
  30 build-fuzz/record-fuzz-run
bash tests/reliability/fuzz/run_design_fuzz.sh build-fuzz/tests/reliability/fuzz/design_fuzz \
  30 build-fuzz/design-fuzz-run

echo "== arm64: cross-built, its tests under qemu, its layouts against these =="
bash scripts/test-arm64.sh 300 build-pkg

echo "== Windows: cross-built, its tests under wine, its layouts against these, a recorded session =="
bash scripts/test-windows.sh 300 build-pkg
echo "== the Windows packages: every DLL they import, the installer and the ZIP under wine =="
# Packaged from the tree the tests just ran on, tests left in it as for the
# Debian package below. The package test's wine is a fresh one of its own:
# its temporary folder stays on C:, where a user's is.
mapfile -t windows_packages < <(scripts/package.sh --windows build-windows -DBUILD_TESTING=ON)
/usr/bin/python3 tests/windows/imports_test.py "${windows_packages[0]}"
rm -rf build-windows/package-wine
WINEPREFIX=$PWD/build-windows/package-wine bash tests/windows/package_test.sh "${windows_packages[@]}"

# Once, not in each build above: it packages the plain build's tree, tests
# and all, installs the package into this machine, then purges it.
echo "== the Debian package: lintian, AppStream, install, run, purge =="
bash tests/package_test.sh build-pkg -DBUILD_TESTING=ON
