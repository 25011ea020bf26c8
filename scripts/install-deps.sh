#!/usr/bin/env bash
# Installs the Debian packages the game and its tests need, when missing.
set -euo pipefail

packages=(
  cmake g++ make pkg-config
  libsdl2-dev libsdl2-ttf-dev
  fonts-comic-neue fonts-kaushanscript fonts-courier-prime fonts-liberation2 fonts-gotico-antiqua
  libgtest-dev libbenchmark-dev
  xvfb xdotool x11-apps imagemagick libx11-dev sox
  clang libclang-rt-14-dev
)
if [ "${1:-}" = "--play" ]; then
  packages=(cmake g++ make pkg-config libsdl2-dev libsdl2-ttf-dev
            fonts-comic-neue fonts-kaushanscript fonts-courier-prime fonts-liberation2 fonts-gotico-antiqua)
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
