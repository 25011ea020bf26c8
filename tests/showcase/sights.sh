#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Nightdropper developers
# SPDX-License-Identifier: MIT

# Screenshots of the game's sights on one screen size: the title menu, the
# high-score panel, a board with every kind of block, the face revealed by
# lightning, and scare effects 1, 4 and 6. Each is checked on a few pixels
# and kept in the artefacts folder.
set -euo pipefail
prog="$1"; check="$2"; dat="$3"; size="$4"; out="$5"
source "$(dirname "$0")/../../scripts/lib/game-under-xvfb.sh"
nd_under_xvfb "$size" "$0" "$@"
W=${size%x*}; H=${size#*x}
ox=$((W / 2 - 640)); oy=$((H / 2 - 384))   # the scene
bx=$((W / 2 - 220)); by=$((H / 2 - 280))   # the board
mkdir -p "$out"
run="$(mktemp -d)"
trap 'kill "$pid" 2>/dev/null || true; rm -rf "$run"' EXIT
cp "$prog" "$run/nightdropper"
cp -r "$dat" "$run/dat"
pid=0
# The checks read the scene at its stored places: shown at its own size.
export XDG_CONFIG_HOME="$run/config"
nd_actual_picture "$XDG_CONFIG_HOME"

fail() { echo "FAIL ($size): $*"; exit 1; }
ge() { awk -v v="$1" -v m="$2" 'BEGIN { exit !(v >= m) }'; }

# Starts the sight and waits until its title menu shows.
title_up() { grab start; ge "$("$check" same "$run/start.ppm" Img0 "$ox" "$oy")" 0.99; }
start() {
  cd "$run"
  ND_SIGHT="$1" SDL_AUDIODRIVER=dummy ./nightdropper > "$out/$1.log" 2>&1 &
  pid=$!
  nd_wait_window || fail "no window for $1"
  nd_wait_for 20 title_up || fail "no title menu for $1"
}
keys=0
stop() {
  [ "$keys" -ne 0 ] && { kill "$keys" 2>/dev/null || true; wait "$keys" 2>/dev/null || true; keys=0; }
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
}
key() { xdotool key --window "$wid" "$@"; }
# A screenshot as a PPM to check (grab), and its PNG kept for people
# (keep): the polls below grab quickly and keep the last shot only.
grab() { xwd -root -silent | convert xwd:- "$run/$1.ppm"; }
keep() { convert "$run/$1.ppm" "$out/$1.png"; }
# poll NAME SECONDS MIN CHECK-ARGS…: screenshots until the check reaches MIN.
poll() {
  local name="$1" seconds="$2" min="$3"; shift 3
  local end=$((SECONDS + seconds)) v=0
  while [ $SECONDS -lt $end ]; do
    grab "$name"
    v=$("$check" "$1" "$run/$name.ppm" "${@:2}")
    ge "$v" "$min" && { keep "$name"; echo "ok ($size): $name ($v)"; return 0; }
    sleep 0.1
  done
  keep "$name"
  fail "$name: $v < $min"
}

start blocks
poll title-menu 10 0.99 same Img0 "$ox" "$oy"
key F2
poll high-scores 10 0.6 same Imagehighscore "$bx" "$by"
key Return F1
# Some play before the shot, so that it shows pieces landed and the
# wandering blocks that come with them: fixed spans, as nothing on the
# screen tells when enough has come.
sleep 5
for _ in 1 2 3 4; do key Down; sleep 2.5; done
# The four rubble rows hold stones, chequered blocks, balls and plain blocks;
# wandering blocks come with the pieces.
poll board-blocks 10 0.3 differ imggameback "$bx" "$by" 0 480 440 80
stop

start lightning-face
key F1
# The face in the middle of the tablet shows while imggameback is hidden.
poll lightning-face 30 0.3 differ imggameback "$bx" "$by" 120 140 200 240
stop

# Locks score, and every score brings on a scare: once the opening cloud
# piece has gone (a fixed 4.5 s: it is too faint to tell on the screen),
# drop the pieces fast, a piece a second, until the sight has been seen.
drop_pieces() {
  key F1
  sleep 4.5
  ( for _ in $(seq 40); do xdotool key --window "$wid" Down; sleep 1; done ) &
  keys=$!
}

start scare-6
drop_pieces
best=0
end=$((SECONDS + 40))
while [ $SECONDS -lt $end ]; do
  grab scare-6
  for dx in -1 1; do for dy in -1 1; do
    v=$("$check" same "$run/scare-6.ppm" Imagehstor $((W / 2 - 645 + dx)) $((H / 2 - 389 + dy)))
    ge "$v" "$best" && best=$v
  done; done
  ge "$best" 0.95 && break
  sleep 0.1
done
keep scare-6
ge "$best" 0.95 || fail "scare-6: the full-window ghost did not show ($best)"
echo "ok ($size): scare-6 ($best)"
stop

if [ "$W" -gt 1400 ]; then
  start scare-1
  drop_pieces
  poll scare-1 40 0.95 same imghorror1 $((W - 271)) $(((H - 646) / 2))
  stop
else
  echo "ok ($size): scare-1 shows nothing on a window 1400 px wide or less"
fi
if [ "$H" -gt 900 ]; then
  start scare-4
  drop_pieces
  # Its top rows lie behind the bottom of the background.
  poll scare-4 40 0.7 same imghorror4 $(((W - 511) / 2)) $((H - 200))
  stop
else
  echo "ok ($size): scare-4 shows nothing on a window 900 px tall or less"
fi
echo "PASS ($size): title menu, high scores, every kind of block, lightning face, scare effects"
