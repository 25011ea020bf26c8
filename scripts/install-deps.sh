#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Nightdropper developers
# SPDX-License-Identifier: MIT

# Installs the Debian packages the game and its tests need, when missing.
set -euo pipefail

# What building the game needs: the compiler, SDL2 and SDL2_ttf, Xlib (the
# window asks the X server whether a window manager runs), FreeType (the
# pictures are painted at build time), libpng (the desktop icons are written
# at build time), zstd (the pictures are embedded compressed), libebur128
# (the sounds are levelled by loudness as they are made) and the font
# packages.
packages=(
  cmake g++ make pkg-config
  libsdl2-dev libsdl2-ttf-dev libx11-dev libfreetype-dev libpng-dev libzstd-dev
  libebur128-dev
  fonts-comic-neue fonts-kaushanscript fonts-league-mono fonts-liberation2 fonts-gotico-antiqua
)
# The tests add GoogleTest and Google Benchmark, the tools that drive the
# real program under Xvfb (with the openbox window manager, xprop and
# xwininfo to read the window's state, wmctrl to close it as its title bar
# does), the validators of the installed files (desktop entry, AppStream
# metainfo, manual page), and clang for the fuzzers.
if [ "${1:-}" != "--play" ]; then
  packages+=(
    libgtest-dev libbenchmark-dev
    xvfb xauth xdotool x11-apps x11-utils openbox wmctrl imagemagick
    desktop-file-utils appstream mandoc reuse
    clang libclang-rt-14-dev
  )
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
