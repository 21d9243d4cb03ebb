#!/usr/bin/env bash
# Installs from Debian's packages what one task needs; every list lives here.
# Only asks apt when something is missing, so a second run costs nothing.
# Usage: setup.sh [PROFILE]
#   run      building and running the programs (the default; scripts/run.sh)
#   package  run, and building the .deb (scripts/package.sh)
#   test     package, and everything the tests use (scripts/test.sh)
#   bench    run, and the benchmarks (bench/run.sh)
#   arm64    package, and cross-building for arm64 with its tests under qemu
#            (scripts/test-arm64.sh; scripts/package.sh build-arm64-pkg arm64)
#   windows  package, cross-building for Windows and its tests under wine
#            (scripts/test-windows.sh); also builds Qt for Windows from
#            Debian's sources when its cache lacks it (scripts/build-qt-windows.sh)
set -euo pipefail

run=(
  cmake g++ make pkg-config
  qt6-base-dev qt6-base-dev-tools libgl-dev
  libxcb1-dev libxcb-shm0-dev libfontconfig-dev
  fonts-ipafont-gothic
  qt6-wayland
  # ptalvik-report: its plot (Qt Charts, whose CMake files also ask for
  # Qt OpenGL's), its SVG (qt6-svg-dev, which provides libqt6svg6-dev), and
  # Student's t (Boost.Math).
  qt6-charts-dev libqt6opengl6-dev qt6-svg-dev libboost-dev
  # The translations: CMake's qt_add_translations (qt6-tools-dev), lupdate
  # and lrelease (qt6-l10n-tools).
  qt6-tools-dev qt6-l10n-tools
)
# dpkg-shlibdeps works out the package's library dependencies; CPack needs
# file(1) to find the binaries to give it.
package=(dpkg-dev file)
# A private X server and a driver for it: the window tests and the benchmarks.
x_server=(xvfb xauth xdotool x11-utils)
test=(
  x11-xserver-utils openbox weston
  # The order of the requests a program sends its X server, read as it sends them.
  xtrace
  imagemagick desktop-file-utils
  clang-14 libclang-rt-14-dev
  fontconfig fonts-dejavu-core
  lintian appstream man-db
  python3-pandas python3-numpy
  python3-scipy python3-statsmodels
  # The desktop rows read the window's texts back, English and Japanese.
  tesseract-ocr tesseract-ocr-eng tesseract-ocr-jpn
  # The windows read as a screen reader reads them: the accessibility bus,
  # its Python client, a session bus of the test's own.
  at-spi2-core python3-pyatspi dbus-daemon
  # The report's PDF plot read back as a picture (pdftoppm, pdfimages).
  poppler-utils
  # The record's fault rows read the error box's text as Ctrl+C copies it.
  xclip
  # The ring directions' tables against correctly rounded sines and cosines.
  libmpfr-dev
  # Each build of the tests compiles what an earlier one compiled already,
  # in this clone or another: ccache hands the objects back.
  ccache
)
# perf samples both sides of the X socket in bench/profile_press.sh. The
# Wayland row runs weston headless, with a module of ours built against
# libweston that types the keys.
bench=(libbenchmark-dev libxcb-damage0-dev libxcb-xtest0-dev linux-perf weston libweston-10-dev)

# The cross compiler and qemu run here; the libraries the program links
# against come as arm64 packages beside this machine's (multiarch), while
# moc and rcc stay this machine's own (qt6-base-dev-tools above).
arm64=(
  g++-aarch64-linux-gnu qemu-user
  qt6-base-dev:arm64 libgl-dev:arm64
  libxcb1-dev:arm64 libxcb-shm0-dev:arm64 libfontconfig-dev:arm64 libboost-dev:arm64
  qt6-charts-dev:arm64 libqt6opengl6-dev:arm64 qt6-svg-dev:arm64
)

# Debian ships no Qt for Windows: scripts/build-qt-windows.sh builds one from
# Debian's own Qt sources with the mingw-w64 cross compiler (its -posix
# flavour: std::thread and std::mutex). wine64 runs the result; never wine32,
# which these machines cannot run and which, once installed, makes the wine
# command pick its 32-bit loader. openbox maximizes the window, which wine
# leaves to the window manager.
windows=(
  g++-mingw-w64-x86-64-posix ninja-build perl python3
  wine wine64 nsis
  xvfb xauth xdotool x11-utils openbox imagemagick ccache
  # The report's PDF plot read back as a picture (pdftoppm, pdfimages).
  poppler-utils
  # A box's text read back as Ctrl+C copies it.
  xclip
)

case ${1:-run} in
run) packages=("${run[@]}") ;;
package) packages=("${run[@]}" "${package[@]}") ;;
test) packages=("${run[@]}" "${package[@]}" "${x_server[@]}" "${test[@]}") ;;
bench) packages=("${run[@]}" "${x_server[@]}" "${bench[@]}") ;;
arm64) packages=("${run[@]}" "${package[@]}" "${arm64[@]}") ;;
windows) packages=("${run[@]}" "${package[@]}" "${windows[@]}") ;;
*)
  echo "usage: setup.sh [run|package|test|bench|arm64|windows]" >&2
  exit 2
  ;;
esac

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done

if ((${#missing[@]})); then
  echo "setup: installing ${missing[*]}"
  sudo_cmd=()
  [[ $(id -u) -ne 0 ]] && sudo_cmd=(sudo)
  # Waits for another apt or dpkg run to finish instead of failing at once.
  apt_get=("${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600)
  # arm64 packages come from the same mirror once dpkg accepts the architecture.
  if [[ " ${missing[*]}" == *:arm64* ]] && ! dpkg --print-foreign-architectures | grep -qx arm64; then
    "${sudo_cmd[@]}" dpkg --add-architecture arm64
  fi
  "${apt_get[@]}" update -qq
  "${apt_get[@]}" install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

[[ ${1:-run} == windows ]] && exec bash "$(dirname "$0")/build-qt-windows.sh"
exit 0
