#!/usr/bin/env bash
# Installs what building, running and testing need, from Debian's packages.
# Only asks apt when something is missing, so a second run costs nothing.
set -euo pipefail

packages=(
  cmake g++ make pkg-config
  qt6-base-dev qt6-base-dev-tools libgl-dev
  libxcb1-dev libfontconfig-dev
  fonts-ipafont-gothic
  libbenchmark-dev libxcb-damage0-dev libxcb-xtest0-dev
  xvfb xauth xdotool x11-utils x11-xserver-utils imagemagick
  openbox weston qt6-wayland
  desktop-file-utils
  clang-14 libclang-rt-14-dev fontconfig fonts-dejavu-core
  linux-perf
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done

if ((${#missing[@]})); then
  echo "setup: installing ${missing[*]}"
  sudo_cmd=()
  [[ $(id -u) -ne 0 ]] && sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi
