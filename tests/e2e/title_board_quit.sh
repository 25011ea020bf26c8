#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Nightdropper developers
# SPDX-License-Identifier: MIT

# The real program under Xvfb at 1920 x 1080: the title menu at 320, 156 with
# black around it; F1 shows the board with rubble; Esc, Esc ends the program
# with status 0; a close request from the window manager ends it too.
# Screenshots are kept in the artifacts folder for a person to look at.
set -euo pipefail
source "$(dirname "$0")/../../scripts/lib/game-under-xvfb.sh"
nd_under_xvfb 1920x1080 "$0" "$@"
game="$1"; check="$2"; send_close="$3"; out="$4"
mkdir -p "$out"
rundir="$(mktemp -d)"
trap 'rm -rf "$rundir"' EXIT
cp "$game" "$rundir/nightdropper"
[ -d "$(dirname "$game")/dat" ] && cp -r "$(dirname "$game")/dat" "$rundir/"

export SDL_AUDIODRIVER=disk
# The player's own settings stay out of it: the game starts fullscreen.
export XDG_CONFIG_HOME="$rundir/config"
nd_settings_file "$XDG_CONFIG_HOME"
# The checks read the scene at its stored places: shown at its own size.
nd_actual_picture "$XDG_CONFIG_HOME"

fail() { echo "FAIL: $*"; exit 1; }
at_least() { awk -v v="$1" -v m="$2" 'BEGIN { exit !(v >= m) }' || fail "$3: $1 < $2"; }

shot() {
  xwd -root -silent | convert xwd:- "$out/$1.png"
  convert "$out/$1.png" "$rundir/$1.ppm"
}
share_ge() { awk -v v="$1" -v m="$2" 'BEGIN { exit !(v >= m) }'; }
# The waits: each takes its shot again until what the step needs shows.
title_up() {  # title_up NAME
  shot "$1"
  share_ge "$("$check" same "$rundir/$1.ppm" Img0 320 156)" 0.99
}
board_up() {
  shot board
  share_ge "$("$check" differ "$rundir/board.ppm" imggameback 740 260 0 480 440 80)" 0.3 &&
    share_ge "$("$check" same "$rundir/board.ppm" Imageback 320 156)" 0.5
}
music_heard() { share_ge "$("$check" loud "$out/audio-$1.raw" 2>/dev/null || echo 0)" 0.001; }

# Starts the program and waits until its title menu shows.
start_game() {
  cd "$rundir"
  SDL_DISKAUDIOFILE="$out/audio-$1.raw" ./nightdropper > "$out/game-$1.log" 2>&1 &
  pid=$!
  nd_wait_window || fail "no window appeared"
  nd_wait_for 20 title_up "start-$1" || fail "no title menu after the start"
  rm -f "$out/start-$1.png"
}

run() {
  # 1. Title menu, F1, Esc, Esc.
  start_game menu
  nd_wait_for 10 music_heard menu || true
  shot title
  at_least "$("$check" loud "$out/audio-menu.raw")" 0.001 "title music on the menu"
  at_least "$("$check" same "$rundir/title.ppm" Img0 320 156)" 0.99 "title picture at 320,156"
  at_least "$("$check" black "$rundir/title.ppm" 0 0 1920 150)" 0.99 "black above the title"
  at_least "$("$check" black "$rundir/title.ppm" 0 930 1920 150)" 0.99 "black below the title"
  xdotool key --window "$wid" F1
  nd_wait_for 20 board_up || true
  # The rubble rows differ from the bare backdrop; the rows above them do not.
  at_least "$("$check" differ "$rundir/board.ppm" imggameback 740 260 0 480 440 80)" 0.3 "rubble in the bottom rows"
  at_least "$("$check" same "$rundir/board.ppm" Imageback 320 156)" 0.5 "background shows around the board"
  xdotool key --window "$wid" Escape
  nd_wait_for 20 title_up menu-again || true
  at_least "$("$check" same "$rundir/menu-again.ppm" Img0 320 156)" 0.99 "title menu back after Esc"
  xdotool key --window "$wid" Escape
  nd_expect_exit "Esc, Esc"

  # 2. A close request from the window manager.
  start_game close
  "$send_close" "$wid"
  nd_expect_exit "a close request"
  echo "PASS: title menu, board with rubble, Esc Esc, close request"
}

run
