#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Nightdropper developers
# SPDX-License-Identifier: MIT

# A build configured as distributions do, with absolute install folders
# (libdir and datadir given as full paths, bindir relative), built, installed
# stripped, and started under Xvfb from an unrelated folder: the program
# finds its library in the absolute data folder and reaches the title menu
# with its music; Esc ends it with status 0.
#
#   absolute_dirs.sh SOURCE WORK SHOT_CHECK C_COMPILER CXX_COMPILER
set -euo pipefail
source "$(dirname "$0")/../../scripts/lib/game-under-xvfb.sh"
nd_under_xvfb 1920x1080 "$0" "$@"
source_dir="$1"; work="$(realpath -m "$2")"; check="$(realpath "$3")"
fail() { echo "FAIL: $*"; exit 1; }
at_least() { awk -v v="$1" -v m="$2" 'BEGIN { exit !(v >= m) }' || fail "$3: $1 < $2"; }

# The build folder is kept from run to run, so that a second run only
# builds what changed; the installation is made anew.
root="$work/root"
out="$work/artifacts"
rm -rf "$root" "$out"
mkdir -p "$out"
cmake -S "$source_dir" -B "$work/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DND_TESTS=OFF -DND_BENCH=OFF \
  -DCMAKE_C_COMPILER="$4" -DCMAKE_CXX_COMPILER="$5" -DCMAKE_INSTALL_PREFIX="$root/usr" \
  -DCMAKE_INSTALL_BINDIR=games -DCMAKE_INSTALL_LIBDIR="$root/usr/lib64" \
  -DCMAKE_INSTALL_DATADIR="$root/usr/share/games" > "$out/configure.log"
cmake --build "$work/build" -j"${ND_PACKAGING_JOBS:-4}" > "$out/build.log" 2>&1 || { tail -40 "$out/build.log"; fail "the build"; }
cmake --install "$work/build" --strip > "$out/install.log"

[ -x "$root/usr/games/nightdropper" ] || fail "no usr/games/nightdropper"
[ -f "$root/usr/share/games/nightdropper/dat/snd.sdl" ] || fail "no usr/share/games/nightdropper/dat/snd.sdl"
[ ! -e "$root/usr/lib64" ] || fail "something was installed in the libdir: $(ls -R "$root/usr/lib64")"

elsewhere="$(mktemp -d)"
pid=""
trap 'if [ -n "$pid" ]; then kill "$pid" 2>/dev/null || true; fi; rm -rf "$elsewhere"' EXIT
export XDG_DATA_HOME="$work/data" XDG_CONFIG_HOME="$work/config"
rm -rf "$XDG_DATA_HOME" "$XDG_CONFIG_HOME"
cd "$elsewhere"
SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$out/audio.raw" "$root/usr/games/nightdropper" > "$out/game.log" 2>&1 &
pid=$!
nd_wait_window || fail "no window appeared"
shown=""
for _ in $(seq 50); do
  xwd -root -silent | convert xwd:- "$out/title.ppm"
  awk -v v="$("$check" same "$out/title.ppm" Img0 320 156)" 'BEGIN { exit !(v >= 0.99) }' && { shown=yes; break; }
  sleep 0.2
done
convert "$out/title.ppm" "$out/title.png"
[ -n "$shown" ] || fail "no title menu"
sleep 1.5
kill -0 "$pid" 2>/dev/null || fail "the program ended on its own: $(cat "$out/game.log")"
at_least "$("$check" loud "$out/audio.raw")" 0.001 "the title music"
[ -d "$XDG_DATA_HOME/nightdropper" ] || fail "no player's folder"
xdotool key --window "$wid" Escape
nd_expect_exit Esc
echo "PASS: absolute install folders: usr/games, usr/share/games/nightdropper, nothing in the libdir; title menu with music"
