#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Nightdropper developers
# SPDX-License-Identifier: MIT

# The real program under Xvfb at 1920 x 1080, where the board lies at
# 740, 260: F1, then arrow keys and fast drops. Screenshots show the piece
# moving from one moment to the next and blocks locked above the rubble
# rows; Esc, Esc then ends the program with status 0. The screenshots are
# kept in the artifacts folder.
set -euo pipefail
source "$(dirname "$0")/../../scripts/lib/game-under-xvfb.sh"
nd_under_xvfb 1920x1080 "$0" "$@"
game="$1"; check="$2"; out="$3"
mkdir -p "$out"
rundir="$(mktemp -d)"
trap 'rm -rf "$rundir"' EXIT
cp "$game" "$rundir/nightdropper"
[ -d "$(dirname "$game")/dat" ] && cp -r "$(dirname "$game")/dat" "$rundir/"
export SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$out/audio-play.raw"
# The player's own settings stay out of it: the game starts fullscreen.
export XDG_CONFIG_HOME="$rundir/config"
nd_settings_file "$XDG_CONFIG_HOME"
# The checks read the scene at its stored places: shown at its own size.
mkdir -p "$XDG_CONFIG_HOME/nightdropper"
echo "picture=actual" > "$XDG_CONFIG_HOME/nightdropper/settings.ini"

fail() { echo "FAIL: $*"; exit 1; }
at_least() { awk -v v="$1" -v m="$2" 'BEGIN { exit !(v >= m) }' || fail "$3: $1 < $2"; }
at_most() { awk -v v="$1" -v m="$2" 'BEGIN { exit !(v <= m) }' || fail "$3: $1 > $2"; }
shot() {
  xwd -root -silent | convert xwd:- "$out/$1.png"
  convert "$out/$1.png" "$rundir/$1.ppm"
}
# Pixels that differ between two shots within the board's rows 0 .. 9.
moved() {
  convert "$out/$1.png" -crop 440x200+740+260 +repage "$rundir/a.png"
  convert "$out/$2.png" -crop 440x200+740+260 +repage "$rundir/b.png"
  compare -metric AE "$rundir/a.png" "$rundir/b.png" null: 2>&1 || true
}
# A shot in which the board shows, not covered by a scare picture: its
# upper right corner, where no piece spawns, shows the bare backdrop.
clear_shot() {
  for _ in $(seq 30); do
    shot "$1"
    d=$("$check" differ "$rundir/$1.ppm" imggameback 740 260 240 0 200 120)
    awk -v v="$d" 'BEGIN { exit !(v <= 0.02) }' && return 0
    sleep 0.2
  done
  fail "no clear view of the board for $1"
}
# Share of the board's rows 0 .. 23 that the bare backdrop does not show.
above_rubble() { "$check" differ "$rundir/$1.ppm" imggameback 740 260 0 0 440 480; }
# The title menu on the screen (a grab into title.ppm, not kept).
title_shown() {
  xwd -root -silent | convert xwd:- "$rundir/title.ppm"
  awk -v v="$("$check" same "$rundir/title.ppm" Img0 320 156)" 'BEGIN { exit !(v >= 0.99) }'
}

cd "$rundir"
./nightdropper > "$out/game-play.log" 2>&1 &
pid=$!
wid=$(timeout 20 xdotool search --sync --onlyvisible --name Nightdropper | head -1)
[ -n "$wid" ] || fail "no window appeared"
xdotool windowfocus --sync "$wid" || true
nd_wait_for 20 title_shown || fail "no title menu"

# The first clear view of the board is taken once F1 has shown it.
xdotool key --window "$wid" F1
clear_shot start
at_most "$(above_rubble start)" 0.02 "an empty well above the rubble at the start"
# Steer the pieces to either side and drop them, a piece every 1.6 s: the
# pace of play, time for a dropped piece to land and the next to come.
for i in $(seq 8); do
  xdotool key --window "$wid" Left Left Left Up Down
  sleep 1.6
  xdotool key --window "$wid" Right Right Right Right Down
  sleep 1.6
done
clear_shot locked
# At least a handful of blocks (one is 400 of the 211,200 pixels): how many
# stay above the rubble rows depends on the draws and the rows cleared.
at_least "$(above_rubble locked)" 0.01 "blocks locked above the rubble"
# A piece falls in the upper rows, far above the heap. Once the level has
# risen a piece may already be past them, or the next one not yet there:
# pairs of shots 0.4 s apart are taken until one shows it moving there.
for _ in $(seq 12); do
  clear_shot falling-1
  sleep 0.4   # the span over which the piece moves
  clear_shot falling-2
  [ "$(moved falling-1 falling-2)" -ge 200 ] && break
done
at_least "$(moved falling-1 falling-2)" 200 "the piece moves between two shots"

# Esc, then Esc a moment later as a player presses them (a fixed 0.3 s):
# whatever the first brings up over the title menu, the second ends it.
xdotool key --window "$wid" Escape
sleep 0.3
xdotool key --window "$wid" Escape
nd_expect_exit "Esc, Esc"
echo "PASS: F1, the piece falls, arrows and fast drops lock blocks above the rubble, Esc Esc"
